/*
 * Brings up OpenGL ES 3.0 through SDL without a display. The constructor starts the offscreen
 * driver unless a video driver already runs, then makes a hidden window and a context on it, each
 * step only if the last succeeded.
 */
#include "engine/graphics/gl_context.hpp"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <stdexcept>
#include <string>

namespace {

/// The driver then stays loaded, since loading it is slow and unloading it leaks.
bool load_driver() {
    if (SDL_GetCurrentVideoDriver()) return true;
    if (SDL_VideoInit("offscreen") != 0) return false;
    // Starting video resets these attributes, so they are set after it, and before the library is
    // loaded to suit them.
    request_gl_attributes();
    return SDL_GL_LoadLibrary(nullptr) == 0;
}

}  // namespace

void request_gl_attributes() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

OffscreenGlContext::OffscreenGlContext(Vec2 size) {
    if (load_driver()) {
        window_ = SDL_CreateWindow("", 0, 0, to_int(size.x), to_int(size.y), SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    }
    if (window_) context_ = SDL_GL_CreateContext(window_);
    if (context_) return;

    // Copied first, since shutting video down may replace it. No destructor follows this throw;
    // SDL_VideoQuit destroys a window already made.
    const std::string reason = SDL_GetError();
    SDL_VideoQuit();
    throw std::runtime_error("OpenGL ES 3.0 is not available: " + reason);
}

OffscreenGlContext::~OffscreenGlContext() {
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
}

void OffscreenGlContext::wait_for_drawing() const {
    glFinish();
}
