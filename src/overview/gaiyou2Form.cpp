// The survey year's coding and the memos' line count.
#include "overview/gaiyou2Form.h"

#include "platform/Canvas.h"

namespace {

constexpr std::size_t YEAR_WIDTH = 8;

bool Blank(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

} // namespace

ChousaNenParts SplitChousaNen(std::u16string_view text) {
    ChousaNenParts parts;
    if (text.empty() || text[0] < u'0' || text[0] > u'9')
        return parts;
    parts.era = text[0] - u'0';
    std::size_t i = 1;
    while (i < text.size() && Blank(text[i]))
        ++i;
    std::size_t end = i;
    while (end < text.size() && !Blank(text[end]) && end - i < YEAR_WIDTH)
        ++end;
    parts.year = std::u16string(text.substr(i, end - i));
    return parts;
}

std::u16string FormatChousaNen(int era, std::u16string_view year) {
    std::u16string text(1, static_cast<char16_t>(u'0' + (era >= 0 && era <= 9 ? era : 0)));
    const std::u16string_view y = year.substr(0, YEAR_WIDTH);
    text.append(YEAR_WIDTH - y.size(), u' ');
    text.append(y);
    return text;
}

int MemoLineCount(std::u16string_view text, int widthPx) {
    return static_cast<int>(WrapMemoLines(text, widthPx).size());
}

PrintedLinesNote PrintedLinesNoteOf(int lines, int printed) {
    std::string text = "現在 " + std::to_string(lines) + " 行";
    const bool over = lines > printed;
    if (over)
        text += "：" + std::to_string(printed + 1) + " 行目から後は印刷されません";
    return {text, over};
}
