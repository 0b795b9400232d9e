// Smears the picture sideways, blur_lvl units each way.

uniform float blur_lvl;
uniform float pixel_size;

void main() {
    vec2 stride = vec2(blur_lvl / 4.0 * (pixel_size > 0.0 ? pixel_size : picture_unit.x), 0.0);
    vec4 sum = vec4(0.0);
    for (float i = -4.0; i <= 4.0; ++i) sum += texture(picture, uv + stride * i) * (5.0 - abs(i));
    result = sum / 25.0 * tint;
}
