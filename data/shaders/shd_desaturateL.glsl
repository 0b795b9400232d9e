// Greys the picture by luminance and keeps its alpha.
#pragma samples_at_uv

void main() {
    vec4 color = texture(picture, uv) * tint;
    result = vec4(vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), color.a);
}
