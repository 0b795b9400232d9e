#pragma once

#include <string>

#include "engine/storage/record.hpp"
#include "engine/world/instance.hpp"

class obj_planshet;

/// The controller behind a tablet: it supplies the entries, and goes when its tablet does.
class TabletSpawner : public Instance {
public:
    /// The entries in the order of the icons. The tablet shares this very list.
    List list;
    Ref<obj_planshet> tablet;

    /// "" outside the list.
    std::string path_of(int index) const { return list[index].record().text("_path"); }

    /// Reads the entries again, and refreshes the tablet's counts and marks.
    virtual void update_planshet() = 0;

    /// The tablet has made its icons anew.
    virtual void icons_rebuilt() {}
    /// The tablet has slid in.
    virtual void opened() {}
    /// The tablet starts to slide out.
    virtual void closing(bool /*commit*/) {}
    /// The tablet is out of sight.
    virtual void closed() {}
};
