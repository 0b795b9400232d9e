/*
 * Looks up the GLX function that copies part of the back buffer to an X11 window, and calls it
 * once for each box. The constructor returns at the first condition that fails, which leaves
 * `copy_part_` null and the object false. `present` does not check the pointer, so the object must
 * be tested first.
 */
#include "engine/platform/part_presenter.hpp"

#include <SDL.h>
#include <SDL_syswm.h>

#include <string_view>

namespace {

template <class Function>
Function gl_function(const char* name) {
    return reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
}

bool has_word(const char* words, std::string_view word) {
    for (std::string_view rest = words ? words : ""; !rest.empty();) {
        // Without a further space `find` gives `npos`, and the minimum makes the rest the last
        // word. Comparing whole words keeps a longer name with the same beginning from matching.
        const size_t end = std::min(rest.find(' '), rest.size());
        if (rest.substr(0, end) == word) return true;
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return false;
}

}  // namespace

PartPresenter::PartPresenter(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    // SDL reads this version from `info`, so it must be set before the call.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    // SDL may draw on X through EGL instead, and then none of this applies.
    using GetContext = void* (*)();
    const auto current_context = gl_function<GetContext>("glXGetCurrentContext");
    if (!current_context || current_context() != SDL_GL_GetCurrentContext()) return;
    using QueryExtensions = const char* (*)(Display*, int);
    const auto extensions = gl_function<QueryExtensions>("glXQueryExtensionsString");
    Display* display = info.info.x11.display;
    if (!extensions || !has_word(extensions(display, DefaultScreen(display)), "GLX_MESA_copy_sub_buffer")) return;
    copy_part_ = gl_function<CopyPart>("glXCopySubBufferMESA");
    display_ = display;
    drawable_ = info.info.x11.window;
#else
    (void)window;
#endif
}

void PartPresenter::present(std::span<const TexelBox> parts) const {
    for (const TexelBox& part : parts) copy_part_(display_, drawable_, part.x, part.y, part.width, part.height);
}
