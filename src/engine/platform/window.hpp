#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/input/input.hpp"
#include "engine/platform/host.hpp"
#include "engine/platform/part_presenter.hpp"

struct Bitmap;
struct SDL_Window;
union SDL_Event;

/// The real window, with its GL context, mouse, fingers and keys. Make it before the engine.
class Window : public Host {
public:
    /// Throws std::runtime_error when there is no display or no GL.
    Window(const std::string& title, Vec2 size, bool fullscreen);
    Window(const Window&) = delete;
    ~Window() override;

    /// More than the size asked for on a dense display.
    Vec2 pixel_size() const;
    void set_icon(Bitmap icon);

    bool pump() override;
    void present() override;
    void resize(Vec2 size) override;
    void keep_awake(bool awake) override;

private:
    Vec2 point_size() const;
    void wait_for_next_frame();
    void report(const SDL_Event& event);
    void report_mouse(const SDL_Event& event);
    void report_finger(const SDL_Event& event);

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    PartPresenter part_presenter_;
    /// The size of the back buffer that parts are shown from, and the swaps still to come before it has one.
    Vec2 presented_size_;
    int swaps_to_settle_ = 0;
    /// Which finger each pointer follows.
    std::array<std::optional<std::int64_t>, pointer_count> fingers_;
    bool mouse_is_down_ = false;
    bool is_closing_ = false;
    std::chrono::steady_clock::time_point next_frame_;
};

/// The two letters of the user's language; "en" when the system does not say.
std::string system_language();
