#pragma once

#include <string_view>

#include "framework/upcalls.hpp"

class obj_dialog_gui;

/// Gives an empty popup the face, the buttons and the pictures that go with its name.
void build_popup(obj_dialog_gui& popup, std::string_view name, OfferCaption caption);
