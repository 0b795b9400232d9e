#pragma once

#include <string>

/// What the developers' tools share.
struct DebugData {
    static constexpr int android_jsons = 4;

    /// Toggled by the E key.
    bool editor_mode = false;
    double game_width = 0;
    double game_height = 0;
    /// Whose skin list the skins editor edits: Android's, or with any other number that of iOS.
    int editor_jsons_type = android_jsons;

    /// Takes the present game size.
    void update();
    std::string toString() const;
};

DebugData& debug_data();

inline bool in_editor_mode() {
    return debug_data().editor_mode;
}
