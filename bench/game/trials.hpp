#pragma once

#include <string>

// Each trial has a process to itself, and reports its figures.

/// The engine on the bare loop's scene, with as many sprites again out of view.
void draw_bare_scene();
/// Starts as the real game does, in real time, on the saves that an earlier launch left in that folder.
void launch(const std::string& save_dir);

/// The menu, and a visit to each suite that looks through its rooms and opens the tablet.
void tour_hotel();
/// Looking at, furnishing and painting the fullest suite.
void play_fullest_suite();
/// The same suite with the null back end.
void step_fullest_suite();
/// Enters a suite after strewing that many toys over its first room's floor. Reports the time in seconds.
void enter_crowded_suite(int extra_items);
/// Leaves the full hotel's saves in that folder, for the real game to find, and prints where in its window the fullest
/// suite's window lies.
void plant_full_hotel(const std::string& save_dir);
