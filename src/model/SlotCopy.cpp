// Copy and swap of data slots, and floor clearing.
#include "model/SlotCopy.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <type_traits>
#include <utility>

#include "model/JuuryouKubun.h"
#include "platform/MainWindowPort.h"
#include "state/Document.h"

namespace {

// Plan slots come first, 0..PLAN_COUNT − 1; the undo slots follow up to PLAN_SLOTS − 1.
bool ValidSlot(int s) {
    return s >= 0 && s < PLAN_SLOTS;
}

} // namespace

void RecolourPlanRadios(const Model& m, MainWindowPort& port) {
    std::array<Colour, 3> colours{};
    for (int p = 0; p < PLAN_COUNT; ++p)
        colours[p] = juuryouKubunColor(m.juuryouKubun[p]);
    port.SetPlanRadioColours(colours);
}

// Between two plans, modes 0 and 1 move the plan-level values first and modes 2 and 3 drop by 2,
// so the element loop sees 0 (copy) or 1 (swap). With an undo slot on either side the mode stays,
// and only 0 copies.
void CopySlotData(Model& m, MainWindowPort& port, int src, int dst, int mode, int floorMask) {
    if (!ValidSlot(src) || !ValidSlot(dst) || src == dst)
        return;
    if (src < PLAN_COUNT && dst < PLAN_COUNT) {
        if (mode == SLOT_COPY || mode == SLOT_SWAP) {
            ForEachPlanValue(m, m, [&](auto& values, auto&) {
                // Plain arrays cannot be assigned, so array-valued entries are copied element by
                // element.
                if (mode != SLOT_COPY)
                    std::swap(values[src], values[dst]);
                else if constexpr (std::is_array_v<std::remove_reference_t<decltype(values[0])>>)
                    std::copy(std::begin(values[src]), std::end(values[src]), std::begin(values[dst]));
                else
                    values[dst] = values[src];
            });
            RecolourPlanRadios(m, port);
        } else {
            mode -= 2;
        }
    }
    const bool copy = mode == SLOT_COPY;
    for (int f = 0; f < MAX_FLOORS; ++f) {
        // floorMask 7 takes floors 0, 1 and 2.
        if (!(floorMask & (1 << f)))
            continue;
        ForEachKind(m, [&](auto kind) {
            auto& from = kind.table[src][f];
            auto& to = kind.table[dst][f];
            int& fromCount = kind.count[src][f];
            int& toCount = kind.count[dst][f];
            if (copy) {
                toCount = fromCount;
                // The count is copied as stored, but the records copied are clamped: a count of −1
                // copies none, one above capacity copies capacity.
                int n = std::clamp(fromCount, 0, kind.capacity);
                std::copy_n(from, n, to);
            } else {
                // The whole capacity moves, stale records included.
                std::swap(fromCount, toCount);
                // Swapping twice therefore gives both slots back record for record.
                std::swap_ranges(from, from + kind.capacity, to);
            }
        });
    }
}

void ClearFloorData(Model& m, int p, int f) {
    if (p < 0 || p >= PLAN_COUNT || f < 0 || f >= MAX_FLOORS)
        return;
    ForEachKind(m, [&](auto kind) { kind.count[p][f] = 0; });
}

void ClearKabeYouso(Model& m, int p, int f) {
    if (p < 0 || p >= PLAN_COUNT || f < 0 || f >= MAX_FLOORS)
        return;
    // A count outside 0..MAX_KABE is clamped, so only existing entries of the table are touched.
    const int n = std::clamp(m.kabeCount[p][f], 0, MAX_KABE);
    for (int i = 0; i < n; ++i) {
        KabeRec& k = m.kabe[p][f][i];
        k.suji = 0;
        k.tsuchi = 0;
        k.menzai1 = 0;
        k.menzai2 = 0;
    }
}
