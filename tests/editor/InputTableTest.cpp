#include "editor/InputTable.h"

#include <vector>

#include <gtest/gtest.h>

#include "KabeTestPort.h"
#include "TestHouse.h"

namespace {

class DoneCountingWindow : public KabeToolWindowPort {
public:
    std::vector<int> done;
    void ToolInputDone(int mode) override { done.push_back(mode); }
};

// Which modes take which inputs: a mode without an entry takes the input and does nothing.
TEST(InputTableTest, EveryModeWithAnInputFunctionAndOnlyTheRegionModesWithTriangles) {
    DoneCountingWindow window;
    ScriptedPrompter prompter;
    ScriptedDialogPort dialogs(prompter);
    const InputTable table = BindInputTable(InputPorts{window, dialogs});
    for (int mode = 0; mode < INPUT_MODE_COUNT; ++mode) {
        SCOPED_TRACE(mode);
        const bool region = mode == MODE_YUKA || mode == MODE_YUKASHIYOU;
        EXPECT_EQ(static_cast<bool>(table.byMode[mode]), mode != MODE_HARI && mode != MODE_YAGIRI);
        EXPECT_EQ(static_cast<bool>(table.triangle[mode]), region);
    }
    EXPECT_TRUE(table.lineKinds);
}

// The wall input reads the tool dialog through the window's port like every other input, and the window hears
// which mode's input is done.
TEST(InputTableTest, TheWallInputReadsTheToolDialogThroughTheWindowPort) {
    auto doc = House();
    DoneCountingWindow window;
    window.tool.shurui = KABE_ZENKAIKOU;
    window.tool.menzai1 = 7;
    ScriptedPrompter prompter;
    ScriptedDialogPort dialogs(prompter);
    const InputTable table = BindInputTable(InputPorts{window, dialogs});
    EXPECT_EQ(table.byMode[MODE_KABE](*doc, InputPoints{2, {5, 2}, {3, 3}}), 1);
    ASSERT_EQ(doc->model.kabeCount[0][0], 1);
    EXPECT_EQ(doc->model.kabe[0][0][0].shurui, KABE_ZENKAIKOU);
    EXPECT_EQ(doc->model.kabe[0][0][0].menzai1, 7);
    EXPECT_EQ(window.pushes, 1);
    EXPECT_EQ(window.done, std::vector<int>{MODE_KABE});
    EXPECT_TRUE(prompter.asked().empty());
}

} // namespace
