#pragma once

#include <string>

// Each trial has a process to itself, and reports its figures.

/// The engine on the bare loop's scene, with as many sprites again out of view.
void draw_bare_scene();
/// Starts as the real game does, in real time, on the saves that an earlier launch left in that folder.
void launch(const std::string& save_dir);

/// The menu, and a visit to each suite.
void tour_hotel();
/// Looking at, furnishing and painting the fullest suite.
void play_fullest_suite();
/// The same suite with the null back end.
void step_fullest_suite();
