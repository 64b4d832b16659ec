// Grid check, used extents, names and first main lines.
#include "grid/Toorishin.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "state/EditorState.h"
#include "state/GridState.h"
#include "state/Model.h"

namespace {

enum Range { MIN_X = 0, MAX_X = 1, MIN_Y = 2, MAX_Y = 3 };

// The module the reset spaces the lines at; a module that could not give a strictly increasing grid falls back to
// the spacing the message names.
double ResetSpacing(const Model& m) {
    return std::isfinite(m.module) && m.module > 0.0 ? m.module : 0.91;
}

void ClearRange(int (&r)[4]) {
    r[MIN_X] = GRID_LINES - 1;
    r[MAX_X] = 0;
    r[MIN_Y] = GRID_LINES - 1;
    r[MAX_Y] = 0;
}

void Widen(int (&r)[4], int x, int y) {
    r[MIN_X] = std::min(r[MIN_X], x);
    r[MAX_X] = std::max(r[MAX_X], x);
    r[MIN_Y] = std::min(r[MIN_Y], y);
    r[MAX_Y] = std::max(r[MAX_Y], y);
}

template <class Rec, int Cap> int Count(const Rec (&)[Cap], int count) {
    return count < 0 ? 0 : std::min(count, Cap);
}

// Lines i and i + 1 are broken when not strictly increasing (a position that is no finite number counts as
// broken too); a small gap when 0.1 m apart or less.
void CheckLines(const double (&pos)[GRID_LINES], int gapKind, ToorishinCheck& found, bool& broken) {
    for (int i = 0; i + 1 < GRID_LINES; ++i) {
        if (!std::isfinite(pos[i]) || !std::isfinite(pos[i + 1]) || !(pos[i] < pos[i + 1]))
            broken = true;
        else if (pos[i + 1] - 0.1 <= pos[i])
            found = {gapKind, i};
    }
}

void SetName(char16_t (&name)[TOORISHIN_NAME_LEN], const char* ascii) {
    int i = 0;
    for (; ascii[i] != '\0' && i < TOORISHIN_NAME_LEN - 1; ++i)
        name[i] = static_cast<char16_t>(ascii[i]);
    for (; i < TOORISHIN_NAME_LEN; ++i)
        name[i] = u'\0';
}

std::string NameText(const char16_t (&name)[TOORISHIN_NAME_LEN]) {
    std::string s;
    for (int i = 0; i < TOORISHIN_NAME_LEN && name[i] != u'\0'; ++i)
        s += static_cast<char>(name[i]); // names are ASCII
    return s;
}

// One direction of the names: main lines "X%2i", sub lines "X%2i-%1i" after a main line and "XX-%1i" before the
// first one. from/to/step walk the lines in numbering order.
void NameLines(const int (&kind)[GRID_LINES], char16_t (&names)[GRID_LINES][TOORISHIN_NAME_LEN], char axis, int offset,
               int from, int to, int step) {
    int main = -1;
    int sub = 0;
    char buf[32];
    for (int i = from;; i += step) {
        if (kind[i] == TOORISHIN_MAIN) {
            ++main;
            sub = 0;
            std::snprintf(buf, sizeof buf, "%c%2i", axis, main + offset);
            SetName(names[i], buf);
        } else if (kind[i] == TOORISHIN_SUB_DIMENSION || kind[i] == TOORISHIN_SUB) {
            ++sub;
            if (main == -1)
                std::snprintf(buf, sizeof buf, "%c%c-%1i", axis, axis, sub);
            else
                std::snprintf(buf, sizeof buf, "%c%2i-%1i", axis, main + offset, sub);
            SetName(names[i], buf);
        }
        if (i == to)
            break;
    }
}

} // namespace

ToorishinCheck CheckToorishin(const Model& m) {
    ToorishinCheck found{TOORISHIN_OK, 0};
    bool broken = false;
    CheckLines(m.toorishinX, TOORISHIN_GAP_X, found, broken);
    CheckLines(m.toorishinY, TOORISHIN_GAP_Y, found, broken);
    if (broken)
        return {TOORISHIN_BROKEN, 0};
    return found;
}

ToorishinCheck RepairToorishin(Model& m) {
    const ToorishinCheck check = CheckToorishin(m);
    if (check.kind == TOORISHIN_BROKEN) {
        const double spacing = ResetSpacing(m);
        for (int i = 0; i < GRID_LINES; ++i) {
            m.toorishinX[i] = i * spacing;
            m.toorishinY[i] = i * spacing;
        }
    }
    return check;
}

ToorishinCheck CalcDataRange(Model& m, const EditorState& e, GridState& g) {
    const ToorishinCheck check = RepairToorishin(m);
    ClearRange(g.dataRange);
    for (int p = 0; p < PLAN_COUNT; ++p) {
        for (int f = 0; f < MAX_FLOORS; ++f) {
            int r[4];
            ClearRange(r);
            for (int i = 0; i < Count(m.hashira[p][f], m.hashiraCount[p][f]); ++i)
                Widen(r, m.hashira[p][f][i].x, m.hashira[p][f][i].y);
            for (int i = 0; i < Count(m.kabe[p][f], m.kabeCount[p][f]); ++i) {
                Widen(r, m.kabe[p][f][i].x1, m.kabe[p][f][i].y1);
                Widen(r, m.kabe[p][f][i].x2, m.kabe[p][f][i].y2);
            }
            for (int i = 0; i < Count(m.yukaRect[p][f], m.yukaRectCount[p][f]); ++i) {
                Widen(r, m.yukaRect[p][f][i].x1, m.yukaRect[p][f][i].y1);
                Widen(r, m.yukaRect[p][f][i].x2, m.yukaRect[p][f][i].y2);
            }
            for (int i = 0; i < Count(m.yukaTri[p][f], m.yukaTriCount[p][f]); ++i) {
                const YukaTriRec& t = m.yukaTri[p][f][i];
                Widen(r, t.x1, t.y1);
                Widen(r, t.x2, t.y2);
                Widen(r, t.x3, t.y3);
            }
            for (int i = 0; i < Count(m.kiso[p][f], m.kisoCount[p][f]); ++i) {
                Widen(r, m.kiso[p][f][i].x1, m.kiso[p][f][i].y1);
                Widen(r, m.kiso[p][f][i].x2, m.kiso[p][f][i].y2);
            }
            // Free lines and texts widen only the overall extent, and only while their box is checked.
            if (e.cjiyuuChecked)
                for (int i = 0; i < Count(m.sen[p][f], m.senCount[p][f]); ++i) {
                    Widen(g.dataRange, m.sen[p][f][i].x1, m.sen[p][f][i].y1);
                    Widen(g.dataRange, m.sen[p][f][i].x2, m.sen[p][f][i].y2);
                }
            if (e.cshitsumeiChecked)
                for (int i = 0; i < Count(m.moji[p][f], m.mojiCount[p][f]); ++i) {
                    Widen(g.dataRange, m.moji[p][f][i].x1, m.moji[p][f][i].y1);
                    Widen(g.dataRange, m.moji[p][f][i].x2, m.moji[p][f][i].y2);
                }
            for (int c = 0; c < 4; ++c)
                g.floorRange[c][p][f] = r[c];
            g.dataRange[MIN_X] = std::min(g.dataRange[MIN_X], r[MIN_X]);
            g.dataRange[MAX_X] = std::max(g.dataRange[MAX_X], r[MAX_X]);
            g.dataRange[MIN_Y] = std::min(g.dataRange[MIN_Y], r[MIN_Y]);
            g.dataRange[MAX_Y] = std::max(g.dataRange[MAX_Y], r[MAX_Y]);
        }
    }
    return check;
}

std::string UpdateToorishinNames(Model& m, EditorState& e, GridState& g) {
    const ToorishinCheck check = RepairToorishin(m);
    for (int i = 0; i < GRID_LINES; ++i) {
        SetName(m.toorishinXName[i], "");
        SetName(m.toorishinYName[i], "");
    }
    // The range comes from element records; keep it on the grid whatever it holds.
    const int minX = std::max(g.dataRange[MIN_X], 0), maxX = std::min(g.dataRange[MAX_X], GRID_LINES - 1);
    const int minY = std::max(g.dataRange[MIN_Y], 0), maxY = std::min(g.dataRange[MAX_Y], GRID_LINES - 1);
    if (!(minX < maxX && minY < maxY))
        return {};

    // The first main line from the left and from the bottom (Y positions grow downwards on screen).
    for (int i = minX; i <= maxX; ++i)
        if (m.toorishinXKind[i] == TOORISHIN_MAIN) {
            g.firstMainLine[0] = i;
            break;
        }
    for (int i = maxY; i >= minY; --i)
        if (m.toorishinYKind[i] == TOORISHIN_MAIN) {
            g.firstMainLine[1] = i;
            break;
        }

    // Only the two low bits number from 1; any higher bits of a stored value mean nothing.
    NameLines(m.toorishinXKind, m.toorishinXName, 'X', (m.toorishinNumbering & 1) ? 1 : 0, minX, maxX, 1);
    NameLines(m.toorishinYKind, m.toorishinYName, 'Y', (m.toorishinNumbering & 2) ? 1 : 0, maxY, minY, -1);

    if ((check.kind != TOORISHIN_GAP_X && check.kind != TOORISHIN_GAP_Y) || e.toorishinCheckOnce != 1)
        return {};
    // The two lines of the gap, the lower line on screen first for a Y gap.
    std::string first, second;
    if (check.kind == TOORISHIN_GAP_X) {
        first = NameText(m.toorishinXName[check.index]);
        second = NameText(m.toorishinXName[check.index + 1]);
    } else {
        first = NameText(m.toorishinYName[check.index + 1]);
        second = NameText(m.toorishinYName[check.index]);
    }
    char head[64];
    std::snprintf(head, sizeof head, "(%5s )-(%5s )", first.c_str(), second.c_str());
    e.toorishinCheckOnce = 0;
    return std::string(head) + "の間隔が0.1未満です。\n\n入力ミスの場合は削除して下さい。\n\n"
                               "通り芯の設定まで、このメッセージは表示されません。";
}
