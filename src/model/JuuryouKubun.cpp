// The colours and texts of the weight classes.
#include "model/JuuryouKubun.h"

namespace {

constexpr int KUBUN_COUNT = 3;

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
