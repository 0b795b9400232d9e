/*
 * Edits one line of UTF-8 text and draws it, with a grid of touch keys below it when not on the
 * desktop. Each frame `update` applies typed text and editing keys first, then taps on the grid,
 * and both paths end in the same `insert` and `erase_between`. These keep the cursor, a byte
 * offset into the text, in step with what changed. Drawing reads that state and alters nothing; a
 * masked text is replaced by dots on its way to the screen.
 */
#include "engine/services/prompts/text_entry.hpp"

#include <array>
#include <cctype>

#include "engine/core/system.hpp"
#include "engine/core/utf8.hpp"

namespace {

constexpr double field_height = 48;
constexpr double field_padding = 14;
constexpr Vec2 keys_corner{0, field_height + 12};
constexpr Vec2 key_size{BoxContent::width / 10, 48};
constexpr size_t longest_text = 240;
constexpr int blink_frames = seconds(0.5);

constexpr char shift_mark = '^';
constexpr char erase_mark = '<';
// Each row has ten signs, as a key is a tenth of the width. The two marks become shift and erase
// keys; the blank in the last row types a space.
constexpr std::array<std::string_view, 4> key_rows{"1234567890", "qwertyuiop", "asdfghjkl_", "^zxcvbnm <"};

// The arrow is laid out pointing right, 18 long with its middle at `centre`, and then turned, so
// 180 degrees makes it point left.
void draw_arrow(const Canvas& canvas, Vec2 centre, double degrees) {
    const Vec2 tip = centre + rotated({9, 0}, degrees);
    for (const Vec2 end : {Vec2{-9, 0}, Vec2{2, -7}, Vec2{2, 7}}) {
        canvas.stroke(tip, centre + rotated(end, degrees), 3, tones::ink);
    }
}

}  // namespace

TextEntry::TextEntry(std::string text, bool masked) : text_(std::move(text)), cursor_(text_.size()), masked_(masked) {
    if (!on_desktop()) keys_ = lay_out_keys();
}

std::vector<TextEntry::TouchKey> TextEntry::lay_out_keys() {
    std::vector<TouchKey> keys;
    Vec2 corner = keys_corner;
    for (const std::string_view row : key_rows) {
        for (const char letter : row) {
            TouchKey& key = keys.emplace_back(TouchKey{.box = Rect::at(corner, key_size), .letter = letter});
            if (letter == shift_mark) key.action = TouchKey::Action::shift;
            if (letter == erase_mark) key.action = TouchKey::Action::erase;
            corner.x += key_size.x;
        }
        corner = {keys_corner.x, corner.y + key_size.y};
    }
    return keys;
}

// The last key laid out is in the lowest row, so its bottom is that of the whole grid: 60 + 4 * 48
// = 252 with keys, 48 without.
double TextEntry::height() const {
    return keys_.empty() ? field_height : keys_.back().box.bottom;
}

bool TextEntry::update(Rect area, const Controls& controls) {
    const size_t cursor_before = cursor_;
    edit(controls);
    for (const TouchKey& key : keys_) {
        // Key boxes are kept relative to the area, so they must be moved to its corner before a
        // tap is compared with them.
        if (controls.has_tapped(key.box.moved(area.corner()))) strike(key);
    }
    // A moved cursor restarts the blink, which keeps it visible while someone types.
    frames_since_edit_ = cursor_ == cursor_before ? frames_since_edit_ + 1 : 0;
    return false;
}

void TextEntry::edit(const Controls& controls) {
    insert(input().typed_text());
    if (controls.has_struck(Key::backspace)) erase_between(previous_letter(text_, cursor_), cursor_);
    if (controls.has_struck(Key::del)) erase_between(cursor_, next_letter(text_, cursor_));
    if (controls.has_struck(Key::left)) cursor_ = previous_letter(text_, cursor_);
    if (controls.has_struck(Key::right)) cursor_ = next_letter(text_, cursor_);
    if (controls.has_struck(Key::home)) cursor_ = 0;
    if (controls.has_struck(Key::end)) cursor_ = text_.size();
}

void TextEntry::strike(const TouchKey& key) {
    switch (key.action) {
    case TouchKey::Action::type: return insert(letter_of(key));
    case TouchKey::Action::erase: return erase_between(previous_letter(text_, cursor_), cursor_);
    case TouchKey::Action::shift: capitals_ = !capitals_;
    }
}

void TextEntry::insert(std::string_view typed) {
    // The limit counts bytes, not letters, and a piece that would pass it is dropped whole, so no
    // letter is cut in two.
    if (text_.size() + typed.size() > longest_text) return;
    text_.insert(cursor_, typed);
    cursor_ += typed.size();
}

// Both offsets must lie on letter boundaries, with `from` not above `to`. Backspace passes the
// cursor as `to` and so moves it back; delete passes it as `from` and leaves it in place.
void TextEntry::erase_between(size_t from, size_t to) {
    text_.erase(from, to - from);
    cursor_ = from;
}

std::string TextEntry::letter_of(const TouchKey& key) const {
    return {capitals_ ? static_cast<char>(std::toupper(key.letter)) : key.letter};
}

std::string TextEntry::shown(std::string_view text) const {
    if (!masked_) return std::string(text);
    std::string dots;
    // Steps by letter rather than by byte, so a two-byte "é" gives one dot.
    for (size_t at = 0; at < text.size(); at = next_letter(text, at)) dots += "•";
    return dots;
}

void TextEntry::draw(Rect area, const Canvas& canvas, const Controls& controls) const {
    draw_field(Rect::at(area.corner(), {width, field_height}), canvas);
    for (const TouchKey& key : keys_) {
        const Rect box = key.box.moved(area.corner());
        draw_key(key, box.grown(both(-2)), canvas, controls.is_holding(box));
    }
}

/// A text too long for the field loses its start, so that the cursor stays in sight.
void TextEntry::draw_field(Rect field, const Canvas& canvas) const {
    const double room = field.width() - 2 * field_padding;
    // The part before the cursor is fitted first, and the rest gets the room that remains. Its
    // width, measured on the dots if masked, also places the cursor.
    const std::string before(fitting_end(shown(text_.substr(0, cursor_)), room));
    const Vec2 start{field.left + field_padding, field.centre().y};
    canvas.plate(field, 14, tones::paper);
    canvas.text(fitting_start(before + shown(text_.substr(cursor_)), room), start, row_text);

    // The cursor shows for the first `blink_frames` frames after it moved, hides for as many, and
    // so on.
    if (frames_since_edit_ / blink_frames % 2 != 0) return;
    const Vec2 cursor = start + Vec2{text_width(prompt_font, before) + 1, 0};
    canvas.stroke(cursor - Vec2{0, 11}, cursor + Vec2{0, 11}, 2, tones::coral.dark);
}

void TextEntry::draw_key(const TouchKey& key, Rect box, const Canvas& canvas, bool held) const {
    // Shift stays lit while capitals are on, since it holds until it is struck again.
    const bool lit = held || (key.action == TouchKey::Action::shift && capitals_);
    const Vec2 centre = box.centre() - Vec2{0, 2};
    canvas.plate(box, 10, lit ? tones::sun : tones::sky);
    switch (key.action) {
    case TouchKey::Action::type: return canvas.text(letter_of(key), centre, centred_text);
    case TouchKey::Action::shift: return draw_arrow(canvas, centre, 90);
    case TouchKey::Action::erase: return draw_arrow(canvas, centre, 180);
    }
}
