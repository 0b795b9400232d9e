#pragma once

#include <string>

#include "engine/services/prompts/canvas.hpp"
#include "engine/services/prompts/controls.hpp"

/// What stands between a box's text and its buttons.
class BoxContent {
public:
    static constexpr double width = 560;

    virtual ~BoxContent() = default;

    virtual double height() const = 0;
    /// True when the player has given the answer right here, with no need of the button.
    virtual bool update(Rect area, const Controls& controls) = 0;
    virtual void draw(Rect area, const Canvas& canvas, const Controls& controls) const = 0;

    /// The box's button or Enter was pressed. False keeps the box open.
    virtual bool confirm() { return true; }
    virtual std::string answer() const = 0;
};
