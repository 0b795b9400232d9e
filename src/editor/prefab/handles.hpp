#pragma once

#include <string>
#include <string_view>

#include "editor/kit/selected_prefab.hpp"
#include "engine/storage/record.hpp"
#include "framework/touch/touch_target.hpp"

/// Places a part of the selected prefab by hand, over its preview and unmirrored. It hears every press, whatever
/// lies in front, and one that misses it closes it.
class PrefabHandle : public obj_drag {
public:
    explicit PrefabHandle(Record prefab);

    /// Presses come through `on_global_press` alone.
    void on_press() override {}
    void on_global_press() override;

protected:
    /// Where the prefab stands.
    Vec2 origin() const { return start_position; }
    Vec2 offset() const { return position() - origin(); }

    Record prefab_data;
};

/// A handle on one element of an array of records that have a picture and an offset.
class PicturedPartHandle : public PrefabHandle {
public:
    /// A position at the array's end adds an element.
    PicturedPartHandle(Record prefab, std::string_view key, int index);

protected:
    /// Fills `part` with the stored keys, or asks for the picture of a new one; true for the latter.
    bool open_part(std::string_view dialog_title);
    /// Puts `part` into the prefab's record, at the offset where the handle stands.
    void store_part();

    /// It holds the defaults until `open_part`.
    Record part;

private:
    List parts_;
    int index_;
};

/// Its changes wait in the record for the prefab's next save.
class obj_editor_shadow : public PicturedPartHandle {
public:
    obj_editor_shadow(Record prefab, int index) : PicturedPartHandle(std::move(prefab), "shadows", index) {}

    void on_create() override;
    void on_global_press() override;
    void on_global_release() override;
    void on_step() override;
    void on_draw_end() override;

private:
    /// Its depth while Alt does not bring it forward.
    double s_depth = 0;
};

/// The point of the prefab that must lie in a slot.
class obj_editor_origin : public PrefabHandle {
public:
    using PrefabHandle::PrefabHandle;

    void on_create() override;
    void on_step() override;
};

/// Creates it where the selected prefab stands, and just in front.
template <class Handle, class... Arguments>
void create_handle(Arguments... arguments) {
    if (const obj_selected_prefab* preview = the<obj_selected_prefab>()) {
        instance_create<Handle>(preview->position(), preview->depth - 1, std::move(arguments)...);
    }
}
