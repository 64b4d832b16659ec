// The colours and texts of the weight classes.
#include "model/JuuryouKubun.h"

#include <iterator>

namespace {

constexpr int KUBUN_COUNT = 3;

// Each row is the colour of the class with the same index, in the same order as TEXT below, so one
// class index picks matching colour and text.
constexpr Colour COLOUR[KUBUN_COUNT] = {
    MakeColour(208, 255, 255), // 軽い建物
    MakeColour(208, 255, 208), // 重い建物
    MakeColour(255, 208, 208), // 非常に重い建物
};

constexpr JuuryouKubunText TEXT[KUBUN_COUNT] = {
    {"軽い建物", "　　　　"},
    {"重い建物", "　　　　"},
    {"非常に　", "重い建物"},
};

constexpr const char* PLAN_NAMES[] = {"現　況", "改修案１", "改修案２"};

// Both lookups go through here, so an out-of-range class such as -1 or 5 reads row 0 of COLOUR and
// TEXT.
int InTable(int kubun) {
    return kubun >= 0 && kubun < KUBUN_COUNT ? kubun : 0;
}

} // namespace

Colour juuryouKubunColor(int kubun) {
    return COLOUR[InTable(kubun)];
}

JuuryouKubunText juuryouKubunText(int kubun) {
    return TEXT[InTable(kubun)];
}

PlanPanel PlanPanelOf(int plan, int kubun) {
    // The plan only picks the name. For plan 3 with class 2, the panel gets an empty name but
    // still the colour and two lines of class 2.
    const bool known = plan >= 0 && plan < static_cast<int>(std::size(PLAN_NAMES));
    return {juuryouKubunColor(kubun), known ? PLAN_NAMES[plan] : "", juuryouKubunText(kubun)};
}
