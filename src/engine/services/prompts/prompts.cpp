/*
 * Packs each call into a Prompt for the derived class: blocking calls turn the Reply from `ask`
 * into a plain value, while the numbered ones return at once and get theirs as a record that
 * `answer` queues in Services.
 */
#include "engine/services/prompts/prompts.hpp"

#include "engine/services/services.hpp"
#include "engine/storage/storage.hpp"

void Prompts::message(std::string_view text) {
    ask({Prompt::Kind::message, std::string(text)});
}

// A plain yes is a Reply holding "", so the test is for a value, not for text.
bool Prompts::question(std::string_view text) {
    return ask({Prompt::Kind::question, std::string(text)}).has_value();
}

std::string Prompts::ask_text(std::string_view text, std::string_view start) {
    return ask({Prompt::Kind::text, std::string(text), std::string(start)}).value_or("");
}

std::string Prompts::choose_file(std::string_view title, std::string_view filter, std::string_view folder) {
    const Reply file = ask({Prompt::Kind::file, std::string(title), storage().relative(folder), std::string(filter)});
    if (!file) return "";
    storage().allow_picked_file(*file);
    return storage().relative(*file);
}

int Prompts::message_async(std::string_view text) {
    return open({Prompt::Kind::message, std::string(text)});
}

int Prompts::ask_text_async(std::string_view text, std::string_view start) {
    return open({Prompt::Kind::text, std::string(text), std::string(start)});
}

int Prompts::ask_secret_async(std::string_view text) {
    return open({Prompt::Kind::secret, std::string(text)});
}

void Prompts::answer(int number, const Reply& reply) {
    services().deliver(
        {{"id", answer_id}, {"prompt", number}, {"status", reply.has_value()}, {"result", reply.value_or("")}});
}

// The first number is 1. A derived class may answer inside `ask_later`, so the record can be
// queued before the caller has the number.
int Prompts::open(const Prompt& prompt) {
    ask_later(prompt, ++last_number_);
    return last_number_;
}
