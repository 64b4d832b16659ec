/*
 * Checks the deterioration dialog built over a new document's overview: on each showing it reads
 * the stored existence and deterioration points into its boxes, sums and factor. The test fills
 * the existence points, shows the dialog and checks its title, size, captions and box states. It
 * then changes two deterioration points, repaints, saves a screenshot and checks the new factor.
 * Finally it zeroes every point and reopens the dialog modally, so the second showing must read
 * them again.
 */
#include "model/NewDocument.h"
#include "overview/ui/Drekkado.h"

#include <QCoreApplication>
#include <QDir>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <iterator>

#include <gtest/gtest.h>

#include "state/Document.h"

namespace {

// These points sum to 19, the total the sums and factors below are checked against.
const int RESET_POINTS[REKKA_KOUMOKU_COUNT] = {2, 2, 2, 4, 0, 0, 0, 0, 2, 2, 2, 1, 2};

TEST(DrekkadoDlgTest, ShowsTheCommittedPointsWhenShown) {
    auto doc = NewDocument();
    Overview& o = doc->overview;
    std::copy(std::begin(RESET_POINTS), std::end(RESET_POINTS), std::begin(o.sonzaiTensuu));
    TDrekkadoDlg view(o);
    view.show();
    EXPECT_EQ(view.windowTitle(), QString::fromUtf8("劣化度の確認"));
    EXPECT_EQ(view.size(), QSize(646, 612));
    EXPECT_TRUE(view.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(view.rssum->text(), QStringLiteral(" 19"));
    EXPECT_EQ(view.rrsum->text(), QStringLiteral("  0"));
    EXPECT_EQ(view.rekkakeisu->text(), QStringLiteral(" 1.00"));
    // Items 4 to 7 have 0 stored points yet show captions 2, 1, 1, 1, so a caption does not come
    // from the stored value.
    const char* captions[] = {"2", "2", "2", "4", "2", "1", "1", "1", "2", "2", "2", "1", "2"};
    for (int k = 0; k < REKKA_KOUMOKU_COUNT; ++k) {
        EXPECT_FALSE(view.rs[k]->isEnabled()) << k;
        EXPECT_EQ(view.rs[k]->text(), QString::fromUtf8(captions[k])) << k;
        EXPECT_EQ(view.rr[k]->text(), QString::fromUtf8(captions[k])) << k;
        EXPECT_EQ(view.rs[k]->isChecked(), RESET_POINTS[k] != 0) << k;
        EXPECT_EQ(view.rr[k]->isVisible(), RESET_POINTS[k] != 0) << k; // no deterioration box for a missing part
        EXPECT_FALSE(view.rr[k]->isChecked()) << k;
    }
    EXPECT_EQ(view.findChild<QObject*>(QStringLiteral("rs13")), view.rs[12]);

    // A screenshot to look at: the table, the sums, the factor and the pink note.
    o.rekkaTensuu[0] = 2;
    o.rekkaTensuu[3] = 4;
    // FormPaint reads the points again without a new showing: 2 + 4 = 6 deterioration points
    // against 19.
    view.FormPaint();
    QCoreApplication::processEvents();
    QDir().mkpath(QStringLiteral("screens"));
    EXPECT_TRUE(view.grab().save(QStringLiteral("screens/Drekkado.png")));
    EXPECT_TRUE(view.rr[3]->isChecked());
    EXPECT_EQ(view.rekkakeisu->text(), QStringLiteral(" 0.70")); // 1 - 6/19 = 0.68…, raised to 0.70

    // OK only closes it; the next showing reads the points again.
    QTimer::singleShot(0, &view, [&view] { view.findChild<QPushButton*>(QStringLiteral("OKBtn"))->click(); });
    // The queued click fires only inside exec's event loop, so these zeroes are what that showing
    // reads.
    std::fill(std::begin(o.sonzaiTensuu), std::end(o.sonzaiTensuu), 0);
    std::fill(std::begin(o.rekkaTensuu), std::end(o.rekkaTensuu), 0);
    view.hide();
    EXPECT_EQ(view.exec(), QDialog::Accepted);
    EXPECT_EQ(view.rssum->text(), QStringLiteral("  0"));
    EXPECT_EQ(view.rekkakeisu->text(), QStringLiteral("-.--"));
    EXPECT_FALSE(view.rr[0]->isVisible());
}

} // namespace
