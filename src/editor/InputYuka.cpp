// Roof and floor region input.
#include "editor/InputYuka.h"

#include <algorithm>
#include <cmath>

#include "editor/Dyukachange.h"
#include "model/ModelIndex.h"
#include "editor/Undo.h"
#include "model/YukaKindTable.h"
#include "platform/DialogPort.h"
#include "state/Document.h"

namespace {

double X(const Model& m, int i) {
    return OnGrid(i) ? GridX(m, i) : 0.0;
}
double Y(const Model& m, int i) {
    return OnGrid(i) ? GridY(m, i) : 0.0;
}

// Attic storage, the 最大矩形 and point loads may lie over anything.
bool OverlapFree(int kind) {
    return kind == KOYAURA || kind == SAIDAI_KUKEI || kind == DOKURITSU;
}

// A floor or balcony kind has no storey above it on the top floor.
bool FloorKind(int kind) {
    return kind < KARUI_YANE || kind > KOBETSU_NOKI;
}

// Twice the signed area of A, B, C in m², truncated toward zero to whole square metres.
long long TruncArea2(double ax, double ay, double bx, double by, double cx, double cy) {
    return static_cast<long long>(std::trunc(ax * (by - cy) + bx * (cy - ay) + cx * (ay - by)));
}

template <class Rec> void FillFromSettei(Rec& r, const YukaSetteiRec& s) {
    r.shiyou = s.shiyou, r.gaishu = s.gaishu, r.kaju = s.kaju, r.tsuika = s.tsuika;
    r.omosa = s.omosa, r.omosaValue = s.omosaValue, r.koubai = s.koubai;
}

template <class Rec> YukaHenkouRec HenkouOf(const Rec& r, int index, int shape) {
    // A dialog that closes without one of its buttons changes nothing.
    return YukaHenkouRec{index,  YUKA_HENKOU_CANCEL, shape,    r.shiyou, r.gaishu, r.omosa,
                         r.kaju, r.omosaValue,       r.koubai, r.tsuika};
}

// The change dialog over region i of a table, then its answer applied.
template <class Rec, std::size_t Cap>
void ChangeRegion(DialogPort& dialogs, Rec (&rows)[Cap], int& count, int i, int shape) {
    YukaHenkouRec h = HenkouOf(rows[i], i, shape);
    dialogs.ShowYukachange(h);
    if (h.result == YUKA_HENKOU_DELETE) {
        DeleteRecord(rows, count, i);
    } else if (h.result == YUKA_HENKOU_STORE) {
        Rec& r = rows[i];
        r.shiyou = h.shiyou, r.gaishu = h.gaishu, r.kaju = h.kaju, r.omosa = h.omosa;
        r.omosaValue = h.omosaValue, r.koubai = h.koubai, r.tsuika = h.tsuika;
    }
}

bool Asked(Prompter& q, const char* text, const char* caption) {
    return q.Ask(text, caption, PromptIcon::Question, PromptButtons::YesNo) == PromptAnswer::Yes;
}

// The questions and refusals every new region of the kind meets on the floor on screen; false: not entered.
bool TopFloorAccepts(const Document& doc, Prompter& q, int kind) {
    const EditorState& e = doc.editor;
    if (e.curFloor == doc.model.kaisuu[e.curPlan] && FloorKind(kind)) {
        q.Ask("最上階には入力出来ません。\n\n屋根に切り替えて下さい。\n", "床入力問い合わせ", PromptIcon::Question,
              PromptButtons::Ok);
        return false;
    }
    const Overview& o = doc.overview;
    if (o.shindanHou == 0 && o.hitsuyouHou == 3 && kind == KOYAURA)
        return Asked(q,
                     "一般診断（簡易耐力表）では、小屋裏入力は無視されます。\n\nそれでも入力しますか？\n\n入力する --- "
                     "はい\n\n入力しない --- いいえ\n\n",
                     "小屋裏入力問い合わせ");
    return true;
}

// Attic storage on the top floor may be copied to every floor below, down to the first full one.
template <class Rec, std::size_t Cap>
void CopyAtticDown(Document& doc, Prompter& q, Rec (&rows)[MAX_FLOORS][Cap], int (&count)[MAX_FLOORS], const Rec& rec) {
    const EditorState& e = doc.editor;
    if (rec.shiyou != KOYAURA || e.curFloor != doc.model.kaisuu[e.curPlan])
        return;
    if (!Asked(q, "下の階にも小屋裏を入力する必要があります。\n\n入力する --- はい\n\n入力しない --- いいえ\n\n",
               "下の階の小屋裏入力問い合わせ"))
        return;
    for (int f = e.curFloor - 1; f >= 0; --f)
        if (!AppendRecord(rows[f], count[f], rec))
            break;
}

} // namespace

bool TriangleFlatByIndex(int x1, int y1, int x2, int y2, int x3, int y3) {
    return (x1 == x2 && y1 == y2) || (x2 == x3 && y2 == y3) || (x1 == x3 && y1 == y3) ||
           (x3 - x2) * (y3 - y1) == (x3 - x1) * (y3 - y2);
}

bool TriangleFlatInMetres(const Model& m, int x1, int y1, int x2, int y2, int x3, int y3) {
    return (X(m, x2) - X(m, x3)) * (Y(m, y1) - Y(m, y3)) - (X(m, x1) - X(m, x3)) * (Y(m, y2) - Y(m, y3)) == 0.0;
}

bool YukaRectOverlaps(const Document& doc, int kind, int x1, int y1, int x2, int y2) {
    const Model& m = doc.model;
    const int p = doc.editor.curPlan, f = doc.editor.curFloor;
    const int minX = std::min(x1, x2), maxX = std::max(x1, x2), minY = std::min(y1, y2), maxY = std::max(y1, y2);
    if (!OverlapFree(kind))
        for (int i = 0; i < UsedCount(m.yukaRectCount[p][f], MAX_YUKA_RECT); ++i) {
            const YukaRectRec& r = m.yukaRect[p][f][i];
            if (OverlapFree(r.shiyou))
                continue;
            if (std::min(r.x1, r.x2) < maxX && minX < std::max(r.x1, r.x2) && std::min(r.y1, r.y2) < maxY &&
                minY < std::max(r.y1, r.y2))
                return true;
        }
    const int cx[4] = {minX, maxX, minX, maxX}, cy[4] = {minY, minY, maxY, maxY};
    for (int i = 0; i < UsedCount(m.yukaTriCount[p][f], MAX_YUKA_TRI); ++i) {
        const YukaTriRec& t = m.yukaTri[p][f][i];
        if (OverlapFree(t.shiyou))
            continue;
        const int tx[3] = {t.x1, t.x2, t.x3}, ty[3] = {t.y1, t.y2, t.y3};
        for (int c = 0; c < 3; ++c)
            if (minX < tx[c] && tx[c] < maxX && minY < ty[c] && ty[c] < maxY)
                return true;
        for (int c = 0; c < 4; ++c) {
            const double px = X(m, cx[c]), py = Y(m, cy[c]);
            const long long a1 = TruncArea2(px, py, X(m, t.x1), Y(m, t.y1), X(m, t.x2), Y(m, t.y2));
            const long long a2 = TruncArea2(px, py, X(m, t.x2), Y(m, t.y2), X(m, t.x3), Y(m, t.y3));
            const long long a3 = TruncArea2(px, py, X(m, t.x3), Y(m, t.y3), X(m, t.x1), Y(m, t.y1));
            if ((a1 < 0 && a2 < 0 && a3 < 0) || (a1 > 0 && a2 > 0 && a3 > 0))
                return true;
        }
    }
    return false;
}

int InputYukaRect(Document& doc, MainWindowPort& port, DialogPort& dialogs, int x1, int y1, int x2, int y2) {
    Model& m = doc.model;
    const EditorState& e = doc.editor;
    if (!OnPlan(e.curPlan) || e.curFloor < 0 || e.curFloor >= MAX_FLOORS)
        return 0;
    const int p = e.curPlan, f = e.curFloor;
    const YukaSetteiRec& s = e.yukaSettei;
    Prompter& q = dialogs.Questions();
    auto& rows = m.yukaRect[p][f];
    int& count = m.yukaRectCount[p][f];
    if (x1 == x2 || y1 == y2)
        return 0;
    // A region entered again is changed; the 最大矩形 and the other kinds are apart, so a 最大矩形 may be laid
    // over a floor region of the same extent.
    for (int i = 0; i < UsedCount(count, MAX_YUKA_RECT); ++i)
        if (SameRectangle(rows[i], x1, y1, x2, y2) && (rows[i].shiyou == SAIDAI_KUKEI) == (s.shiyou == SAIDAI_KUKEI)) {
            ChangeRegion(dialogs, rows, count, i, 0);
            return 1;
        }
    if (count >= MAX_YUKA_RECT || count < 0)
        return 0;
    const bool overlap = YukaRectOverlaps(doc, s.shiyou, x1, y1, x2, y2);
    if (s.shiyou == SAIDAI_KUKEI && !Asked(q, "最大矩形の入力ですか？\n\n", "屋根床等入力仕様の確認"))
        return 0;
    if (overlap &&
        !Asked(q, "領域が重なっています。\n\n入力する --- はい\n\n入力しない --- いいえ\n\n", "屋根床等入力エラー"))
        return 0;
    if (!TopFloorAccepts(doc, q, s.shiyou))
        return 0;
    if (std::fabs(X(m, x2) - X(m, x1)) * std::fabs(Y(m, y2) - Y(m, y1)) == 0.0)
        return 0;
    PushUndo(doc, port);
    YukaRectRec r{};
    r.x1 = x1, r.y1 = y1, r.x2 = x2, r.y2 = y2;
    FillFromSettei(r, s);
    AppendRecord(rows, count, r);
    CopyAtticDown(doc, q, m.yukaRect[p], m.yukaRectCount[p], r);
    // One 最大矩形 per floor: a second one is taken back (its undo step stays). Only the rectangle just entered can
    // be that second one; a file that holds two already keeps what the user enters next.
    const int kukei = static_cast<int>(std::count_if(rows, rows + UsedCount(count, MAX_YUKA_RECT),
                                                     [](const YukaRectRec& x) { return x.shiyou == SAIDAI_KUKEI; }));
    if (kukei > 1 && r.shiyou == SAIDAI_KUKEI) {
        q.Ask("複数の最大矩形が入力されています。\n\n最大矩形の入力は一つのみです。\n", "床入力問い合わせ",
              PromptIcon::Question, PromptButtons::Ok);
        --count;
    }
    return 1;
}

int InputYukaTri(Document& doc, MainWindowPort& port, DialogPort& dialogs, int x1, int y1, int x2, int y2, int x3,
                 int y3) {
    Model& m = doc.model;
    const EditorState& e = doc.editor;
    if (!OnPlan(e.curPlan) || e.curFloor < 0 || e.curFloor >= MAX_FLOORS)
        return 0;
    const int p = e.curPlan, f = e.curFloor;
    const YukaSetteiRec& s = e.yukaSettei;
    Prompter& q = dialogs.Questions();
    auto& rows = m.yukaTri[p][f];
    int& count = m.yukaTriCount[p][f];
    if (TriangleFlatByIndex(x1, y1, x2, y2, x3, y3))
        return 0;
    if (!TopFloorAccepts(doc, q, s.shiyou))
        return 0;
    if (s.shiyou == SAIDAI_KUKEI) {
        q.Ask("三角形では入力出来ません。\n\n矩形入力に切り替えて下さい。\n\n", "最大矩形入力問い合わせ",
              PromptIcon::Question, PromptButtons::Ok);
        return 0;
    }
    YukaTriRec t{};
    t.x1 = x1, t.y1 = y1, t.x2 = x2, t.y2 = y2, t.x3 = x3, t.y3 = y3;
    for (int i = 0; i < UsedCount(count, MAX_YUKA_TRI); ++i)
        if (SameTriangle(rows[i], t)) {
            ChangeRegion(dialogs, rows, count, i, 1);
            return 1;
        }
    if (count >= MAX_YUKA_TRI || count < 0)
        return 0;
    if (TriangleFlatInMetres(m, x1, y1, x2, y2, x3, y3))
        return 0;
    PushUndo(doc, port);
    FillFromSettei(t, s);
    AppendRecord(rows, count, t);
    CopyAtticDown(doc, q, m.yukaTri[p], m.yukaTriCount[p], t);
    return 1;
}
