// Report sheet 1 to the city: the verdict on the whole house, the diagnostician's findings and the score table.
#pragma once

#include <string>
#include <string_view>

struct Document;
class ReportTarget;

// The diagnosis category's label on sheet 1, by shindanKubun.
inline constexpr std::u16string_view KUBUN_LABELS[4] = {u"【持家】", u"【貸家･空家等】", u"住宅（持家）",
                                                        u"住宅（貸家･空家等）"};

// The page function of the first sheet: one sheet, result 0.
int DrawHoukoku1(const Document& doc, int plan, ReportTarget& target, double scale, int page);
