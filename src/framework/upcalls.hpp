#pragma once

#include <string>
#include <string_view>

// What the framework needs of later subsystems, which define it.

// Hotel

/// Ends a finger's scrolling of the floor camera, if there is one.
void stop_camera_drag();

// Dialogs

/// A link label in the current language.
std::string get_text(std::string_view key);

// Editor

/// Whether the room editor has put its panels and buttons out of sight.
bool room_editor_hides_interface();
