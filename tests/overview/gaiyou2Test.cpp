#include "overview/gaiyou2.h"

#include <gtest/gtest.h>

#include "TestDocument.h"
#include "overview/Overview.h"

namespace {

TEST(CommitOverviewTest, ForcesTheMethodsAndFollowsTheConfirmMode) {
    RecordingMainWindowPort port;
    auto doc = StartedDocument(port);
    Overview& o = doc->overview;
    EditorState& e = doc->editor;
    o.shindanHou = 1;
    o.hitsuyouHou = 0;
    o.banHou = 1;
    o.houhou = 1;
    o.qeHou = 1;
    o.snowDepth = 1.5;
    o.z = 0.8;
    o.shindanKubun = 3;
    e.filePath = "/h/a.kzm";
    e.gaiyouConfirmPending = 1;
    CommitOverview(*doc, port);
    EXPECT_EQ(o.shindanHou, 2);
    EXPECT_EQ(o.hitsuyouHou, 2);
    EXPECT_EQ(o.banHou, 0);
    EXPECT_EQ(o.houhou, 0);
    EXPECT_EQ(o.qeHou, 0);
    EXPECT_DOUBLE_EQ(o.snowDepth, 0.0);
    EXPECT_DOUBLE_EQ(o.z, 1.0);
    EXPECT_EQ(e.modified, 0); // confirm mode
    EXPECT_EQ(e.gaiyouConfirmPending, 0);
    EXPECT_EQ(port.caption, "ソラテン [/h/a.kzm]");

    o.shindanKubun = 1;
    CommitOverview(*doc, port);
    EXPECT_EQ(e.modified, 1); // normal mode
    EXPECT_EQ(port.caption, "ヨタリム [/h/a.kzm]");
}

} // namespace
