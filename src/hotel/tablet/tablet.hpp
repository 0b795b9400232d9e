#pragma once

#include <optional>
#include <vector>

#include "engine/graphics/scopes.hpp"
#include "framework/widgets/screen_locker.hpp"
#include "framework/widgets/scroll_zone.hpp"
#include "hotel/tablet/controls.hpp"
#include "hotel/tablet/icon.hpp"
#include "hotel/tablet/tablet_spawner.hpp"

/// The panel that slides in from the left with a scrolling grid of icons. Its position is its top left corner.
/// Whoever makes one fills in its fields at once; it sets itself up a frame later.
class obj_planshet : public mtObj {
public:
    static constexpr int column = 3;
    static constexpr double draw_x_off = 145;
    static constexpr double draw_y_off = 130;

    /// None on the editors' tablets, whose icons act for themselves.
    Ref<TabletSpawner> spawner;
    /// One icon for each entry.
    List sprites_struct_list;
    /// The decor tablet: it waits behind its ribbon, and its icons are dragged out. Any other opens by itself, and
    /// its icons are tapped.
    bool is_spawner = false;
    /// It goes once it has slid out.
    bool to_destroy = false;
    /// An icon to bring into view and point at when the tablet next opens.
    int icon_ind_to_hint = -1;

    bool inited = false;
    /// Flips at the end of each slide.
    bool is_open = false;
    /// It is sliding.
    bool busy = false;

    /// In the order of the grid.
    std::vector<Ref<obj_planshet_icon>> objects;
    Ref<obj_scroll_zone> scroll_object;
    Ref<obj_btn> btn_close;
    Ref<obj_btn> btn_accept;
    Ref<obj_planshet_lentochka> lentochka;

    /// The part of the interface in which the list shows.
    Rect window() const { return window_.moved(position()); }
    /// The icon of that entry, or null.
    obj_planshet_icon* icon(int index) const;
    /// The tablet and its ribbon: nothing that is dropped on them lands in the room.
    std::vector<Instance*> parts();

    void show_entries(List entries);
    /// Makes the icons anew, with fresh counts and wish marks.
    virtual void update_objects();
    /// Both do nothing during a slide, and remove a tablet that has not been set up yet.
    void open_path();
    void close(bool commit = false);
    /// Closes it if it is open, and turns it back if it is still on its way in.
    void get_out_of_the_way();
    /// Sets the touch of its buttons, scroll zone and ribbon, or else turns that of each over.
    void turn_followers(std::optional<bool> enabled = {});
    /// Brings the return box down for an item that has been picked up, and sends it back.
    void lentochka_signal() const;
    void lentochka_signal_add_sprite() const;

    void on_create() override;
    void on_destroy() override;
    void on_alarm(int) override { init(); }
    void on_step() override;
    /// It stays in the middle of the screen's height, and its buttons and ribbon with it, also while they slide.
    void on_window_resize() override;
    void on_path_end() override;
    void on_end_step() override;
    void on_draw() override {}
    void on_draw_gui() override;

protected:
    /// The two buttons and the ribbon. The tablet works without them.
    virtual void create_controls();
    /// Decides the kind of the icons.
    virtual obj_planshet_icon& create_icon(Vec2 at, double icon_depth);
    /// An icon that shows `picture` within that share of a cell. It still needs a place in `objects`.
    obj_planshet_icon& make_icon(Image picture, int index, double share_of_cell);
    /// Lets the list scroll as far as that many cells reach beyond the rows that are in view.
    void set_scroll_range(int cells, int rows_in_view);

private:
    void init();
    void slide(double to_x, double end_pace);
    void hand_back_to_tutorial() const;
    void finish_opening();
    void finish_closing();
    void add_entry(int index, const std::vector<std::string>& wished);
    Vec2 cell_centre(int place) const;
    void tune_window();

    Rect window_{40, 25, 480, 548};
    double draw_y_start = 0;
    Image cell_plate_;
    Ref<obj_screen_locker> scr;
};

/// Keeps touches from all that lies behind a tablet of that depth, the catalogue's ribbon included.
obj_screen_locker& create_tablet_shield(double tablet_depth);
/// Cuts drawing off, softly, at the edges of a tablet's screen.
WithShader clip_to_tablet_screen(const Rect& screen);

/// The floor's catalogue, or null.
obj_planshet* decor_tablet();
bool is_any_tablet_busy();
/// How far the tablet that reaches farthest right does so; none without a tablet.
std::optional<double> tablets_right_edge();
