// What the two outline shaders share. A box is (left, top, right, bottom) in texture coordinates.

// A picture that is drawn small has a mipmap, whose softer edge keeps the line from looking jagged.
vec4 color_inside(vec2 at, vec4 box) {
    vec2 inside = step(box.xy, at) * step(at, box.zw);
    return textureLod(picture, at, 1.0) * (inside.x * inside.y);
}

// 0 up to the tolerance and 1 a little above it, which keeps the line's edge smooth.
float solidity(float alpha, float tolerance) {
    return clamp((alpha - tolerance) / (0.9 * (1.0 - tolerance) + 0.001), 0.0, 1.0);
}

// The picture in its tint, over a line around its shape. Roundness 1 gives round corners, 0 square ones.
vec4 outlined(vec4 line, float thickness, vec2 pixel_size, float roundness, float tolerance, vec4 box) {
    if (box.z <= box.x) box = vec4(0.0, 0.0, 1.0, 1.0);
    vec2 reach = thickness * (pixel_size.x > 0.0 ? pixel_size : picture_unit);
    vec4 own = color_inside(uv, box);

    // Samples go round by the golden angle: three of four on the rim, the fourth halfway, to catch thin strokes.
    // The search ends at the first solid texel, so the inside of a shape costs next to nothing.
    const mat2 turn = mat2(-0.7373689, 0.6754903, -0.6754903, -0.7373689);
    int samples = int(clamp(12.0 + 2.0 * thickness, 12.0, 40.0));
    vec2 heading = vec2(1.0, 0.0);
    float nearby = solidity(own.a, tolerance);
    for (int i = 1; i <= samples && nearby < 1.0; ++i) {
        vec2 offset = heading / mix(max(abs(heading.x), abs(heading.y)), 1.0, roundness);
        offset *= (i & 3) == 0 ? 0.5 : 1.0;
        nearby = max(nearby, solidity(color_inside(uv + offset * reach, box).a, tolerance));
        heading = turn * heading;
    }

    // Under a picture that is drawn the line also backs its soft edge; else the shape stays clear, glass too.
    float shape = mix(smoothstep(tolerance, tolerance + 0.3, own.a), own.a, tint.a);
    return own * tint + vec4(line.rgb, 1.0) * (line.a * nearby * (1.0 - shape));
}
