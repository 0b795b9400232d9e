/*
 * Declares the text line of a prompt box, whose state `update` changes and `draw` only reads.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/services/prompts/box_content.hpp"

/// One line to type in. On a phone or a tablet it brings its own keys.
class TextEntry : public BoxContent {
public:
    TextEntry(std::string text, bool masked);

    double height() const override;
    bool update(Rect area, const Controls& controls) override;
    void draw(Rect area, const Canvas& canvas, const Controls& controls) const override;
    // The real text, even when dots are shown.
    std::string answer() const override { return text_; }

private:
    struct TouchKey {
        enum class Action { type, shift, erase };

        /// From the top left corner of the keys.
        Rect box;
        Action action = Action::type;
        char letter = ' ';
    };

    static std::vector<TouchKey> lay_out_keys();

    void edit(const Controls& controls);
    void strike(const TouchKey& key);
    void insert(std::string_view typed);
    // Removes the bytes from `from` up to but not including `to`, and leaves the cursor at `from`.
    void erase_between(size_t from, size_t to);
    std::string letter_of(const TouchKey& key) const;
    std::string shown(std::string_view text) const;
    void draw_field(Rect field, const Canvas& canvas) const;
    void draw_key(const TouchKey& key, Rect box, const Canvas& canvas, bool held) const;

    // Must stay declared before `cursor_`, whose first value is this text's size.
    std::string text_;
    // A byte offset, from 0 to the size of the text, between two letters.
    size_t cursor_;
    bool masked_;
    // Empty on the desktop, which also makes `height` that of the field alone.
    std::vector<TouchKey> keys_;
    bool capitals_ = false;
    int frames_since_edit_ = 0;
};
