// The names the plan editor and the reports give wall classes and gable shapes.
#pragma once

#include "state/Kinds.h"

// `kabeIchiName`: a wall's class (KabeClass), exterior 0..7 and partition 8..15, by its openings.
inline constexpr const char16_t* kabeIchiName[16] = {
    u"外周壁無開口壁", u"外周壁窓型",     u"外周壁窓型",       u"外周壁窓型",       u"外周壁掃出型", u"外周壁掃出型",
    u"外周壁掃出型",   u"外周壁全開口壁", u"間仕切壁無開口壁", u"間仕切壁窓型",     u"間仕切壁窓型", u"間仕切壁窓型",
    u"間仕切壁掃出型", u"間仕切壁掃出型", u"間仕切壁掃出型",   u"間仕切壁全開口壁",
};

// `yagiriShapeName`: a gable's shape by YagiriKind.
inline constexpr const char16_t* yagiriShapeName[3] = {u"片流れ", u"両流れ", u"ﾊﾟﾗﾍﾟｯﾄ"};
