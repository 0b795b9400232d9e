#include "engine/platform/window.hpp"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>
#include <thread>

#include "engine/graphics/bitmap.hpp"
#include "engine/graphics/gl_context.hpp"
#include "engine/graphics/graphics.hpp"
#include "engine/platform/key_names.hpp"
#include "engine/world/world.hpp"

namespace {

[[noreturn]] void give_up(const std::string& why) {
    const std::string line = why + ": " + SDL_GetError();
    SDL_Quit();
    throw std::runtime_error(line);
}

/// With no display SDL falls back on a driver that shows nothing, which would look like a hang.
bool is_unseen() {
    const std::string driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

void report_key(const SDL_KeyboardEvent& event) {
    if (event.repeat) return;
    // A layout without Latin letters still has keys in their places.
    std::optional<Key> key = key_named(SDL_GetKeyName(event.keysym.sym));
    if (!key) key = key_named(SDL_GetScancodeName(event.keysym.scancode));
    if (key) input().set_key(*key, event.state == SDL_PRESSED);
}

}  // namespace

Window::Window(const std::string& title, Vec2 size, bool fullscreen) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) give_up("There is no display");
    if (is_unseen()) {
        SDL_SetError("neither X11 nor Wayland can be reached");
        give_up("There is no display");
    }

    request_gl_attributes();
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, to_int(size.x),
                               to_int(size.y), flags);
    if (window_) context_ = SDL_GL_CreateContext(window_);
    if (!context_) give_up("OpenGL ES 3.0 is not available");

    part_presenter_ = PartPresenter(window_);
    SDL_SetWindowMinimumSize(window_, 320, 200);
    // The frames keep their own time; the swap waits only so as not to tear.
    if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
}

Window::~Window() {
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_Quit();
}

Vec2 Window::pixel_size() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    return {static_cast<double>(width), static_cast<double>(height)};
}

Vec2 Window::point_size() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    return {static_cast<double>(width), static_cast<double>(height)};
}

void Window::set_icon(Bitmap icon) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.texels.data(), icon.width, icon.height, 32,
                                                              icon.width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window_, surface);
    SDL_FreeSurface(surface);
}

bool Window::pump() {
    wait_for_next_frame();
    for (SDL_Event event; SDL_PollEvent(&event);) report(event);
    world().set_window_size(pixel_size());
    return !is_closing_;
}

/// A frame that came a little late is made up for; after a long stall the game does not race to catch up.
void Window::wait_for_next_frame() {
    constexpr auto frame_time = std::chrono::nanoseconds(1'000'000'000 / frames_per_second);
    next_frame_ = std::max(next_frame_ + frame_time, std::chrono::steady_clock::now() - frame_time);
    std::this_thread::sleep_until(next_frame_);
}

/// A window that shows what it showed before is left alone, and the game uses no time on it. Where the platform can
/// show parts of the back buffer, the buffers are never swapped, and only what changed is drawn and shown.
void Window::present() {
    // A software driver sizes the back buffer anew only at a swap: after a resize, parts would be shown from the old
    // one. So the window is drawn whole and swapped until the size has held for a few frames.
    constexpr int settling_swaps = 3;
    if (part_presenter_ && pixel_size() != presented_size_) {
        presented_size_ = pixel_size();
        swaps_to_settle_ = settling_swaps;
    }
    const bool shows_parts = part_presenter_ && swaps_to_settle_ == 0;
    // The engine is made after the window, so it is told here.
    graphics().set_window_keeps_picture(shows_parts);
    const std::vector<TexelBox> changed = graphics().show();
    if (shows_parts) return part_presenter_.present(changed);
    if (swaps_to_settle_ > 0 && --swaps_to_settle_ == 0) graphics().forget_shown();
    if (!changed.empty()) SDL_GL_SwapWindow(window_);
}

void Window::resize(Vec2 size) {
    SDL_SetWindowSize(window_, to_int(size.x), to_int(size.y));
}

void Window::keep_awake(bool awake) {
    awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void Window::report(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: is_closing_ = true; break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: report_key(event.key); break;
    case SDL_TEXTINPUT: input().type(event.text.text); break;
    case SDL_MOUSEWHEEL: input().turn_wheel(event.wheel.y); break;
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: report_mouse(event); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: report_finger(event); break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED) graphics().forget_shown();
        if (event.window.event != SDL_WINDOWEVENT_FOCUS_LOST) break;
        input().release_all();
        fingers_ = {};
        mouse_is_down_ = false;
        break;
    }
}

void Window::report_mouse(const SDL_Event& event) {
    if (fingers_[0]) return;
    const auto move_to = [&](double x, double y) { input().move_pointer(0, Vec2{x, y} * pixel_size() / point_size()); };
    if (event.type == SDL_MOUSEMOTION) return move_to(event.motion.x, event.motion.y);

    move_to(event.button.x, event.button.y);
    const bool down = event.button.state == SDL_PRESSED;
    if (event.button.button == SDL_BUTTON_LEFT) input().set_button(0, MouseButton::left, mouse_is_down_ = down);
    if (event.button.button == SDL_BUTTON_RIGHT) input().set_button(0, MouseButton::right, down);
    if (event.button.button == SDL_BUTTON_MIDDLE) input().set_button(0, MouseButton::middle, down);
}

/// A finger keeps the pointer that was free when it landed; a fourth finger is ignored.
void Window::report_finger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    if (SDL_GetTouchDeviceType(finger.touchId) > SDL_TOUCH_DEVICE_DIRECT) return;

    auto slot = std::ranges::find(fingers_, std::optional(std::int64_t{finger.fingerId}));
    if (slot == fingers_.end() && event.type == SDL_FINGERDOWN) {
        slot = std::find(fingers_.begin() + (mouse_is_down_ ? 1 : 0), fingers_.end(), std::nullopt);
    }
    if (slot == fingers_.end()) return;

    const int pointer = static_cast<int>(slot - fingers_.begin());
    const bool is_down = event.type != SDL_FINGERUP;
    *slot = is_down ? std::optional(std::int64_t{finger.fingerId}) : std::nullopt;
    input().move_pointer(pointer, Vec2{finger.x, finger.y} * pixel_size());
    if (event.type != SDL_FINGERMOTION) input().set_button(pointer, MouseButton::left, is_down);
}

std::string system_language() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    std::string language = locales && locales->language ? locales->language : "";
    SDL_free(locales);
    return language.size() == 2 ? language : "en";
}
