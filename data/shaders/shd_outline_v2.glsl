// A round outline of what lies inside sprite_uvs (left, top, width, height). The engine enlarges the drawn area by
// exactly the thickness, so u_center and u_scale, which ask for such room, may be given but change nothing.

#pragma reach u_thickness
#include "outline.glsl"

uniform vec2 u_pixel_size;
uniform float u_thickness;
uniform vec4 sprite_uvs;
uniform float u_tolerance;
uniform vec4 u_color_outline;

void main() {
    vec4 box = vec4(sprite_uvs.xy, sprite_uvs.xy + sprite_uvs.zw);
    result = outlined(u_color_outline, u_thickness, u_pixel_size, 1.0, u_tolerance, box);
}
