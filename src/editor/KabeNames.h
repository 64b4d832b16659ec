// The short names of a wall's class, joint, foundation class and deterioration that the tables print; each lookup
// is checked and gives an empty text for a value outside its list.
#pragma once

#include <string_view>

// By KabeClass 0..15.
std::u16string_view KabeIchiName(int kabeClass);
// By SetsugouShiyou 0..3: 告示, ＶＰ, 釘通, 釘打.
std::u16string_view SetsugouName(int setsugou);
// By foundation class 0..2.
std::u16string_view KisoClassName(int kiso);
// By RekkaKind 0..2: 劣化, 部分, なし.
std::u16string_view RekkaName(int rekka);
