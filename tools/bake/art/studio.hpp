#pragma once

#include <deque>
#include <pugixml.hpp>

#include "bake/art/lettering.hpp"
#include "bake/job.hpp"

/// What every drawing may use: the house style, the shared shapes and the lettering.
class Studio {
public:
    /// A file that cannot be read becomes a fault of the plan, and the others still serve.
    explicit Studio(Plan& plan);

    const std::string& style() const { return style_; }
    /// These throw for an unknown name.
    pugi::xml_node shape(const std::string& id) const;
    const Translations& translations(const std::string& key) const;

private:
    void add_shapes(const std::string& svg);

    std::string style_;
    std::deque<pugi::xml_document> shape_files_;
    std::multimap<std::string, pugi::xml_node> shapes_;
    Lettering lettering_;
};

/// Throws with the line of what is wrong.
pugi::xml_document parse_svg(const std::string& text);

/// The element and all elements inside it, each before its children.
std::vector<pugi::xml_node> elements_of(pugi::xml_node top);
