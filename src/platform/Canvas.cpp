// Text measurement by character cells, shared by every canvas.
#include "platform/Canvas.h"

int TextCells(std::u16string_view text) {
    int cells = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char16_t c = text[i];
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size())
            ++i; // a surrogate pair is one character
        const bool single = (c < 0x80) || (c >= 0xFF61 && c <= 0xFF9F);
        cells += single ? 1 : 2;
    }
    return cells;
}

Size Canvas::TextExtent(std::u16string_view text) const {
    const int cellWidth = font_.width > 0 ? font_.width : font_.height / 2;
    return {TextCells(text) * cellWidth, font_.height};
}
