/*
 * Loads an SVG source once and makes a separate document from it for each variant and language.
 * The constructor takes the variants out of the tree, then copies in the studio's shapes and
 * texts, so that making a picture needs the studio no more. Along the way it gathers the source,
 * style, shapes and texts into one string of inputs, which changes when any of them does.
 */
#include "bake/art/drawing.hpp"

#include <algorithm>
#include <set>
#include <sstream>

#include "bake/files.hpp"
#include "engine/core/text.hpp"

namespace {

constexpr const char* default_font = "svg { font-family: Comfortaa; font-weight: bold; }\n";

// Commas and spaces both separate words, and runs of them leave no empty word: "a, b" gives "a"
// and "b".
std::vector<std::string> words_of(pugi::xml_attribute attribute) {
    std::vector<std::string> words = split(replace_all(attribute.value(), ",", " "), ' ');
    std::erase(words, "");
    return words;
}

template <size_t count>
std::array<double, count> numbers_of(pugi::xml_node element, const char* attribute) {
    const std::vector<std::string> words = words_of(element.attribute(attribute));
    std::array<double, count> numbers;
    for (size_t i = 0; i < count; ++i) {
        // Too many words are refused as well as too few, before any is looked up by index.
        const std::optional<double> number = words.size() == count ? parse_number(words[i]) : std::nullopt;
        if (!number) throw std::runtime_error(attribute + (" needs " + std::to_string(count)) + " numbers");
        numbers[i] = *number;
    }
    return numbers;
}

/// The id that an attribute refers to, if any.
std::string reference_in(pugi::xml_attribute attribute) {
    constexpr std::string_view opening = "url(#";
    const std::string_view value = attribute.value();
    // A link such as href="#shade" holds the bare id, while other attributes wrap it, as in
    // fill="url(#shade)".
    if (std::string_view(attribute.name()).ends_with("href") && value.starts_with('#')) return value.data() + 1;
    const size_t start = value.find(opening);
    if (start == std::string_view::npos) return {};
    const std::string_view rest = value.substr(start + opening.size());
    return std::string(rest.substr(0, rest.find(')')));
}

// Variant names and languages share one list. An element with data-only="red en" stays for the
// variant "red" in every language, and for English in every variant.
bool is_left_out(pugi::xml_node element, const Variant& variant, std::string_view language) {
    const auto names_this = [&](pugi::xml_attribute list) {
        return std::ranges::any_of(words_of(list),
                                   [&](const auto& name) { return name == variant.name || name == language; });
    };
    const pugi::xml_attribute only = element.attribute("data-only");
    const pugi::xml_attribute except = element.attribute("data-except");
    return (only && !names_this(only)) || (except && names_this(except));
}

// Each name is looked up once, so a variant can swap two families with "a:b b:a" without undoing
// itself. Names that are not listed stay.
void recolor(pugi::xml_attribute classes, const Variant& variant) {
    std::string swapped;
    for (const std::string& name : words_of(classes)) {
        const auto swap = variant.recolor.find(name);
        swapped += (swap == variant.recolor.end() ? name : swap->second) + " ";
    }
    classes = swapped.c_str();
}

/// Turns a <text> into a <path> with the same looks.
void letter(pugi::xml_node element, const std::string& text) {
    // The element's x and y are the centre of the box, not the start of a baseline. Without a
    // font-size, the search for one that fits starts at the box's height.
    const auto [width, height] = numbers_of<2>(element, "data-box");
    const Vec2 centre{element.attribute("x").as_double(), element.attribute("y").as_double()};
    const double font_size = element.attribute("font-size").as_double(height);
    element.set_name("path");
    set_attribute(element, "d", lettered_path(text, Rect::centred(centre, {width, height}), font_size));
    // The stroke goes beneath the fill, so a thick outline does not eat into the letters.
    set_attribute(element, "paint-order", "stroke");
}

}  // namespace

// The default font comes first, so that an equally specific rule in the studio's style overrides
// it.
Drawing::Drawing(const std::filesystem::path& file, const Studio& studio)
    : style_(default_font + studio.style()), inputs_(read_whole(file)) {
    document_ = parse_svg(inputs_);
    inputs_ += style_;
    set_attribute(root(), "xmlns", "http://www.w3.org/2000/svg");
    const auto [left, top, width, height] = numbers_of<4>(root(), "viewBox");
    area_ = Rect::at({left, top}, {width, height});
    read_variants();
    borrow_shapes(studio);
    // Comes after the shapes, so that texts inside borrowed shapes find their translations too.
    borrow_lettering(studio);
}

Vec2 Drawing::size() const {
    return {root().attribute("width").as_double(area_.width()), root().attribute("height").as_double(area_.height())};
}

Svg Drawing::in(const Variant& variant, std::string_view language) const {
    Svg svg{.style = style_};
    // Works on a copy, which leaves the shared document whole for the next variant.
    svg.document.reset(document_);
    std::vector<pugi::xml_node> elements = elements_of(svg.document.document_element());
    // Children first, since removing an element also frees what is inside it.
    std::ranges::reverse(elements);
    for (pugi::xml_node element : elements) {
        if (is_left_out(element, variant, language)) {
            element.parent().remove_child(element);
            continue;
        }
        recolor(element.attribute("class"), variant);
        if (const pugi::xml_attribute key = element.attribute("data-text")) {
            // Both lookups throw when the text or the language is unknown.
            letter(element, lettering_.at(key.value()).at(std::string(language)));
        }
    }
    return svg;
}

void Drawing::read_variants() {
    // A colour family counts as known when the style has its class followed by a space, as in
    // ".rose ".
    const auto is_family = [&](const std::string& name) { return contains(style_, "." + name + " "); };
    // Each pass removes the element that it read, which ends the loop and keeps variants out of
    // the pictures.
    while (const pugi::xml_node element = root().child("variant")) {
        Variant& variant = variants_.emplace_back(Variant{element.attribute("name").value()});
        if (variant.name.empty()) throw std::runtime_error("a variant has no name");
        for (const std::string& swap : words_of(element.attribute("recolor"))) {
            const std::vector<std::string> families = split(swap, ':');
            if (families.size() != 2 || !std::ranges::all_of(families, is_family)) {
                throw std::runtime_error("\"" + swap + "\" is not a pair of colour families");
            }
            variant.recolor[families[0]] = families[1];
        }
        root().remove_child(element);
    }
}

// Copies in every shape that the drawing refers to, and whatever those shapes refer to in turn.
// "shade" is wanted even when nothing in the drawing names it.
void Drawing::borrow_shapes(const Studio& studio) {
    std::set<std::string> present;
    std::vector<std::string> wanted = {"shade"};
    const auto take_stock = [&](pugi::xml_node top) {
        for (const pugi::xml_node element : elements_of(top)) {
            present.insert(element.attribute("id").value());
            for (const pugi::xml_attribute attribute : element.attributes()) {
                if (std::string id = reference_in(attribute); !id.empty()) wanted.push_back(std::move(id));
            }
        }
    };
    take_stock(root());

    pugi::xml_node borrowed = root().append_child("defs");
    // The list grows while it is walked, so this goes by index: an iterator would not survive the
    // growth. If the drawing uses a shape that itself links to a gradient, the gradient joins the
    // end and is fetched later. An id that the drawing defines itself is not borrowed.
    for (size_t i = 0; i < wanted.size(); ++i) {
        if (!present.contains(wanted[i])) take_stock(borrowed.append_copy(studio.shape(wanted[i])));
    }
    std::ostringstream text;
    borrowed.print(text, "", pugi::format_raw);
    inputs_ += text.view();
}

void Drawing::borrow_lettering(const Studio& studio) {
    for (const pugi::xml_node element : elements_of(root())) {
        const pugi::xml_attribute key = element.attribute("data-text");
        if (!key) continue;
        const Translations& row = lettering_[key.value()] = studio.translations(key.value());
        // Texts of all languages count as inputs, whichever language is drawn.
        for (const auto& [language, text] : row) inputs_ += text + "\t";
    }
}
