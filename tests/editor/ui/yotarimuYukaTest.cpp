// The region dialogs on the real main window: input by clicks, the note, the shape radios, the change dialog's
// keys, the floor rigidity lists, and what the mask tints leave on a rendered plan.
#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include "TestHouse.h"
#include "editor/Dyukachange.h"
#include "plan/PlanView.h"
#include "editor/ui/Dyuka.h"
#include "editor/ui/Dyukachange.h"
#include "editor/ui/Dyukashiyou.h"
#include "editor/ui/yotarimu.h"
#include "platform/qt/QtCanvas.h"

#include <gtest/gtest.h>

#include "MainWindowFixture.h"

namespace {

// Fixture that feeds the sheet plain left clicks at grid points, as the roof/floor mode reads
// them.
class RegionWindowTest : public MainWindowFixture {
protected:
    // A left click on grid point (i, j) counted from the first point the view shows.
    void ClickGrid(int i, int j) {
        // One grid step in pixels: the module in metres times pixels per metre, e.g. 0.91 m at 100
        // px/m gives 91 px.
        const double step = doc->model.module * doc->editor.pixPerMetre;
        // The sheet's imageAt offset, truncated to whole steps and moved two steps on, is the grid
        // index that i = 0 stands for; the click point is then that index plus i (or j), times the
        // step.
        const int i0 = static_cast<int>(form.control<SheetView>("Sheet")->imageAt().x() / step) + 2;
        const int j0 = static_cast<int>(form.control<SheetView>("Sheet")->imageAt().y() / step) + 2;
        const QPoint at(static_cast<int>((i0 + i) * step), static_cast<int>((j0 + j) * step));
        // Only a release is sent, so the sheet must act on the release alone.
        QMouseEvent up(QEvent::MouseButtonRelease, at, form.control<SheetView>("Sheet")->mapToGlobal(at),
                       Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        // sendEvent delivers at once; Settle then runs whatever the click queued, such as the
        // prompt and the redraw.
        QCoreApplication::sendEvent(form.control<SheetView>("Sheet"), &up);
        Settle();
    }
};

TEST_F(RegionWindowTest, TwoClicksWithTheMaxRectangleAddItAndTheNoteSaysSo) {
    form.control<QRadioButton>("Ryaneyuka")->click();
    Settle();
    ASSERT_TRUE(form.tools().DyukaDlg->isVisible());
    EXPECT_EQ(form.tools().DyukaDlg->chuui->text(), QString::fromUtf8("最大矩形未入力"));
    // setCurrentIndex does not emit activated, so the signal is emitted by hand to reach the
    // dialog's handler; index 6 is the one the test expects to be 最大矩形.
    form.tools().DyukaDlg->Cshiyou->setCurrentIndex(6);
    emit form.tools().DyukaDlg->Cshiyou->activated(6);
    ClickGrid(0, 0);
    // The two clicks are opposite corners of the rectangle.
    ClickGrid(2, 3); // the question "最大矩形の入力ですか？" is answered Yes
    ASSERT_EQ(doc->model.yukaRectCount[0][0], 1);
    EXPECT_EQ(doc->model.yukaRect[0][0][0].shiyou, SAIDAI_KUKEI);
    ASSERT_EQ(prompter.asked().size(), 1u);
    EXPECT_EQ(prompter.asked()[0].caption, "屋根床等入力仕様の確認");
    EXPECT_EQ(form.tools().DyukaDlg->chuui->text(), QString::fromUtf8("最大矩形入力済"));
    // The picture is only saved for a person to look at; nothing compares it.
    form.tools().DyukaDlg->grab().save(QStringLiteral("yuka_tool_dialog.png"));
    // Another floor has none; undo takes it away on this one.
    form.control<QRadioButton>("R2kai")->click();
    EXPECT_EQ(form.tools().DyukaDlg->chuui->text(), QString::fromUtf8("最大矩形未入力"));
    form.control<QRadioButton>("R1kai")->click();
    EXPECT_EQ(form.tools().DyukaDlg->chuui->text(), QString::fromUtf8("最大矩形入力済"));
    // No Settle is needed: undo updates the note before click() returns.
    form.control<QPushButton>("Bmodoru")->click();
    EXPECT_EQ(form.tools().DyukaDlg->chuui->text(), QString::fromUtf8("最大矩形未入力"));
}

TEST_F(RegionWindowTest, TheTriangleRadioDropsAPendingPoint) {
    form.control<QRadioButton>("Ryaneyuka")->click();
    Settle();
    ClickGrid(0, 0);
    // After one click a rectangle corner is pending.
    ASSERT_EQ(doc->editor.clickState, 1);
    form.tools().DyukaDlg->Rsankaku->click();
    EXPECT_EQ(doc->editor.clickState, 0);
    // The triangle radio clears that corner, so the next click starts a new shape.
    EXPECT_EQ(doc->editor.yukaShape, 1);
    // Three clicks now make a triangle.
    for (auto [i, j] : {std::pair{0, 0}, {2, 0}, {0, 2}})
        ClickGrid(i, j);
    EXPECT_EQ(doc->model.yukaTriCount[0][0], 1);
}

// Esc is キャンセル, never 消去; 消去 deletes.
TEST_F(RegionWindowTest, TheChangeDialogsEscCancels) {
    YukaHenkouRec h{0, YUKA_HENKOU_STORE, 0, KARUI_YANE, 0, 0, 0.0, 0.0, 0.0, 0.0};
    // The single shot runs inside Run's modal loop, which is why Run can block and still be
    // driven.
    QTimer::singleShot(0, form.tools().DyukachangeDlg, [&] {
        // KARUI_YANE in the record is expected to be shown as list index 3.
        EXPECT_EQ(form.tools().DyukachangeDlg->Cshiyou->currentIndex(), 3);
        form.tools().DyukachangeDlg->grab().save(QStringLiteral("yuka_change_dialog.png"));
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(form.tools().DyukachangeDlg, &esc);
    });
    form.tools().DyukachangeDlg->Run(h);
    EXPECT_EQ(h.result, YUKA_HENKOU_CANCEL);
    // The same record goes back in; only 消去 may give a delete.
    QTimer::singleShot(0, form.tools().DyukachangeDlg, [&] { form.tools().DyukachangeDlg->Bshoukyo->click(); });
    form.tools().DyukachangeDlg->Run(h);
    EXPECT_EQ(h.result, YUKA_HENKOU_DELETE);
}

TEST_F(RegionWindowTest, TheFloorRigidityListsComeFromTheLiveLibraryOnEveryShow) {
    const std::u16string name = u"合板２４";
    // The library name is written into slot 17, which the list then labels with its index.
    std::copy(name.begin(), name.end() + 1, doc->model.yukaShiyouMei[17]);
    doc->editor.yukashiyouHiuchi = 4;
    form.ModeClick(MODE_YUKASHIYOU);
    Settle();
    TDyukashiyouDlg* d = form.tools().DyukashiyouDlg;
    ASSERT_TRUE(d->isVisible());
    ASSERT_EQ(d->Cshiyou->count(), 22);
    EXPECT_EQ(d->Cshiyou->itemText(17), QString::fromUtf8("17)合板２４"));
    // The shiyou selection is expected at index 12; the hiuchi choice of 4 is expected to be kept
    // as its index.
    EXPECT_EQ(d->Cshiyou->currentIndex(), 12);
    EXPECT_EQ(d->Chiuchi->count(), 15);
    EXPECT_EQ(d->Chiuchi->currentIndex(), 4);
    d->grab().save(QStringLiteral("yukashiyou_tool_dialog.png"));
    d->Cshiyou->setCurrentIndex(3);
    emit d->Cshiyou->activated(3);
    EXPECT_EQ(doc->editor.yukashiyouShiyou, 3);
}

// The white tints of the 最大矩形 and of 独立荷重 leave the rendered plan as it is outside the roof/floor mode.
TEST(RegionRenderTest, MaxRectangleAndPointLoadAreInvisibleOutsideTheirMode) {
    // Draws the same wall and floor rectangle into a white 400 by 300 image, with the 最大矩形 and
    // 独立荷重 rectangles added only when regions is set.
    auto render = [](int mode, bool regions) {
        auto doc = House();
        doc->editor.inputMode = mode;
        Add(*doc, 0, 0, Wall(1, 1, 5, 1));
        Add(*doc, 0, 0, Rect(1, 1, 3, 3, NIKAI_YUKA));
        if (regions) {
            Add(*doc, 0, 0, Rect(0, 0, 5, 4, SAIDAI_KUKEI));
            Add(*doc, 0, 0, Rect(2, 0, 4, 2, DOKURITSU));
        }
        QImage image(400, 300, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        QtCanvas canvas(painter);
        DrawPlan(canvas, *doc, doc->editor.curPlan, 400, 300, SheetArea{0, 0, 400, 300});
        painter.end();
        return image;
    };
    // QImage equality compares every pixel, so outside the roof/floor mode the two regions must
    // leave no trace at all.
    EXPECT_EQ(render(MODE_KABE, true), render(MODE_KABE, false));
    EXPECT_NE(render(MODE_YUKA, true), render(MODE_YUKA, false));
}

} // namespace
