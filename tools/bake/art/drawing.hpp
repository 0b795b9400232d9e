#pragma once

#include "bake/art/studio.hpp"
#include "bake/art/svg.hpp"

struct Variant {
    std::string name;
    /// The colour family that takes the place of each one listed.
    std::map<std::string, std::string> recolor;
};

/// An SVG source, with a copy of everything that it takes from the studio.
class Drawing {
public:
    /// Throws when the source is broken.
    Drawing(const std::filesystem::path& file, const Studio& studio);

    pugi::xml_node root() const { return document_.document_element(); }
    /// The view box.
    const Rect& area() const { return area_; }
    Vec2 size() const;
    double density() const { return root().attribute("data-density").as_double(2); }
    const std::vector<Variant>& variants() const { return variants_; }

    /// Everything that its pictures depend on.
    const std::string& inputs() const { return inputs_; }

    Svg in(const Variant& variant, std::string_view language = languages.front()) const;

private:
    void read_variants();
    void borrow_shapes(const Studio& studio);
    void borrow_lettering(const Studio& studio);

    pugi::xml_document document_;
    std::string style_;
    std::string inputs_;
    Rect area_;
    std::vector<Variant> variants_;
    Lettering lettering_;
};
