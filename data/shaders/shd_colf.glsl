// Fills the picture's shape with the drawing colour and alpha.
#pragma samples_at_uv

void main() {
    result = tint * texture(picture, uv).a;
}
