#pragma once

#include "items/kinds/furniture.hpp"

/// Painting it goes on to all the blankets of the suite, and then to all its pillows.
class obj_item_bed : public obj_item_furniture {
public:
    std::vector<std::vector<Ref<obj_item>>> etap_painting_instances() const override;
};
