// Keeps one sector of the picture. Angles are degrees on a clock face: 0 is up, and they grow clockwise.
#pragma samples_at_uv

uniform vec2 v_center;
uniform float f_start_ang;
uniform float f_shift_ang;

void main() {
    vec2 spoke = place - v_center;
    float angle = mod(degrees(atan(spoke.x, -spoke.y)) - f_start_ang, 360.0);
    float inside = clamp(radians(f_shift_ang - angle) * length(spoke), 0.0, 1.0);
    result = texture(picture, uv) * tint * (f_shift_ang >= 360.0 ? 1.0 : inside);
}
