// Softens the picture over about blur_lvl units. It covers the whole screen in the window zoom, so it takes only
// four samples, set askew so that an upright edge still gets four shades.

uniform float blur_lvl;
uniform float pixel_size;

void main() {
    vec2 radius = blur_lvl * picture_unit * (pixel_size > 0.0 ? pixel_size / picture_unit.x : 1.0);
    vec2 across = radius * vec2(0.75, 0.25);
    vec2 down = radius * vec2(-0.25, 0.75);
    vec4 sum = texture(picture, uv + across) + texture(picture, uv - across) +
               texture(picture, uv + down) + texture(picture, uv - down);
    result = sum / 4.0 * tint;
}
