#include "framework/upcalls.hpp"

// How the game behaves while the subsystem that defines one of these is not linked in.

[[gnu::weak]] void stop_camera_drag() {}

[[gnu::weak]] std::string get_text(std::string_view key) {
    return std::string(key);
}

[[gnu::weak]] bool room_editor_hides_interface() {
    return false;
}

// clang-format off
[[gnu::weak]] void report_event(std::string_view, const List&) {}
[[gnu::weak]] std::string metrica_furniture_name(std::string_view) { return {}; }
[[gnu::weak]] std::string metrica_scen_name(std::string_view) { return {}; }
[[gnu::weak]] std::string metrica_color_name(int) { return {}; }
[[gnu::weak]] std::string metrica_pers_name(int) { return {}; }
[[gnu::weak]] std::optional<std::string> metrica_item_tap_name(const Instance&) { return {}; }
[[gnu::weak]] void open_popup(std::string_view, double, OfferCaption) {}
[[gnu::weak]] bool is_popup_open() { return false; }
[[gnu::weak]] void close_popups() {}
[[gnu::weak]] void open_dialog_box(std::string_view) {}
[[gnu::weak]] void close_dialog_boxes() {}
[[gnu::weak]] void show_network_toast() {}
[[gnu::weak]] void captcha(Instance&, int) {}
[[gnu::weak]] bool is_box_or_gate_open() { return false; }
[[gnu::weak]] void request_interstitial() {}
[[gnu::weak]] bool request_interstitial(Instance&, int) { return false; }
[[gnu::weak]] void forget_interstitial_requester() {}
[[gnu::weak]] void hide_banner() {}
[[gnu::weak]] void recheck_banner() {}
// clang-format on
