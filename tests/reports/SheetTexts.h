// Reading a recorded report sheet back in tests: its texts, and the text drawn at a sheet position.
#pragma once

#include <algorithm>
#include <string_view>

#include "platform/Metafile.h"
#include "reports/ReportDraw.h"

inline bool HasText(const Metafile& m, std::u16string_view text) {
    const auto texts = m.Texts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

inline const Metafile::Record* TextRecord(const Metafile& m, std::u16string_view text) {
    for (const Metafile::Record& r : m.records())
        if (r.op == Metafile::Op::Text && r.text == text)
            return &r;
    return nullptr;
}

// The text drawn with its cell at (x, y) mm of a sheet recorded at scale 10; empty when none is.
inline std::u16string TextAt(const Metafile& m, double x, double y) {
    const Point at{ShiftedMMToDevice(x, 10.0), ShiftedMMToDevice(y, 10.0)};
    for (const Metafile::Record& r : m.records())
        if (r.op == Metafile::Op::Text && r.points[0] == at)
            return r.text;
    return {};
}
