#pragma once

#include <string>
#include <vector>

#include "engine/audio/sound.hpp"
#include "framework/touch/touch_target.hpp"
#include "guests/guest/tasks.hpp"
#include "guests/rewards/burst.hpp"
#include "guests/wishes/wishes.hpp"
#include "hotel/upcalls.hpp"

class obj_item;

/// The guest of the suite on screen. All that it does goes through one queue of tasks; with none left, it idles.
/// The height at which it is created is its floor line.
class obj_pers : public mtObj {
public:
    /// The first one is running.
    std::vector<Task> tasks;
    Posture cur_state = Posture::standing;
    /// Where it will stand when its queued walks are done.
    double tar_x = 0;
    /// A finger is on it, and has yet to show whether it means a tap or a drag.
    bool pressed = false;
    bool dragged = false;
    /// It fades out, with its cloud and what it holds.
    bool to_invis = false;

    int type() const { return type_; }
    bool is_touched() const { return pressed || dragged; }

    void add_task(Task task, Queueing mode = Queueing::append);
    void add_task(Action action, Queueing mode = Queueing::append) { add_task(Task{action}, mode); }
    /// A walk to that x; while it is carried, a move to that y.
    void add_move(double target, Queueing mode = Queueing::append, std::optional<int> end_event = {});
    /// Shows the cloud on the side towards the middle of the view, or hides it. Out of the view it stays hidden.
    void set_wish_vis(bool show);
    /// That side: 1 for its right, -1 for its left.
    int wish_side() const;

    /// False when it refuses the item, which it has then put down.
    bool give_item(obj_item& item);

    bool is_asleep() const { return sleep_timer > 0; }
    /// Cuts a sleep short, so that it fulfils no wish.
    void wake_by_clock();

    /// Raises the suite's mood at once, and lets as many hearts fly out: from above its head, or from a point.
    void spawn_hearts(int count) { spawn_hearts(count, position(), true); }
    void spawn_hearts(int count, Vec2 from, bool above);
    /// Unless its mouth is full, it walks back a little way into that stretch of the suite once it would stand outside
    /// it. One that is left far behind skips to just out of sight, even out of bed.
    void keep_within(double left, double right);

    void on_create() override;
    void on_press() override;
    void on_global_release() override;
    void on_alarm(int index) override;
    void on_key_pressed(Key key) override;
    void on_user_event(int event) override;
    void on_step() override;
    void on_path_end() override { task_end(); }
    void on_animation_end() override;
    void on_end_step() override;
    void on_draw() override;
    void on_draw_gui() override;

private:
    enum AlarmIndex { stroll_alarm = 2, wait_alarm = 6, heart_alarm = 7, coin_alarm = 8, report_alarm = 10 };
    static constexpr int plan_stroll_event = 2;

    // guest.cpp
    void dress();
    void take_start_position();
    bool is_woman() const;
    void say(Sound woman, Sound man) const;
    Voice play_footsteps() const;
    double floor_line() const { return start_position.y; }
    double floor_depth() const;
    bool is_on_seat() const;
    bool is_standing_idle() const;
    bool is_in_view() const;
    void do_idle_anim();
    void do_idle_move();
    void fade_out();

    // tasks.cpp
    /// The posture in which the last queued task leaves it.
    Posture get_end_state() const;
    void queue_transitions_to(Action action);
    void do_task(Task task);
    void start_move(Vec2 to, double speed);
    void start_wait(int frames);
    void show_feeling(Action feeling);
    void task_end();
    void tasks_delete();

    // carrying.cpp
    void watch_press();
    void pick_up();
    void follow_finger();
    void react_to_tap();
    bool drop_into_bed();
    bool drop_onto_seat();
    void drop_onto_floor(Action landing);

    // meals.cpp
    bool refuses_items() const;
    void queue_meal(obj_item& item);
    void count_down_hold();
    void hand_item_to_finger();
    void drop_item();
    void begin_meal();
    void take_food(const obj_item& food);
    void eat_from_hand();
    void eat_from_plate();
    void drink();
    void finish_meal(WishType kind);
    void clear_meal();
    static bool check_wish(WishType kind, std::string_view name);

    // sleep.cpp
    bool may_fall_asleep() const;
    void rest_in_bed();
    void wake_if_rested();
    void draw_sleep_gauge();

    int type_ = 0;
    /// It walks, and can be carried, between these.
    double l_brdr = 0;
    double r_brdr = 0;

    Vec2 press_point_;
    Vec2 drag_offset_;
    bool pickuped_in_scroll_zone = false;

    Ref<obj_item> hold_item_id;
    int hold_timer = 0;
    /// The name of the wish that the queued or running meal would fulfil; "" for one that nobody wishes for.
    std::optional<std::string> meal;
    /// Its mouth is full: it takes no presses and does not walk.
    bool ignor = false;

    int sleep_timer = 0;
    double sleep_timer_alpha = 0;
    /// In its present stay in bed: the idles that it has lain awake for, and whether it has slept.
    int sleep_delay = 0;
    bool already_slept = false;
    bool wake_up = false;

    RewardBurst burst_;
};
