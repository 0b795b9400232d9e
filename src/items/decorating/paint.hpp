#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "items/item/item.hpp"

/// Items that are painted alike, in one stage of the painting game.
struct PaintGroup {
    /// The paint set.
    std::string item;
    /// The file of its painted mask, or "".
    std::string item_painted;
    int color = PaintInfo::no_color;
    /// The items themselves.
    std::vector<Ref<obj_item>> _inst;
};

/// What the painting game is to paint: the tapped item first. Before any tap it is a "chair" with no instances.
std::vector<PaintGroup>& selected_paint_info();

/// Gathers the paint job and opens the painting game.
void callPaint(obj_item& item);

/// Puts a finished picture on one group of the job, reports it and saves the rooms.
void updatePaintedInfo(std::string_view image_path, std::string_view mask_path, int group = 0,
                       int color = PaintInfo::no_color);

/// The picture and the mask that an item's overrides name. Those come from a room file, so only paintings are deleted.
void delete_painted_files(const Record& overrides);

/// Takes the paint off the item and off all that is painted with it, and deletes the painted files.
void resetPaintInfo(obj_item& item);
