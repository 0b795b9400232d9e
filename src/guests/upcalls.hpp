#pragma once

// What the stay model needs of the floor scene.

/// Moves the mood gauge, if there is one, and not the stored mood.
void move_mood_gauge(int by);
/// The guest, if there is one, lets that many hearts fly, which also raises the stored mood.
void release_guest_hearts(int count);
