// Reading the stored survey date.
#include "reports/SurveyDate.h"

namespace {

// Besides the ASCII whitespace, the full-width ideographic space also counts as a blank.
bool IsBlank(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f' || c == u'\u3000';
}

} // namespace

std::u16string_view NengouText(int nengou) {
    // Any value outside 0..6 falls back to entry 0.
    return nengou >= 0 && nengou < 7 ? NENGOU_TEXTS[nengou] : NENGOU_TEXTS[0];
}

SurveyYear ReadSurveyYear(std::u16string_view s) {
    SurveyYear r;
    std::size_t i = 0;
    // A NUL character ends the text just as the view's end does.
    while (i < s.size() && s[i] != u'\0' && IsBlank(s[i]))
        ++i;
    if (i >= s.size() || s[i] < u'0' || s[i] > u'9')
        return r;
    r.era = s[i++] - u'0';
    while (i < s.size() && s[i] != u'\0' && IsBlank(s[i]))
        ++i;
    std::u16string year;
    // For example, " 4  55" gives era 4 and year "55"; the year keeps at most eight characters.
    while (i < s.size() && s[i] != u'\0' && !IsBlank(s[i]) && year.size() < 8)
        year += s[i++];
    if (!year.empty())
        r.year = year;
    return r;
}
