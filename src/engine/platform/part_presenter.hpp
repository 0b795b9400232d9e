#pragma once

#include <span>

#include "engine/graphics/backend/backend.hpp"

struct SDL_Window;

/// Shows parts of a window's back buffer on the screen without swapping the buffers, where the platform can. The back
/// buffer then keeps what was drawn in it, and a frame need only draw and show what changed.
class PartPresenter {
public:
    PartPresenter() = default;
    /// For a window whose GL context is current.
    explicit PartPresenter(SDL_Window* window);

    /// False where the platform cannot.
    explicit operator bool() const { return copy_part_ != nullptr; }
    /// The parts are in GL's terms, rows counting from the bottom.
    void present(std::span<const TexelBox> parts) const;

private:
    using CopyPart = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);

    CopyPart copy_part_ = nullptr;
    void* display_ = nullptr;
    unsigned long drawable_ = 0;
};
