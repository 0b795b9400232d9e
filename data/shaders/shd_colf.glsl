// Fills the picture's shape with the drawing colour and alpha.

void main() {
    result = tint * texture(picture, uv).a;
}
