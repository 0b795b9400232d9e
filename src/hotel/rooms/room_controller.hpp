#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/world/instances.hpp"
#include "hotel/rooms/room_data.hpp"
#include "hotel/rooms/room_light.hpp"

class obj_item;

/// One room of a suite: it builds the room from its file, knows what is in it, and writes the file back.
class obj_room_controller : public Instance {
public:
    /// An item, or a door or shadow that an item made.
    struct Member {
        Ref<Instance> object;
        /// Whether it took touches when it joined.
        bool mt_info = false;
        bool is_saved = true;
    };

    RoomData room_data;
    /// In the order of joining. Those that have left read as null.
    std::vector<Member> room_items;
    /// The wall slices at its ends.
    std::vector<Ref<Instance>> doors;
    /// A room with no path is never saved.
    std::string path_to_file;
    Ref<obj_room_light> room_light_instance;

    /// Builds the room from `data`, or else from the file.
    void init(std::string path, std::optional<Record> data = std::nullopt);
    /// Destroys the members, and then itself.
    void destroy_room();
    /// From end to end and from ceiling to floor.
    Rect area() const;

    /// False when it refuses: during the tutorial, and where rooms are only tried out.
    bool save_room(const std::vector<const Instance*>& exclude = {});
    bool save_room_even_in_tutorial();
    /// Keeps a member out of every later save, as befits a preview, or lets it back in.
    void set_saved(const Instance* member, bool is_saved);

    void _add_instance_to_objs(obj_item* item);
    /// Also saves the room, if that was a member.
    void _remove_instance_from_objs(const Instance* member);
    /// These two switch the touch of one member, or of all.
    void deactivate_objects_in_room(const Instance* only = nullptr);
    void activate_objects_in_room(const Instance* only = nullptr);

    /// Sets the light by the curtains and lamps as they are now.
    void change_light();

    void on_step() override;
    void on_room_start() override;
    void on_room_end() override;

private:
    obj_item* spawn(const Record& entry);
    void create_light(bool has_bed);
    bool write_file(const std::vector<const Instance*>& exclude);

    int steps_to_light_check_ = 7;
    /// Its members are being destroyed, so a save would write a room with things missing.
    bool is_closing_ = false;
};
