// The sampler sheet of every report primitive, as recorded at the preview's scale.
#include <gtest/gtest.h>

#include <algorithm>

#include "Golden.h"
#include "TestDocument.h"
#include "reports/SheetWriter.h"
#include "reports/pages/DrawSampler.h"

namespace {

TEST(ReportSamplerTest, OneSheetOfEveryPrimitive) {
    auto doc = StartedDocument();
    PreviewTarget preview;
    EXPECT_EQ(DrawSampler(*doc, preview, 10.0, 1), 0);
    const Metafile& sheet = preview.sheet();
    // The mask fill and the XOR line lie inside one image area.
    const auto& r = sheet.records();
    auto at = [&r](Metafile::Op op) {
        return std::find_if(r.begin(), r.end(), [op](const Metafile::Record& x) { return x.op == op; }) - r.begin();
    };
    auto withMode = [&r](PenMode mode) {
        return std::find_if(r.begin(), r.end(), [mode](const Metafile::Record& x) { return x.pen.mode == mode; }) -
               r.begin();
    };
    EXPECT_LT(at(Metafile::Op::ImageArea), withMode(PenMode::Mask));
    EXPECT_LT(withMode(PenMode::Xor), at(Metafile::Op::EndImageArea));
    EXPECT_TRUE(MatchesGolden("DrawSampler", "sampler", sheet.Dump()));
}

} // namespace
