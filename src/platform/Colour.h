// The one colour type of the program: the plan view, the report pages and the main window's controls all take it.
#pragma once

#include <cstdint>

// A colour as 0x00BBGGRR, the form the house file stores.
using Colour = std::uint32_t;
constexpr Colour MakeColour(int r, int g, int b) {
    return static_cast<Colour>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int ColourR(Colour c) {
    return static_cast<int>(c & 0xFF);
}
constexpr int ColourG(Colour c) {
    return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int ColourB(Colour c) {
    return static_cast<int>((c >> 16) & 0xFF);
}
constexpr Colour BLACK = MakeColour(0, 0, 0);
constexpr Colour WHITE = MakeColour(255, 255, 255);
