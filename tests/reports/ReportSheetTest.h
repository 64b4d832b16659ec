// Helpers of the report sheet tests: the texts of a recorded sheet by their place, and the report fixture.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ReportFixture.h"
#include "platform/Metafile.h"

// The texts drawn, each with its origin in device units.
struct DrawnText {
    int x, y;
    std::u16string text;
    bool underline;
};

inline std::vector<DrawnText> DrawnTexts(const Metafile& sheet) {
    std::vector<DrawnText> texts;
    for (const Metafile::Record& r : sheet.Of(Metafile::Op::Text))
        texts.push_back({r.points[0].x, r.points[0].y, r.text, r.font.underline});
    return texts;
}

// The texts drawn equal to text, in order.
inline std::vector<DrawnText> Drawn(const Metafile& sheet, std::u16string_view text) {
    std::vector<DrawnText> found;
    for (const DrawnText& t : DrawnTexts(sheet))
        if (t.text == text)
            found.push_back(t);
    return found;
}

// The text drawn with its origin at (x, y) device units, or "(none)".
inline std::u16string TextAtPoint(const Metafile& sheet, int x, int y) {
    for (const DrawnText& t : DrawnTexts(sheet))
        if (t.x == x && t.y == y)
            return t.text;
    return u"(none)";
}

// The device units of a sheet position in mm at the preview's scale 10: shifted by 3 mm, or raw.
constexpr int Sh(double mm) {
    return static_cast<int>((mm - 3.0) * 10.0);
}
constexpr int Raw(double mm) {
    return static_cast<int>(mm * 10.0);
}
