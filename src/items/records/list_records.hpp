#pragma once

#include <string_view>

#include "engine/storage/record.hpp"

/// {"data": a new entry of a catalogue or of a skin group}
Record SkinData();
/// {"data": a new skin group, whose "_data" holds one new entry}
Record SkinItemData();
/// {"data": []}: an empty list file.
Record SkinsData();
/// {"rooms": []}: an empty house.
Record HouseData();

/// A catalogue or skin list. Its "data" is always a list, which is empty when the file is missing or broken.
Record read_list_file(std::string_view path);
