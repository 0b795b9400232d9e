#pragma once

#include <optional>
#include <string>

#include "engine/core/geometry.hpp"
#include "engine/storage/record.hpp"

/// The run-wide state that every subsystem shares.
struct Globals {
    // The saved maps. Whoever changes one saves it.
    Record setting;
    Record hotel_data;
    Record metrica;
    Record updMap;
    Record interact_map;
    Record door_open_map;
    Record room_exit_coords_map;

    /// The language's two letters; "XX" until one is chosen.
    std::string current_mod = "XX";
    bool music = true;
    bool sound = true;
    int run_count = 0;
    bool auto_lang = false;
    bool update_lang = false;

    bool ad = true;
    bool remote_init = false;
    bool is_network_connected = false;
    bool is_has_reward_video = false;
    /// The game's sources, for the lay-out tool; "" when they are not at hand.
    std::string project_directory;

    /// The length of today, in frames.
    int day_time = 0;
    bool day_end = false;
    bool guest_check_in = false;
    bool show_first_day_change = false;

    /// The suite that is being played: its storey, 0 to 2, and its side, -1 left or 1 right.
    int floor_n = 0;
    int floor_dir = -1;
    /// The type of the guest who was on screen last, for a room that is no suite to show.
    std::optional<int> debug_pers;

    /// The visible area before any zoom, which is also the size of the interface layer.
    double game_width = 1024;
    double game_height = 575;
    /// What `setup_view` fitted; the camera leaves these four alone.
    double view_width = 1024;
    double view_height = 575;
    double view_delta_w = 0;
    double view_delta_h = 0;
    /// The edges of the visible area, kept current by the camera.
    double view_x = 0;
    double view_y = 0;
    double view_x_2 = 1024;
    double view_y_2 = 575;

    Vec2 game_size() const { return {game_width, game_height}; }
    Rect view_box() const { return {view_x, view_y, view_x_2, view_y_2}; }
};

Globals& global();
