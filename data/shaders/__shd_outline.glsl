// Draws a line around the picture's shape. The line ignores the drawing alpha, so alpha 0 leaves only the ring.

#pragma reach u_thickness
#include "outline.glsl"

uniform vec4 u_line_color;
uniform vec2 u_pixel_size;
uniform float u_thickness;
uniform float u_roundness;
uniform float u_tolerance;
uniform vec4 u_uv;

void main() {
    result = outlined(u_line_color, u_thickness, u_pixel_size, u_roundness, u_tolerance, u_uv);
}
