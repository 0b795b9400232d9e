#pragma once

#include "bake/art/drawing.hpp"

/// The mask and the base of a drawing with `paint` shapes, at painting size and at twice its own.
Job paint_set_job(const std::string& set, const std::shared_ptr<const Drawing>& drawing, const Variant& variant);
