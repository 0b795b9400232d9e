#pragma once

#include "engine/storage/storage.hpp"

/// A protected map as its file holds it now; empty when there is none.
inline Record saved_map(std::string_view file) {
    return storage().read_map(file).value_or(Record());
}

inline Record saved_hotel() {
    return saved_map("hotel_data.json");
}
