// Clips to v_rect (left, top, right, bottom). f_border softens the edge: it rounds the corners by that radius, and
// the picture fades out over the last tenth of it.
#pragma samples_at_uv

uniform vec4 v_rect;
uniform float f_border;

void main() {
    vec2 half_size = (v_rect.zw - v_rect.xy) / 2.0;
    float radius = max(0.0, min(f_border, min(half_size.x, half_size.y)));
    vec2 beyond_core = abs(place - v_rect.xy - half_size) - half_size + radius;
    float depth = radius - length(max(beyond_core, 0.0)) - min(max(beyond_core.x, beyond_core.y), 0.0);
    result = texture(picture, uv) * tint * clamp(depth / max(f_border / 10.0, 0.001), 0.0, 1.0);
}
