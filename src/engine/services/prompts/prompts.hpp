#pragma once

#include <optional>
#include <string>
#include <string_view>

/// One thing to tell or ask the player. All texts are UTF-8.
struct Prompt {
    enum class Kind { message, question, text, secret, file };

    Kind kind = Kind::message;
    std::string text;
    /// What the field holds at first, or the folder in which a file dialog starts.
    std::string start;
    /// Of a file dialog: "pictures|*.png;*.json".
    std::string filter;
};

/// What was typed or chosen, "" for a plain yes, and none for no or cancel.
using Reply = std::optional<std::string>;

/// Toasts and boxes.
///
/// The calls that end in `_async` return a number at once, and the game runs on. Their boxes are shown one at a time,
/// and each answers `{"id":"prompt","prompt":NUMBER,"status":true or false,"result":TEXT}`, false being a cancel.
/// The other boxes block: no frame runs until they are closed.
class Prompts {
public:
    static constexpr std::string_view answer_id = "prompt";

    virtual ~Prompts() = default;

    /// A short notice that goes away by itself.
    virtual void toast(std::string_view text) = 0;

    void message(std::string_view text);
    bool question(std::string_view text);
    /// "" when cancelled.
    std::string ask_text(std::string_view text, std::string_view start = "");
    /// One of the game's files, shipped or saved, by its relative path with forward slashes; any other by its
    /// absolute path; "" when cancelled. `folder` may be of either sort.
    std::string choose_file(std::string_view title, std::string_view filter, std::string_view folder);

    int message_async(std::string_view text);
    int ask_text_async(std::string_view text, std::string_view start = "");
    /// What is typed shows as dots.
    int ask_secret_async(std::string_view text);

    virtual void update() {}
    virtual void draw() {}

protected:
    virtual Reply ask(const Prompt& prompt) = 0;
    /// Must lead to one call of `answer`.
    virtual void ask_later(const Prompt& prompt, int number) = 0;
    static void answer(int number, const Reply& reply);

private:
    int open(const Prompt& prompt);

    int last_number_ = 0;
};
