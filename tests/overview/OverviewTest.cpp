#include "model/NewDocument.h"
#include "state/Overview.h"

#include <gtest/gtest.h>

#include "platform/Text.h"
#include "state/Document.h"

namespace {

// The record's values at program start: those the survey form names, every other text empty and number 0.
TEST(OverviewTest, ProgramStartValues) {
    auto doc = NewDocument();
    const Overview& o = doc->overview;
    EXPECT_EQ(o.kosu, 1);
    EXPECT_EQ(TextView(o.chousaHouhou), u"目視による");
    EXPECT_EQ(TextView(o.chousaNen), u"6"); // 令和, no year yet
    EXPECT_EQ(o.jiban, 1);
    EXPECT_EQ(o.kisoKeishiki, 1);
    EXPECT_EQ(o.kisoShu, 2);
    EXPECT_EQ(o.yukaZai, 1);
    EXPECT_EQ(o.setsugouShurui[2], 1);
    EXPECT_EQ(o.sujikaiMokushi, 2);
    EXPECT_EQ(o.sujikaiKeisan, 2);
    EXPECT_EQ(o.sujikaiZumenShinrai, 3);
    EXPECT_EQ(o.sujikaiSecchi, 4);
    EXPECT_EQ(o.teiHyouji, 1);
    EXPECT_DOUBLE_EQ(o.dK, 1.0);
    EXPECT_EQ(TextView(o.shokenSonota), u"");
    EXPECT_EQ(o.naiheki[4].fumei, 0);
    EXPECT_DOUBLE_EQ(doc->model.yukaUnitWeight[2][2], 1500.0);
    EXPECT_DOUBLE_EQ(doc->model.naihekiUnitWeight[0], 350.0);
}

} // namespace
