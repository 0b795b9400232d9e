#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/motion/animation_curve.hpp"
#include "framework/widgets/screen_locker.hpp"
#include "hotel/painting/paint_buttons.hpp"
#include "hotel/painting/painted_part.hpp"
#include "hotel/tablet/controls.hpp"

/// The tablet on which the parts of the paint job are finger-painted in turn. Its position is its top left corner.
class obj_paint_controller : public mtObj {
public:
    /// From its position to the middle of the part.
    static constexpr Vec2 pos_draw{510, 230};

    /// The brush's place in the palette.
    int selected_color = white_paint;

    /// Keeps the part that is shown, and then brings in the next one or closes.
    void accept();
    /// Parts that were accepted earlier stay painted in any case.
    void close(bool save_result);
    bool is_closing() const { return out_go; }
    /// Null until the first part has been opened.
    const PaintedPart* part() const { return part_ ? &*part_ : nullptr; }

    void on_create() override;
    void on_destroy() override;
    void on_alarm(int) override;
    void on_press() override;
    void on_global_release() override { lift_brush(); }
    void on_step() override;
    void on_path_end() override;
    void on_draw() override {}
    void on_draw_gui() override;

private:
    /// The finished part drops out at the bottom, and the next one comes in from the top.
    struct PartChange {
        AnimationCurve animCurve{curve_scroll, 0.08};
        double yshift = 0;
        /// The next part is the one that shows, and stops once it is in place.
        bool is_can_stop_move = false;
    };

    template <class Button, class... Arguments>
    Button& add_button(Vec2 offset, Arguments... arguments);
    void set_buttons_touch(bool enabled);
    void slide(const Path& path, const Path& ribbon_path);
    void open_path();

    bool is_last_part() const { return item_ind + 1 >= std::ssize(paint_sets_); }
    void open_part();
    void save();
    void change_element();
    void advance_change();
    void next_element();

    void paint();
    void lift_brush();
    void draw_coverage() const;

    std::vector<std::string> paint_sets_;
    int item_ind = 0;
    std::optional<PaintedPart> part_;
    std::optional<PartChange> change_;
    /// It is sliding out.
    bool out_go = false;

    /// Where the finger was last, while it is down.
    std::optional<Vec2> brush_;
    /// Frames for which a part that has just filled itself takes no paint.
    int autocomplate = 0;

    std::vector<Ref<PaintButton>> buttons_;
    Ref<obj_paint_btn_accept> btn_accept;
    Ref<obj_paint_btn_close> btn_close;
    Ref<obj_planshet_lentochka> lentochka;
    Ref<obj_screen_locker> scr;
};
