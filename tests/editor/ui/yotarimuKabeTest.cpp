// Walls on the real main window: two clicks between columns in mode 壁, 消去 from a right click, and 戻る.
#include "editor/ui/yotarimu.h"

#include <QPushButton>
#include <QTimer>

#include "MainWindowFixture.h"
#include "TestHouse.h"
#include "editor/ui/Dkabe.h"
#include "editor/ui/DkabeChange2.h"
#include "platform/qt/FormBuilder.h"

namespace {

// The scripted file choosers and questions, with the window's own wall change dialog.
class WindowDialogs : public ScriptedDialogPort {
public:
    using ScriptedDialogPort::ScriptedDialogPort;
    TyotarimuForm* form = nullptr;
    void ShowKabeChange(Document& doc) override { form->TyotarimuForm::ShowKabeChange(doc); }
};

class WallWindowTest : public MainWindowFixtureOf<WindowDialogs> {
protected:
    QPoint Node(int i, int j) const {
        const double ppm = doc->editor.pixPerMetre;
        return QPoint(static_cast<int>(doc->model.toorishinX[i] * ppm),
                      static_cast<int>(doc->model.toorishinY[j] * ppm));
    }
};

TEST_F(WallWindowTest, TwoClicksAddAWallAndDeleteTakesItAway) {
    const double step = doc->model.module * doc->editor.pixPerMetre;
    const int i = static_cast<int>(form.control<SheetView>("Sheet")->imageAt().x() / step) + 2;
    const int j = static_cast<int>(form.control<SheetView>("Sheet")->imageAt().y() / step) + 2;
    Add(*doc, 0, 0, Column(i, j));
    Add(*doc, 0, 0, Column(i + 2, j));
    form.control<QRadioButton>("Rkabe")->click();
    Settle();
    ASSERT_EQ(doc->editor.inputMode, MODE_KABE);
    EXPECT_TRUE(form.tools().DkabeDlg->isVisible());
    EXPECT_FALSE(form.control<QPushButton>("Bmodoru")->isEnabled());

    Send(QEvent::MouseButtonRelease, Node(i, j), Qt::LeftButton);
    Send(QEvent::MouseButtonRelease, Node(i + 2, j), Qt::LeftButton);
    EXPECT_TRUE(prompter.asked().empty());
    ASSERT_EQ(doc->model.kabeCount[0][0], 1);
    const KabeRec& w = doc->model.kabe[0][0][0];
    EXPECT_EQ(std::tie(w.x1, w.y1, w.x2, w.y2), std::make_tuple(i, j, i + 2, j));
    EXPECT_EQ(doc->model.undoPos, 1); // one undo step
    EXPECT_EQ(doc->editor.modified, 1);
    EXPECT_TRUE(form.control<QPushButton>("Buwagaki")->isEnabled());
    EXPECT_TRUE(form.control<QPushButton>("Bmodoru")->isEnabled());

    // A right click on the wall opens the change dialog; 消去 removes the wall.
    const QPoint onWall = (Node(i, j) + Node(i + 2, j)) / 2 + QPoint(0, 3);
    Send(QEvent::MouseMove, onWall, Qt::NoButton); // the first move after a commit only clears its repaint
    Send(QEvent::MouseMove, onWall + QPoint(1, 0), Qt::NoButton);
    ASSERT_EQ(doc->editor.hoverState, HOVER_FIRST);
    QTimer::singleShot(0, form.tools().DkabeChange2Dlg, [this] {
        EXPECT_TRUE(form.tools().DkabeChange2Dlg->isVisible());
        Control<QPushButton>(form.tools().DkabeChange2Dlg, "Bshoukyo")->click();
    });
    Send(QEvent::MouseButtonRelease, onWall, Qt::RightButton);
    EXPECT_EQ(doc->model.kabeCount[0][0], 0);

    form.control<QPushButton>("Bmodoru")->click();
    Settle();
    ASSERT_EQ(doc->model.kabeCount[0][0], 1);
    EXPECT_EQ(doc->model.kabe[0][0][0].x2, i + 2);
}

} // namespace
