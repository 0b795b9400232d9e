#pragma once

#include <string>
#include <vector>

/// What a game did that leaves no trace on the screen. Only a driven game keeps one.
struct Journal {
    struct Event {
        std::string name;
        /// JSON text, as it was handed to the analytics service.
        std::string params;
    };

    std::vector<Event> events;
    std::vector<std::string> sounds;
    /// Message boxes, prompts, questions and toasts.
    std::vector<std::string> messages;
    std::vector<std::string> links;
    std::vector<std::string> debug;
};

/// The running game's journal, if it keeps one.
Journal* journal();
