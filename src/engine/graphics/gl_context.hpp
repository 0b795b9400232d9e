#pragma once

#include "engine/core/geometry.hpp"

struct SDL_Window;

/// Real OpenGL ES 3.0 with no display, for tests and tools. Make it before the engine and let it outlive it.
class OffscreenGlContext {
public:
    /// Throws std::runtime_error when the machine has no GL.
    explicit OffscreenGlContext(Vec2 size = {1280, 720});
    OffscreenGlContext(const OffscreenGlContext&) = delete;
    ~OffscreenGlContext();

    /// Waits until all that was drawn is done, as a window's swap does: a frame must be whole before it is shown.
    void wait_for_drawing() const;

private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

/// Asks SDL for the kind of context that the engine draws with. Call it before making a window.
void request_gl_attributes();
