#pragma once

#include "engine/storage/record.hpp"

/// Loads the settings, the hotel state and the small maps, making what is missing and bringing older saves up to date.
void get_setting();

/// What "upd.map" holds before any offer of an update has been closed.
Record new_update_record();
