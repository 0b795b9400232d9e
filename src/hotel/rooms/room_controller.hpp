#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/world/instances.hpp"
#include "hotel/rooms/room_data.hpp"
#include "hotel/rooms/room_light.hpp"
#include "items/item_room.hpp"

/// One room of a suite: it builds the room from its file, knows what is in it, and writes the file back.
class obj_room_controller : public ItemRoom {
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
    Ref<obj_room_light> room_light_instance;

    /// Builds the room from `data`, or else from the file. With no path it is never saved.
    void init(std::string path, std::optional<Record> data = std::nullopt);
    /// Destroys the members, and then itself.
    void destroy_room();
    /// From end to end and from ceiling to floor.
    Rect area() const;

    /// Also refused where rooms are only tried out, and while the room is being built or torn down.
    bool save_room(const obj_item* exclude = nullptr) override;
    bool save_room_even_in_tutorial() { return write_file(nullptr); }
    /// Keeps a member out of every later save, as befits a preview, or lets it back in.
    void set_saved(const Instance* member, bool is_saved);

    void _add_instance_to_objs(obj_item& item) override;
    void _remove_instance_from_objs(obj_item& item) override;
    void deactivate_objects_in_room(const Instance* inst = nullptr) override;
    void activate_objects_in_room(const Instance* inst = nullptr) override;
    void change_light() override;

    void on_step() override;
    void on_room_start() override;
    void on_room_end() override;

private:
    obj_item* spawn(const Record& entry);
    void create_light(bool has_bed);
    bool write_file(const obj_item* exclude);
    /// The file as the members stand now.
    std::string listing();
    /// The entry that holds the instance, or null.
    Member* entry_of(const Instance* member);

    /// Where in `room_items` each member that has not left stands, by instance id.
    std::unordered_map<std::uint32_t, size_t> places_;
    /// Left out of the save that was asked for last.
    Ref<const obj_item> left_out_;
    bool is_save_asked_ = false;
    int steps_to_light_check_ = 7;
    /// It is being built or torn down, so a save would write a room with things missing.
    bool is_incomplete_ = false;
};
