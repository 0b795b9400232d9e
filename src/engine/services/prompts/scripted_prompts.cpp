/*
 * Answers each prompt at once from the front of a queue, noting its text in the journal if there
 * is one.
 */
#include "engine/services/prompts/scripted_prompts.hpp"

#include "engine/core/journal.hpp"

void ScriptedPrompts::toast(std::string_view text) {
    if (journal()) journal()->messages.emplace_back(text);
}

Reply ScriptedPrompts::ask(const Prompt& prompt) {
    last_prompt_ = prompt;
    toast(prompt.text);
    // A message takes nothing from the queue, so answers stay lined up with the prompts that need
    // them.
    if (prompt.kind == Prompt::Kind::message) return "";
    if (answers_.empty()) return std::nullopt;

    std::string next = std::move(answers_.front());
    answers_.erase(answers_.begin());
    if (prompt.kind == Prompt::Kind::question) return next == "yes" ? Reply("") : std::nullopt;
    return next;
}
