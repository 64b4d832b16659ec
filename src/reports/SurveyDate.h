// The era names and the survey date as the survey and check sheets read them from the overview.
#pragma once

#include <string>
#include <string_view>

// The era names by Nengou: blank, 西暦, 明治, 大正, 昭和, 平成, 令和.
inline constexpr std::u16string_view NENGOU_TEXTS[7] = {u"　　", u"西暦", u"明治", u"大正", u"昭和", u"平成", u"令和"};

// The era name of a Nengou value; a value no dialog stores prints blank.
std::u16string_view NengouText(int nengou);

// The survey date's era and year as chousaNen holds them: one era digit, then the year (up to eight characters
// that are not blanks). Without a leading digit the era is 0 and the year is not read; without a year the year
// text stays "　　".
struct SurveyYear {
    int era = 0;
    std::u16string year = u"　　";
};
SurveyYear ReadSurveyYear(std::u16string_view chousaNen);
