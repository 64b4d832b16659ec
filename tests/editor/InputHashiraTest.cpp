#include "editor/InputHashira.h"

#include <cstring>
#include <vector>

#include "TestHouse.h"
#include "platform/DialogPort.h"

#include <gtest/gtest.h>

namespace {

// Every attribute set apart from the defaults, so that a field copied from the wrong place shows.
constexpr HashiraControlsRec TOOL{HASHIRA_KUDA, 2, 1, 2, 3, 4, REKKA_BUBUN};

class InputHashiraTest : public ::testing::Test {
protected:
    std::unique_ptr<Document> doc = House();
    Model& m = doc->model;
    EditorState& e = doc->editor;
    RecordingMainWindowPort port;
    ScriptedPrompter prompter;
    ScriptedDialogPort dialogs{prompter};
    std::vector<HashiraHenkouRec> shown; // what each opening of the change dialog showed

    // Empty floors for the next case (a new document each time takes long: the model is large).
    void Fresh() {
        for (int f = 0; f < MAX_FLOORS; ++f)
            m.hashiraCount[0][f] = m.kabeCount[0][f] = 0;
        shown.clear();
    }
    // The user of the change dialog ends it with mode, after changing what change does.
    void Answer(int mode, void (*change)(HashiraHenkouRec&) = nullptr) {
        dialogs.hashiraChange = [this, mode, change](HashiraHenkouRec& h) {
            shown.push_back(h);
            if (change)
                change(h);
            h.mode = mode;
        };
    }
    int Input(int floor, int x, int y, HashiraControlsRec tool = TOOL) {
        e.curFloor = floor;
        return InputHashira(*doc, port, dialogs, tool, x, y);
    }
    // The undo steps taken since the ring was at position from.
    int PushesSince(int from) const { return (m.undoPos - from + UNDO_DEPTH) % UNDO_DEPTH; }
    int Count(int floor) const { return m.hashiraCount[0][floor]; }
    const HashiraRec& At(int floor, int i) const { return m.hashira[0][floor][i]; }
};

void ExpectAttributes(const HashiraRec& h, const HashiraControlsRec& c) {
    EXPECT_EQ(h.kanamono, c.kanamono);
    EXPECT_EQ(h.desumi, c.desumi);
    EXPECT_EQ(h.zaishu, c.zaishu);
    EXPECT_EQ(h.danmenX, c.danmenX);
    EXPECT_EQ(h.danmenY, c.danmenY);
    EXPECT_EQ(h.rekka, c.rekka);
}

// A new column on each floor with each kind: the kind it is stored with and the partner it gets.
TEST_F(InputHashiraTest, ANewColumnTakesItsKindAndItsPartner) {
    const struct {
        int kind, floor;
        int stored;  // kind of the new column
        int partner; // floor of its partner, -1 none
    } cases[] = {
        {HASHIRA_KUDA, 0, HASHIRA_KUDA, -1},          {HASHIRA_TOOSHI_12, 0, HASHIRA_TOOSHI_12, 1},
        {HASHIRA_TOOSHI_12, 1, HASHIRA_TOOSHI_12, 0}, {HASHIRA_TOOSHI_12, 2, HASHIRA_KUDA, -1}, // nothing above ３階
        {HASHIRA_TOOSHI_23, 0, HASHIRA_KUDA, -1}, // nothing of ３階 reaches １階
        {HASHIRA_TOOSHI_23, 1, HASHIRA_TOOSHI_23, 2}, {HASHIRA_TOOSHI_23, 2, HASHIRA_TOOSHI_23, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " on floor " << c.floor);
        Fresh();
        const int from = m.undoPos;
        HashiraControlsRec tool = TOOL;
        tool.shurui = c.kind;
        EXPECT_EQ(Input(c.floor, 5, 7, tool), 1);
        EXPECT_EQ(PushesSince(from), 1);
        for (int f = 0; f < MAX_FLOORS; ++f)
            ASSERT_EQ(Count(f), f == c.floor || f == c.partner ? 1 : 0) << "floor " << f;
        for (int f : {c.floor, c.partner}) {
            if (f < 0)
                continue;
            EXPECT_EQ(At(f, 0).x, 5);
            EXPECT_EQ(At(f, 0).y, 7);
            EXPECT_EQ(At(f, 0).shurui, c.stored);
            ExpectAttributes(At(f, 0), TOOL);
        }
    }
}

// A column already on the partner floor becomes the other half, keeps its own attributes, and none is added.
TEST_F(InputHashiraTest, AThroughColumnOverAColumnTurnsItIntoItsOtherHalf) {
    Add(*doc, 0, 0, Column(9, 9));
    Add(*doc, 0, 0, Column(5, 7, HASHIRA_TOOSHI_23, 1, 2));
    HashiraControlsRec tool = TOOL;
    tool.shurui = HASHIRA_TOOSHI_12;
    EXPECT_EQ(Input(1, 5, 7, tool), 1);
    ASSERT_EQ(Count(0), 2);
    EXPECT_EQ(At(0, 1).shurui, HASHIRA_TOOSHI_12);
    EXPECT_EQ(At(0, 1).kanamono, 1);
    EXPECT_EQ(At(0, 1).desumi, 2);
    EXPECT_EQ(At(0, 0).shurui, HASHIRA_KUDA);
    EXPECT_EQ(At(1, 0).shurui, HASHIRA_TOOSHI_12);
}

// The capacity: the 301st column of a floor is refused silently; a through column whose partner floor is full stays
// a 管柱 without a partner, unless its other half stands there already.
TEST_F(InputHashiraTest, FullFloorsRefuse) {
    for (int i = 0; i < MAX_HASHIRA; ++i)
        Add(*doc, 0, 0, Column(i % 20, i / 20));
    int from = m.undoPos;
    EXPECT_EQ(Input(0, 100, 100), 0);
    EXPECT_EQ(Count(0), MAX_HASHIRA);
    EXPECT_EQ(PushesSince(from), 0);

    HashiraControlsRec tool = TOOL;
    tool.shurui = HASHIRA_TOOSHI_12;
    from = m.undoPos;
    EXPECT_EQ(Input(1, 100, 100, tool), 0);
    EXPECT_EQ(PushesSince(from), 1);
    EXPECT_EQ(Count(0), MAX_HASHIRA);
    ASSERT_EQ(Count(1), 1);
    EXPECT_EQ(At(1, 0).shurui, HASHIRA_KUDA);

    EXPECT_EQ(Input(1, 3, 2, tool), 1); // column 43 of １階 stands there
    EXPECT_EQ(Count(0), MAX_HASHIRA);
    EXPECT_EQ(At(0, 43).shurui, HASHIRA_TOOSHI_12);
    EXPECT_EQ(At(1, 1).shurui, HASHIRA_TOOSHI_12);
    EXPECT_TRUE(prompter.asked().empty());
}

// A group with no radio selected keeps the last choice; the deterioration starts at なし.
TEST_F(InputHashiraTest, AnUnselectedGroupKeepsTheLastChoice) {
    const HashiraControlsRec none{HASHIRA_KUDA, -1, -1, -1, -1, -1, -1};
    Input(0, 1, 1, none);
    EXPECT_EQ(At(0, 0).rekka, REKKA_NASHI);
    EXPECT_EQ(At(0, 0).zaishu, 0);
    Input(0, 2, 1, TOOL);
    Input(0, 3, 1, none);
    ExpectAttributes(At(0, 2), TOOL);
}

// The change dialog shows the column; 設定 writes its attributes but not its kind, 消去 deletes it and leaves its
// other half a 管柱; キャンセル, or a dialog closed with no answer, changes nothing and takes no undo step.
TEST_F(InputHashiraTest, TheChangeDialogActsOnItsAnswer) {
    const struct {
        int mode;
        int pushes;
    } cases[] = {
        {HASHIRA_HENKOU_CANCEL, 0},
        {0, 0},
        {HASHIRA_HENKOU_SETTEI, 1},
        {HASHIRA_HENKOU_SHOUKYO, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode);
        Fresh();
        HashiraRec through = Column(5, 7, HASHIRA_TOOSHI_12, 1, 2);
        through.zaishu = 1, through.danmenX = 2, through.danmenY = 3, through.rekka = REKKA_ARI;
        Add(*doc, 0, 1, Column(1, 1));
        Add(*doc, 0, 1, through);
        Add(*doc, 0, 1, Column(8, 8));
        Add(*doc, 0, 0, through);
        Add(*doc, 0, 0, through); // a second one at the point, as a file may hold
        e.hashiraHenkou.kaishu = 1;
        const auto before = std::make_unique<Model>(m); // about 10 MiB: not on the stack
        const int from = m.undoPos;
        Answer(c.mode, [](HashiraHenkouRec& h) {
            h.kanamono = 2;
            h.rekka = REKKA_NASHI;
        });

        EXPECT_EQ(Input(1, 5, 7), 1);
        ASSERT_EQ(shown.size(), 1u);
        const HashiraHenkouRec& h = shown[0];
        EXPECT_EQ(h.mode, 0);
        EXPECT_EQ(h.kaishu, 1); // kept from the last opening
        EXPECT_EQ(std::vector<int>({h.kanamono, h.desumi, h.zaishu, h.danmenX, h.danmenY, h.rekka}),
                  std::vector<int>({1, 2, 1, 2, 3, REKKA_ARI}));
        EXPECT_EQ(PushesSince(from), c.pushes);

        auto same = [&](int floor, int i, int j) {
            return std::memcmp(&At(floor, i), &before->hashira[0][floor][j], sizeof(HashiraRec)) == 0;
        };
        if (c.mode == HASHIRA_HENKOU_SETTEI) {
            HashiraRec changed = through;
            changed.kanamono = 2, changed.rekka = REKKA_NASHI;
            EXPECT_EQ(std::memcmp(&At(1, 1), &changed, sizeof changed), 0);
            EXPECT_TRUE(same(0, 0, 0)); // its other half keeps its own
        } else if (c.mode == HASHIRA_HENKOU_SHOUKYO) {
            ASSERT_EQ(Count(1), 2);
            EXPECT_TRUE(same(1, 0, 0));
            EXPECT_TRUE(same(1, 1, 2));
            ASSERT_EQ(Count(0), 2);
            EXPECT_EQ(At(0, 0).shurui, HASHIRA_KUDA);
            EXPECT_EQ(At(0, 1).shurui, HASHIRA_KUDA);
            EXPECT_EQ(At(0, 0).kanamono, 1);
        } else {
            for (int f = 0; f < 2; ++f)
                for (int i = 0; i < Count(f); ++i)
                    EXPECT_TRUE(same(f, i, i)) << f << " " << i;
        }
        EXPECT_EQ(Count(1), before->hashiraCount[0][1] - (c.mode == HASHIRA_HENKOU_SHOUKYO ? 1 : 0));
        EXPECT_EQ(Count(0), 2);
    }
}

// The caution of the change dialog: set by a wall ending at the column that loses its strength with it.
TEST_F(InputHashiraTest, TheCautionFollowsTheWallsEndingThere) {
    struct Settings {
        int shindanHou, houhou, qeHou;
    };
    const Settings forced{2, 0, 0}; // what the overview's OK leaves
    const Settings kept{0, 1, 0};   // the one combination under which an opening wall keeps its strength
    const struct {
        int kind;
        Settings settings;
        int x1, y1, x2, y2;
        int mode;
    } cases[] = {
        {KABE_MUKAIKOU, forced, 5, 7, 8, 7, 1}, {KABE_MUKAIKOU, kept, 2, 7, 5, 7, 1}, // the second end
        {KABE_MUKAIKOU, forced, 2, 7, 8, 7, 0},                                       // passing by, not ending there
        {KABE_MADO, forced, 5, 7, 5, 9, 1},     {KABE_TO, forced, 5, 7, 5, 9, 1},
        {KABE_MADO, kept, 5, 7, 5, 9, 0},       {KABE_TO, {0, 1, 1}, 5, 7, 5, 9, 1},
        {KABE_MADO, {1, 1, 0}, 5, 7, 5, 9, 1},  {KABE_ZENKAIKOU, forced, 5, 7, 5, 9, 0},
    };
    Answer(HASHIRA_HENKOU_CANCEL);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " from " << c.x1 << "," << c.y1);
        Fresh();
        doc->overview.shindanHou = c.settings.shindanHou;
        doc->overview.houhou = c.settings.houhou;
        doc->overview.qeHou = c.settings.qeHou;
        Add(*doc, 0, 1, Column(5, 7));
        KabeRec wall = Wall(c.x1, c.y1, c.x2, c.y2);
        wall.shurui = c.kind;
        Add(*doc, 0, 1, wall);
        Add(*doc, 0, 0, Wall(5, 7, 8, 7)); // another floor's wall counts for nothing
        Input(1, 5, 7);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].mode, c.mode);
    }
}

// 設定 takes what the user changed; a stored value no control could show stays as it is.
TEST_F(InputHashiraTest, SetteiKeepsWhatNoControlShowed) {
    HashiraHenkouRec h{0, 3, -1, 1, 6, 7, REKKA_BUBUN, 1};
    const HashiraControlsRec shown{-1, -1, -1, 1, -1, -1, REKKA_BUBUN};
    HashiraControlsRec now = shown;
    now.zaishu = 2;
    now.rekka = REKKA_ARI;
    HashiraChangeSettei(h, shown, now);
    EXPECT_EQ(h.mode, HASHIRA_HENKOU_SETTEI);
    EXPECT_EQ(std::vector<int>({h.kanamono, h.desumi, h.zaishu, h.danmenX, h.danmenY, h.rekka, h.kaishu}),
              std::vector<int>({3, -1, 2, 6, 7, REKKA_ARI, 1}));
}

} // namespace
