#pragma once

#include <string>
#include <string_view>

#include "engine/world/room.hpp"
#include "framework/touch/touch_target.hpp"

/// Behind every editor: black marks and white ones both read on it.
inline constexpr Color editor_background{132, 144, 160};

/// A dark window of rows on the interface layer, whose top left corner is its position. One press selects a row, a
/// second soon after opens it, and the wheel scrolls. Panels hear a press in the order in which they were made.
class obj_gui_clickable_list : public mtObj {
public:
    static constexpr int no_row = -1;

    int selected_ind = no_row;
    /// The last press fell on a row's band, even one that is scrolled out of the window.
    bool was_click_on_list = false;

    double column_width = 128;
    double column_height = 20;
    /// Of the whole window.
    double window_height = room_size.y;
    /// The height of the header.
    double draw_start_y = 70;
    double text_scale = 0.6;
    /// The scroll offset, never above 0.
    double shift_y = 0;

    obj_gui_clickable_list();

    virtual int row_count() const = 0;
    virtual std::string row_text(int row) const = 0;
    /// The selected row was opened.
    virtual void onClick() {}

    void update_column_width(double width) { column_width = width; }
    bool has_selection() const { return selected_ind >= 0 && selected_ind < row_count(); }
    Rect window() const { return Rect::at(position(), {column_width, window_height}); }
    Rect row_band(int row) const;
    bool is_row_shown(int row) const;
    /// Whether a press there would count as one on the list.
    bool is_on_rows(Vec2 point) const;

    void on_global_press() override;
    void on_step() override;
    void on_draw_gui() override;

protected:
    /// What is kept in sight of a text that is too long for the window: its start, or a path's last folders.
    enum class Keep { start, end };

    /// A press landed on the row that was selected already: opens it if the first press was just now.
    virtual void on_selected_row_pressed();
    /// Called for each shown row, over the window. A plain row is its text, red while selected or pointed at.
    virtual void draw_row(int row);

    /// For a panel that pops up, once it has handled a press.
    void close_on_stray_press();

    /// Under a row whose text is red, which reads poorly on the window's grey.
    void darken_if_lit(int row) const;
    /// From `indent` on, centred on the row's height, and cut short where the window or the screen ends.
    void draw_row_text(int row, std::string_view text, double indent, Keep keep = Keep::start) const;
    /// Centred `indent` from the left edge, and shrunk to fit the row.
    void draw_row_picture(int row, Image picture, double indent, std::string_view skin = "") const;
    void draw_row_frame(int row) const;
    /// For a text that starts `indent` from the left edge. A panel at the right of the screen widens past it.
    double room_for_text(double indent) const;
    /// Makes room, up to a limit, for a text that starts `indent` further in than a plain row's.
    void widen_for(std::string_view text, double indent = 0);

private:
    void scroll(int notches);
    bool is_row_lit(int row) const { return row == selected_ind || row_band(row).contains(mt_mouse()); }

    int db_click_time = -1;
};

/// Whether this frame's press landed on the rows of a panel, which may have closed since. Panels hear a press before
/// the front-most target does, so what lies under them asks this in `on_press`.
bool is_press_on_list();

void draw_at_rest(Image picture, std::string_view skin, const Stamp& stamp);
/// A picture or a skeleton at rest in the middle of `area`, shrunk to fit it and never enlarged.
void draw_thumbnail(Image picture, const Rect& area, std::string_view skin = "");
