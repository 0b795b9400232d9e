#pragma once

#include "engine/core/geometry.hpp"

/// The window that a game runs in. A driven game has none.
class Host {
public:
    virtual ~Host() = default;

    /// Sleeps until the next frame is due, then reports the devices to `input()` and the window's size to the
    /// engine. False from the moment the window is asked to close.
    virtual bool pump() = 0;
    /// Shows what was drawn.
    virtual void present() = 0;

    virtual void resize(Vec2 size) = 0;
    virtual void keep_awake(bool awake) = 0;
};

/// Null without a window.
Host* host();
