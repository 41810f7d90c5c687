#pragma once

// The game's palette, diner at dusk, as one list of names and 0xRRGGBB
// values: the screens take their colours from it (ui_kit/palette.hpp) and
// tools/artgen paints the pictures with it. COLOR(Name, rgb) is called once
// per colour.
#define BUNSTACK_PALETTE(COLOR) \
    COLOR(Cream, 0xFFF1D6)      \
    COLOR(Bun, 0xE7A04A)        \
    COLOR(Toasted, 0xB8642A)    \
    COLOR(Patty, 0x7A4A2B)      \
    COLOR(Cheese, 0xF5C13D)     \
    COLOR(Lettuce, 0x6CBF4B)    \
    COLOR(Tomato, 0xE5483B)     \
    COLOR(Onion, 0xB06AB3)      \
    COLOR(SauceRed, 0xC8322B)   \
    COLOR(Mustard, 0xE9B020)    \
    COLOR(Mayo, 0xF4F0E0)       \
    COLOR(Outline, 0x3B2417)    \
    COLOR(Ink, 0x2B1A12)        \
    COLOR(Highlight, 0xFFFFFF)  \
    COLOR(Coin, 0xFFE13F)       \
    COLOR(Warning, 0xFF6B3D)
