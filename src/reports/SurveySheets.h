// The three site-survey sheets (現地調査表 No.1 to No.3): the overview's survey answers as a filled-in paper form,
// every choice a line of "■" and "□" marks.
#pragma once

#include <cstddef>
#include <string>

struct Document;
class ReportTarget;

// The page functions: one sheet each, whatever preview sheet is asked for; they return 0.
int DrawGenchi1(const Document& doc, ReportTarget& target, double scale, int page);
int DrawGenchi2(const Document& doc, ReportTarget& target, double scale, int page);
int DrawGenchi3(const Document& doc, ReportTarget& target, double scale, int page);

// The line with every half-width blank at the positions from..to (inclusive) made full-width, so that an empty or
// short field keeps its width on the form.
std::u16string FullWidthBlanks(std::u16string line, std::size_t from, std::size_t to);
inline std::u16string FullWidthBlanks(std::u16string line) {
    return FullWidthBlanks(std::move(line), 0, std::u16string::npos);
}
