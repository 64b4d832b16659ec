// The weight methods on the required-strength summary: the storey weights (by the simple weight table or from the
// load take-off of the floor sheets), then the vibration characteristic, the shear distribution and Qr.
#pragma once

#include <string_view>

struct Keisan2Sheet;

// The names of the weight class and of the storey count; empty outside their tables.
std::u16string_view JuuryouKubunName(int juuryouKubun);
std::u16string_view KaisuuName(int kaisuu);

// The blocks of hitsuyouHou 1 and 0, of the snow case when snowPass.
void Keisan2WeightSummary(Keisan2Sheet& s, bool snowPass, int storeys);
