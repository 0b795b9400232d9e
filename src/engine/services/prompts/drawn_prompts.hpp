#pragma once

#include <deque>

#include "engine/services/prompts/prompt_box.hpp"
#include "engine/services/prompts/prompts.hpp"

/// Prompts drawn in the window, over the game. Without a window, those that would block are cancelled.
class DrawnPrompts : public Prompts {
public:
    void toast(std::string_view text) override;
    /// An open box takes the keys and the presses on it. The game runs on, so presses beside the box still reach it.
    void update() override;
    void draw() override;

private:
    struct Waiting {
        int number;
        PromptBox box;
    };

    Reply ask(const Prompt& prompt) override;
    void ask_later(const Prompt& prompt, int number) override { waiting_.push_back({number, PromptBox(prompt)}); }
    void draw_toast() const;

    std::deque<Waiting> waiting_;
    std::string toast_;
    int toast_frames_left_ = 0;
};
