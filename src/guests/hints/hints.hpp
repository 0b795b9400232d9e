#pragma once

struct Wish;

/// Fades out every pointing hand.
void help_hide();

/// Opens the picture guide to a wish in the middle of the screen.
void open_wish_guide(const Wish& wish);
