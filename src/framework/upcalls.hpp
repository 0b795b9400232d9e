#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/record.hpp"

class Instance;

// What the framework needs of later subsystems, which define it. Every subsystem before the dialogs reports events and
// opens popups, so all that they ask of the dialogs is declared here once.

// Hotel

/// Ends a finger's scrolling of the floor camera, if there is one.
void stop_camera_drag();

// Guests

/// The night: unhappy guests leave and moods sink, or a new week starts. Then the new day's clock and wishes are set.
void next_day();
/// Sets `day_time` by the number of guests.
void update_day_time();
/// Puts back the default items that the first `count` room patches name, unless that was done before.
void patch_rooms(int count);

// Dialogs

/// A link label in the current language.
std::string get_text(std::string_view key);

// Dialogs: analytics

void report_event(std::string_view name, const List& values);

/// `send_event("other", "rewards", "coins", "window_open")`. The values are texts or numbers, and nest as JSON keys.
template <class... Values>
void send_event(std::string_view name, const Values&... values) {
    static_assert(sizeof...(values) <= 5);
    report_event(name, List{Value(values)...});
}

/// The fixed names by which analytics knows things.
std::string metrica_furniture_name(std::string_view prefab_path);
std::string metrica_scen_name(std::string_view wish);
/// -1 is a mix of colours.
std::string metrica_color_name(int color);
std::string metrica_pers_name(int guest_type);
/// None for an item whose taps are not reported.
std::optional<std::string> metrica_item_tap_name(const Instance& item);

// Dialogs: popups

inline constexpr double popup_depth = -15600;

/// What an offer says that its video is for.
enum class OfferCaption { place_item, get_item, restock_food, get_room };

/// "exit", "no_internet", "langs_popup", or an offer of the pending reward: "reward_video_popup", and the same
/// ending in "_food", "_coins" or "_change_wish". Only the first two offers show `caption`.
void open_popup(std::string_view name, double depth = popup_depth, OfferCaption caption = OfferCaption::place_item);
bool is_popup_open();
void close_popups();

// Dialogs: the classic box and the parental gate

/// "no_inet" or "start_lang".
void open_dialog_box(std::string_view name);
void close_dialog_boxes();
/// Has an open box say "Check your network connection", at most once in three seconds.
void show_network_toast();
/// Asks for a sum, and sends the user event to the requester if the answer is right.
void captcha(Instance& requester, int event);
bool is_box_or_gate_open();

// Dialogs: ads

/// The ad controller decides whether one is shown. Nothing comes back.
void request_interstitial();
/// When it has ended or failed to show, the requester's alarm 0 is cancelled and it gets the user event. False, with
/// nothing to wait for, when none is loaded or the last one was too recent.
bool request_interstitial(Instance& requester, int event);
void forget_interstitial_requester();
void hide_banner();
/// Shows the banner again in the next frame, if the room has a place for it.
void recheck_banner();

// Editor

/// Whether the room editor has put its panels and buttons out of sight.
bool room_editor_hides_interface();
