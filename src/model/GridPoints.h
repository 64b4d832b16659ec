// The grid points of every record: the one place that knows which fields of which kind are grid indices, for the
// whole-grid edits (line insert and delete, recentring, rotation) and for the checks of the data file.
#pragma once

#include "state/Model.h"

// Calls f(x, y) for each point of one record, as references to its index fields.
template <class F> void ForEachPoint(HashiraRec& r, F&& f) {
    f(r.x, r.y);
}
template <class F> void ForEachPoint(KabeRec& r, F&& f) {
    f(r.x1, r.y1), f(r.x2, r.y2);
}
template <class F> void ForEachPoint(HariRec& r, F&& f) {
    f(r.x1, r.y1), f(r.x2, r.y2);
}
template <class F> void ForEachPoint(YagiriRec& r, F&& f) {
    f(r.x1, r.y1), f(r.x2, r.y2);
}
template <class F> void ForEachPoint(YukaRectRec& r, F&& f) {
    f(r.x1, r.y1), f(r.x2, r.y2);
}
template <class F> void ForEachPoint(YukaTriRec& r, F&& f) {
    f(r.x1, r.y1), f(r.x2, r.y2), f(r.x3, r.y3);
}
template <class F> void ForEachPoint(YukashiyouRectRec& r, F&& f) {
    f(r.x1, r.y1), f(r.x2, r.y2);
}
template <class F> void ForEachPoint(YukashiyouTriRec& r, F&& f) {
    f(r.x1, r.y1), f(r.x2, r.y2), f(r.x3, r.y3);
}
template <class F> void ForEachPoint(MojiRec& r, F&& f) {
    f(r.x1, r.y1), f(r.x2, r.y2);
}
template <class F> void ForEachPoint(KisoRec& r, F&& f) {
    f(r.x1, r.y1), f(r.x2, r.y2);
}
template <class F> void ForEachPoint(SenRec& r, F&& f) {
    f(r.x1, r.y1), f(r.x2, r.y2);
}
template <class F> void ForEachPoint(SenbunRec& r, F&& f) {
    f(r.x1, r.y1), f(r.x2, r.y2);
}

// Calls f(rec) for every record in use of the three plans (never the undo snapshots), all floors, all twelve kinds.
template <class M, class F> void ForEachPlanRecord(M& m, F&& f) {
    ForEachKind(m, [&](auto kind) {
        for (int p = 0; p < PLAN_COUNT; ++p)
            for (int fl = 0; fl < MAX_FLOORS; ++fl) {
                const int n = kind.count[p][fl] < kind.capacity ? kind.count[p][fl] : kind.capacity;
                for (int i = 0; i < n; ++i)
                    f(kind.table[p][fl][i]);
            }
    });
}

// Calls f(x, y) for each point of every record in use of the three plans (never the undo snapshots), all floors,
// all twelve kinds.
template <class F> void ForEachPlanPoint(Model& m, F&& f) {
    ForEachPlanRecord(m, [&](auto& rec) { ForEachPoint(rec, f); });
}
