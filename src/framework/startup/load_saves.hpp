#pragma once

/// Loads the settings, the hotel state and the small maps, making what is missing and bringing older saves up to date.
void get_setting();
