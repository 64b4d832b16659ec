// The report check sheet that goes with a report to the city's office.
#pragma once

#include <string>

struct Document;
struct Overview;
class ReportTarget;

// The page function of the check sheet: one sheet, whatever preview sheet is asked for; returns 0.
int DrawChecksheet(const Document& doc, int plan, ReportTarget& target, double scale, int page);

// The case name: the applicant with " 様", and the building's name with 棟 when the house is one of several.
std::u16string CaseName(const Overview& o);
// The width in mm of a half-width character of the contact (mail or FAX) of the given length: 1.75 up to 15
// characters, narrower beyond.
double ContactWidthMM(int length);
