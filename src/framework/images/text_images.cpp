/*
 * Renders text into images whose origin lies at a chosen point of the letters. The resizing
 * function calls the plain renderer at ever smaller sizes, and the renderer passes each image
 * through the aligning function before it hands it over.
 */
#include "framework/images/text_images.hpp"

#include <algorithm>

#include "engine/core/system.hpp"

Image _text_to_sprite(std::string_view text, double size, TextLook look, double wrap_width) {
    Font font{.size = size, .thickening = size / 32};
    if (current_system() == System::android) font.family = "Comfortaa, Roboto";
    const Image image = render_text(font, text,
                                    {.align = look == TextLook::plain ? Align::left : Align::centre,
                                     .wrap_width = std::max(wrap_width, 0.0),
                                     .underline = look == TextLook::link});
    text_sprite_align(image, Align::centre, VerticalAlign::middle);
    return image;
}

Image ums_resize(double size, std::string_view text, TextLook look, double box_width, double box_height) {
    constexpr double step = 2;
    for (;; size -= step) {
        const Image image = _text_to_sprite(text, size, look, box_width);
        // A box width of 0 or less fits at once, so the height is not tested then.
        const bool fits = box_width <= 0 || (image.width() <= box_width && image.height() <= box_height);
        // A size of 5 tries 5, 3 and 1; stopping at 2 or below keeps the size from reaching 0.
        if (fits || size <= step) return image;
        // The caller receives only the last image, so each rejected one has to be freed here.
        image.free();
    }
}

void text_sprite_align(Image image, Align horizontal, VerticalAlign vertical) {
    const Rect letters = image.bounds().moved(image.origin());
    // The enum values serve as numbers of halves: 1 adds half the letters' size to the corner, 2
    // adds all of it.
    const Vec2 halves{static_cast<double>(horizontal), static_cast<double>(vertical)};
    image.set_origin(letters.corner() + letters.size() * halves / 2);
}
