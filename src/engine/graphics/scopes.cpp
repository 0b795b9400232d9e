/*
 * Each scope saves the painter's state in the base constructor, which runs before the derived body
 * changes anything, and the base destructor puts it back. Scopes must therefore end in the reverse
 * order of their making, as blocks do.
 */
#include "engine/graphics/scopes.hpp"

#include "engine/graphics/graphics.hpp"
#include "engine/graphics/painter.hpp"

DrawScope::DrawScope() {
    graphics().painter().save_state();
}

DrawScope::~DrawScope() {
    graphics().painter().restore_state();
}

// Delegating runs the base constructor once, so one save meets one restore.
DrawInto::DrawInto(const Surface& surface) : DrawInto(surface, Rect::at({}, surface.size())) {}

DrawInto::DrawInto(const Surface& surface, Rect view) {
    graphics().painter().aim_at(surface, view);
}

WithBlend::WithBlend(BlendMode mode) {
    graphics().painter().state().blend = mode;
}

WithChannels::WithChannels(Channels channels) {
    graphics().painter().state().channels = channels;
}

WithShader::WithShader(std::string_view name, std::vector<Uniform> uniforms) {
    Painter& painter = graphics().painter();
    painter.state().effect = name.empty() ? nullptr : painter.backend().make_effect(name, std::move(uniforms));
}
