// Wall names.
#include "editor/KabeNames.h"

#include "model/ElementNames.h"

namespace {

constexpr std::u16string_view SETSUGOU_NAMES[4] = {u"告示", u"ＶＰ", u"釘通", u"釘打"};
constexpr std::u16string_view KISO_CLASS_NAMES[3] = {u"基Ⅰ", u"基Ⅱ", u"基Ⅲ"};
constexpr std::u16string_view REKKA_NAMES[3] = {u"劣化", u"部分", u"なし"};

// N comes from the array's own type, so each list's bound follows its length; an index outside
// 0..N-1 gives an empty view.
template <int N> std::u16string_view Checked(const std::u16string_view (&names)[N], int i) {
    return i >= 0 && i < N ? names[i] : std::u16string_view{};
}

} // namespace

std::u16string_view KabeIchiName(int kabeClass) {
    // Here the bound 16 is written out rather than taken from the table's type; outside 0..15 the
    // name is empty.
    return kabeClass >= 0 && kabeClass < 16 ? kabeIchiName[kabeClass] : std::u16string_view{};
}

std::u16string_view SetsugouName(int setsugou) {
    return Checked(SETSUGOU_NAMES, setsugou);
}

std::u16string_view KisoClassName(int kiso) {
    return Checked(KISO_CLASS_NAMES, kiso);
}

std::u16string_view RekkaName(int rekka) {
    return Checked(REKKA_NAMES, rekka);
}
