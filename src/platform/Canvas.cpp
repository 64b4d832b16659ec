// Text measurement by character cells, mask shapes drawn one by one and recorded layers replayed, shared by every
// canvas.
#include "platform/Canvas.h"

#include "platform/Metafile.h"

namespace {

bool SingleCell(char16_t c) {
    return c < 0x80 || (c >= 0xFF61 && c <= 0xFF9F);
}

bool HighSurrogate(char16_t c) {
    return c >= 0xD800 && c < 0xDC00;
}

// The memo font's half-width cell, px.
constexpr int MEMO_CELL_PX = 6;

} // namespace

void Canvas::DoMaskShapes(const std::vector<MaskShape>& shapes) {
    for (const MaskShape& shape : shapes) {
        SetMaskPens(shape);
        if (shape.rectangle)
            Rectangle(shape.points[0].x, shape.points[0].y, shape.points[1].x, shape.points[1].y);
        else
            Polygon(shape.points);
    }
}

void Canvas::DrawLayers(const Metafile& layers) {
    DoLayers(layers);
    // A layer may set a pen or move without drawing with it; what comes next draws as it would after the layers.
    SetPen(layers.pen());
    SetBrush(layers.brush());
    SetFont(layers.font());
    pos_ = layers.CurrentPoint();
}

void Canvas::DoLayers(const Metafile& layers) {
    layers.Replay(*this);
}

int TextCells(std::u16string_view text) {
    int cells = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char16_t c = text[i];
        if (HighSurrogate(c) && i + 1 < text.size())
            ++i; // a surrogate pair is one character
        cells += SingleCell(c) ? 1 : 2;
    }
    return cells;
}

std::vector<std::u16string> WrapMemoLines(std::u16string_view text, int widthPx) {
    const int capacity = widthPx / MEMO_CELL_PX;
    std::vector<std::u16string> lines;
    std::u16string line;
    int cells = 0;
    std::size_t afterBlank = std::u16string::npos; // where the line breaks after its last blank
    auto endLine = [&] {
        lines.push_back(line);
        line.clear();
        cells = 0;
        afterBlank = std::u16string::npos;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            endLine();
            continue;
        }
        const std::size_t length = HighSurrogate(c) && i + 1 < text.size() ? 2 : 1;
        const std::u16string_view ch = text.substr(i, length);
        i += length - 1;
        const int width = SingleCell(c) ? 1 : 2;
        // Blanks hang past the edge, as in the memo; the next character then breaks after them.
        if (c != u' ' && cells + width > capacity && !line.empty()) {
            if (afterBlank != std::u16string::npos && afterBlank < line.size()) {
                std::u16string rest = line.substr(afterBlank);
                line.resize(afterBlank);
                endLine();
                line = std::move(rest);
                cells = TextCells(line);
            }
            if (cells + width > capacity && !line.empty())
                endLine();
        }
        line.append(ch);
        cells += width;
        if (c == u' ')
            afterBlank = line.size();
    }
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

Size Canvas::TextExtent(std::u16string_view text) const {
    const int cellWidth = font_.width > 0 ? font_.width : font_.height / 2;
    return {TextCells(text) * cellWidth, font_.height};
}
