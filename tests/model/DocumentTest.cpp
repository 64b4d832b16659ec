#include "model/NewDocument.h"
#include "state/Document.h"

#include <cstring>

#include <gtest/gtest.h>

#include "model/ClearResults.h"

namespace {

// Every byte of the model numbered by its position, so that a byte copied from the wrong place or not at all shows.
void Number(Model& m, unsigned char salt) {
    auto* bytes = reinterpret_cast<unsigned char*>(&m);
    for (std::size_t i = 0; i < sizeof(Model); ++i)
        bytes[i] = static_cast<unsigned char>(i * 7 + salt);
}

bool InUndoRecords(const Model& m, std::size_t at) {
    bool in = false;
    const auto* base = reinterpret_cast<const unsigned char*>(&m);
    ForEachKind(m, [&](auto k) {
        const auto* first = reinterpret_cast<const unsigned char*>(&k.table[PLAN_COUNT]);
        const std::size_t begin = static_cast<std::size_t>(first - base);
        in = in || (at >= begin && at < begin + sizeof k.table[0] * (PLAN_SLOTS - PLAN_COUNT));
    });
    return in;
}

// A load's copy takes every byte of the model but the undo ring's records, which keep what the target held, and
// every other part of what a file can set.
TEST(DocumentTest, TheLoadCopyTakesAllButTheUndoRingsRecords) {
    auto from = NewDocument(), to = NewDocument();
    Number(from->model, 1);
    Number(to->model, 2);
    from->editor.filePath = "/home/u/a.kzm";
    from->editor.curPlan = 2;
    from->overview.snowDepth = 1.5;
    from->pages.curPage[3] = 4;
    to->pages.curPage[3] = 1;

    CopyForLoad(*to, *from);
    const auto* got = reinterpret_cast<const unsigned char*>(&to->model);
    const auto* source = reinterpret_cast<const unsigned char*>(&from->model);
    std::size_t copied = 0, kept = 0, wrong = 0;
    for (std::size_t i = 0; i < sizeof(Model); ++i) {
        const bool undo = InUndoRecords(to->model, i);
        const unsigned char want = undo ? static_cast<unsigned char>(i * 7 + 2) : source[i];
        (undo ? kept : copied) += 1;
        wrong += got[i] != want;
    }
    EXPECT_EQ(wrong, 0u);
    EXPECT_GT(kept, sizeof(Model) / 2); // the ring is most of the model
    EXPECT_GT(copied, 0u);
    EXPECT_EQ(to->editor.filePath, "/home/u/a.kzm");
    EXPECT_EQ(to->editor.curPlan, 2);
    EXPECT_EQ(to->overview.snowDepth, 1.5);
    EXPECT_EQ(to->pages.curPage[3], 4);
}

// Clearing gives zero results whether the pages were written or never touched, and leaves what lies beside them.
TEST(DocumentTest, ClearedResultsAreZeroAndTheModelStays) {
    auto doc = NewDocument();
    doc->strength.qr[0][0] = 12.5;
    doc->strength.kabeTanbu[2][2][199][199][3] = 7;
    doc->eval.hashiraKeisanSnow[2][2][MAX_HASHIRA - 1].lSnow = 3.0;
    doc->eval.edQu[0][0][0][0] = 1.0;
    doc->grid.desumiMap[1][1][5][5] = -17;
    doc->editor.curFloor = 2;
    doc->model.kabeCount[0][0] = 3;
    ClearResults(*doc);
    EXPECT_EQ(doc->strength.qr[0][0], 0.0);
    EXPECT_EQ(doc->strength.kabeTanbu[2][2][199][199][3], 0);
    EXPECT_EQ(doc->eval.hashiraKeisanSnow[2][2][MAX_HASHIRA - 1].lSnow, 0.0);
    EXPECT_EQ(doc->eval.edQu[0][0][0][0], 0.0);
    EXPECT_EQ(doc->grid.desumiMap[1][1][5][5], 0);
    EXPECT_EQ(doc->editor.curFloor, 2);
    EXPECT_EQ(doc->model.kabeCount[0][0], 3);
}

} // namespace
