#pragma once

#include <string>
#include <vector>

#include "engine/services/prompts/prompts.hpp"

/// Prompts with no one to see them: their texts go to the journal, and they are answered from a queue.
class ScriptedPrompts : public Prompts {
public:
    /// For the next text prompt, file dialog or question ("yes" or "no"). With none queued they cancel.
    void queue_answer(std::string answer) { answers_.push_back(std::move(answer)); }
    const Prompt& last_prompt() const { return last_prompt_; }

    void toast(std::string_view text) override;

private:
    Reply ask(const Prompt& prompt) override;
    void ask_later(const Prompt& prompt, int number) override { answer(number, ask(prompt)); }

    std::vector<std::string> answers_;
    Prompt last_prompt_;
};
