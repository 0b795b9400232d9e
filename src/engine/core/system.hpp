#pragma once

/// The kind of device that the game behaves as.
enum class System { desktop, android, ios };

System current_system();

inline bool on_desktop() {
    return current_system() == System::desktop;
}
