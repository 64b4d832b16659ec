// The page-kind table; kinds whose page is not drawn yet deliver one blank sheet.
#include "reports/PageKind.h"

#include <algorithm>

#include "state/Document.h"
#include "reports/SheetWriter.h"
#include "reports/pages/DrawChecksheet.h"
#include "reports/pages/DrawGenchi1.h"
#include "reports/pages/DrawGenchi2.h"
#include "reports/pages/DrawGenchi3.h"
#include "reports/pages/DrawHoukoku1.h"
#include "reports/pages/DrawHoukoku2.h"
#include "reports/pages/DrawHyoushi.h"
#include "reports/pages/DrawKeisan1.h"
#include "reports/pages/DrawKeisan2.h"
#include "reports/pages/DrawKeisan3.h"
#include "reports/pages/DrawKeisan4.h"
#include "reports/pages/DrawKeisan5.h"

namespace {

// One Begin/End pair gives a single empty sheet, and returning 0 tells the preview that nothing
// follows, so such a kind's count never grows past one.
template <PageKind K> int BlankSheet(const Document& doc, int, ReportTarget& target, double scale, int page) {
    SheetWriter w(doc, target, K, scale, page);
    w.Begin();
    w.End(false);
    return 0;
}

} // namespace

int PrintedPlan(int plan) {
    // Any plan outside 0..PLAN_COUNT − 1, a negative one included, maps to plan 0.
    return plan >= 0 && plan < PLAN_COUNT ? plan : 0;
}

int DrawHoumon(const Document& doc, int plan, ReportTarget& target, double scale, int page) {
    // A white sheet per storey of the plan, each over the last: one blank sheet is left.
    const int storeys = doc.model.kaisuu[plan] + 1;
    SheetWriter w(doc, target, PAGE_HOUMON, scale, page);
    // std::max keeps at least one sheet even when kaisuu[plan] is −1 or less.
    for (int s = 0; s < std::max(storeys, 1); ++s) {
        w.Begin();
        w.End(false);
    }
    // Always 0, so the preview never learns a second sheet of this kind.
    return 0;
}

// Rows must follow the PageKind order because a kind is used as an index here; PAGE_KEISAN3 after
// PAGE_KEISAN5 matches the enum.
const PageKindRec PAGE_KIND_TABLE[PAGE_KINDS] = {
    {PAGE_HOUKOKU1, "DrawHoukoku1", u"報告書 第１面", u"報告書（第１面）　　", false, DrawHoukoku1},
    {PAGE_HOUKOKU2, "DrawHoukoku2", u"報告書 第２面", u"報告書（第２面）　", false, DrawHoukoku2},
    {PAGE_GENCHI1, "DrawGenchi1", u"現地調査表 No.1", u"現地調査表 No.1", false, DrawGenchi1},
    {PAGE_GENCHI2, "DrawGenchi2", u"No.2", u"現地調査表 No.2", false, DrawGenchi2},
    {PAGE_GENCHI3, "DrawGenchi3", u"No.3", u"現地調査表 No.3", false, DrawGenchi3},
    {PAGE_HYOUSHI, "DrawHyoushi", u"計算書表紙", u"計算書表紙", false, DrawHyoushi},
    {PAGE_KEISAN1, "DrawKeisan1", u"ﾌﾟﾗﾝﾆﾝｸﾞシート", u"プランニングシート", true, DrawKeisan1},
    {PAGE_KEISAN2, "DrawKeisan2", u"必要耐力", u"必要耐力", true, DrawKeisan2},
    {PAGE_KEISAN4, "DrawKeisan4", u"壁の強さ", u"壁の強さ", true, DrawKeisan4},
    {PAGE_KEISAN5, "DrawKeisan5", u"偏心率", u"偏心率", true, DrawKeisan5},
    {PAGE_KEISAN3, "DrawKeisan3", u"低減係数・上部構造評点", u"低減係数・上部構造評点", false, DrawKeisan3},
    {PAGE_CHECKSHEET, "DrawChecksheet", u"チェックシート", u"チェックシート", false, DrawChecksheet},
    {PAGE_HOUMON, "DrawHoumon", u"訪問相談資料", u"訪問相談資料作成データ", true, DrawHoumon},
};

PageRenderers TablePageRenderers() {
    PageRenderers r{};
    // Slot k takes the renderer of row k, which is that kind's only while row k holds kind k.
    for (int k = 0; k < PAGE_KINDS; ++k)
        r[k] = PAGE_KIND_TABLE[k].draw;
    return r;
}
