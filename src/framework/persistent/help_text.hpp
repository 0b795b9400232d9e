#pragma once

#include <string>

/// The developers' help from its file, or else the built-in one. Either way the file holds it afterwards, for editing.
std::string load_help_text();
