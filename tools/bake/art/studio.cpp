/*
 * Loads what drawings share: the style sheet, the shapes and the lettering. The constructor does
 * all the loading, and the lookups afterwards only read. Shapes are kept as handles into their
 * parsed documents, so the Studio keeps those documents for as long as it lives. Parsing and
 * walking an SVG are free functions that it uses for each shape file.
 */
#include "bake/art/studio.hpp"

#include <algorithm>

#include "bake/files.hpp"

namespace {

/// Darkens the lower right rim of a shape.
constexpr const char* shade_filter = R"(<svg>
  <filter id="shade" x="-50%" y="-50%" width="200%" height="200%" color-interpolation-filters="sRGB">
    <feOffset in="SourceAlpha" dx="-7" dy="-8"/>
    <feComposite in="SourceAlpha" operator="out" result="rim"/>
    <feFlood flood-color="#6b2a55" flood-opacity="0.17"/>
    <feComposite in2="rim" operator="in"/>
    <feComposite in2="SourceGraphic" operator="atop"/>
  </filter>
</svg>)";

void collect_elements(pugi::xml_node node, std::vector<pugi::xml_node>& elements) {
    // Text and comments are nodes as well, and are left out here.
    if (node.type() != pugi::node_element) return;
    elements.push_back(node);
    for (const pugi::xml_node child : node) collect_elements(child, elements);
}

}  // namespace

Studio::Studio(Plan& plan) {
    // The style sheet is optional; without it the style stays empty.
    if (const auto sheet = plan.project / "content/style.css"; exists(sheet)) style_ = read_whole(sheet);
    add_shapes(shade_filter);
    plan.add_folder("content/shapes", [&](const std::filesystem::path& file, const std::string&) {
        add_shapes(read_whole(file));
        return std::vector<Job>{};
    });
    // Only lettering.tsv is read. Other files in the folder are accepted and ignored.
    plan.add_folder("content/texts", [&](const std::filesystem::path& file, const std::string& name) {
        if (name == "lettering.tsv") lettering_ = parse_lettering(read_whole(file));
        return std::vector<Job>{};
    });
}

// Two shapes with the same id are reported only when a drawing asks for that id, so the clash does
// not hinder the use of other shapes.
pugi::xml_node Studio::shape(const std::string& id) const {
    const size_t count = shapes_.count(id);
    if (count == 0) throw std::runtime_error("unknown shape \"" + id + "\"");
    if (count > 1) throw std::runtime_error("several shared shapes have the id \"" + id + "\"");
    return shapes_.find(id)->second;
}

const Translations& Studio::translations(const std::string& key) const {
    const auto row = lettering_.find(key);
    if (row == lettering_.end()) throw std::runtime_error("unknown lettering key \"" + key + "\"");
    return row->second;
}

void Studio::add_shapes(const std::string& svg) {
    // The document is stored before its elements are noted, because the handles point into it. A
    // deque leaves earlier documents where they are as it grows.
    for (const pugi::xml_node element : elements_of(shape_files_.emplace_back(parse_svg(svg)).document_element())) {
        if (const pugi::xml_attribute id = element.attribute("id")) shapes_.emplace(id.value(), element);
    }
}

pugi::xml_document parse_svg(const std::string& text) {
    pugi::xml_document document;
    if (const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size()); !result) {
        const auto line = 1 + std::ranges::count(text.substr(0, result.offset), '\n');
        throw std::runtime_error("line " + std::to_string(line) + ": " + result.description());
    }
    if (!document.child("svg")) throw std::runtime_error("there is no <svg> element");
    return document;
}

std::vector<pugi::xml_node> elements_of(pugi::xml_node top) {
    std::vector<pugi::xml_node> elements;
    collect_elements(top, elements);
    return elements;
}
