// The survey year's coding and the memos' line count.
#include "overview/gaiyou2Form.h"

#include <algorithm>

#include "platform/Canvas.h"

namespace {

constexpr std::size_t YEAR_WIDTH = 8;

bool Blank(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

// The display line (from 0) of a memo widthPx wide that holds character at of its text; the last line for a position
// at the text's end.
int MemoLineAt(std::u16string_view shown, int widthPx, std::size_t at) {
    // The lines are the text's characters in order, each followed by the hard break that ends it, if one does.
    std::size_t start = 0;
    int line = 0;
    for (const std::u16string& l : WrapMemoLines(shown, widthPx)) {
        std::size_t end = start + l.size();
        if (end < shown.size() && shown[end] == u'\r')
            ++end;
        if (end < shown.size() && shown[end] == u'\n')
            ++end;
        if (at < end)
            return line;
        start = end;
        ++line;
    }
    return std::max(line - 1, 0);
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

int MemoStoredLength(std::u16string_view shown) {
    return static_cast<int>(shown.size() + std::count(shown.begin(), shown.end(), u'\n'));
}

PrintedLinesNote PrintedLinesNoteOf(std::u16string_view shown, int widthPx, int printed, int kept) {
    const int lines = MemoLineCount(shown, widthPx);
    std::string text = "現在 " + std::to_string(lines) + " 行";
    bool over = false;
    if (lines > printed) {
        text += "：" + std::to_string(printed + 1) + " 行目から後は印刷されません";
        over = true;
    }
    if (MemoStoredLength(shown) > kept) {
        // The first character the field does not keep; a break takes two, and one not kept whole is lost with the
        // line it ends.
        std::size_t at = 0;
        for (int length = 0; at < shown.size(); ++at) {
            length += shown[at] == u'\n' ? 2 : 1;
            if (length > kept)
                break;
        }
        if (at < shown.size() && shown[at] == u'\n')
            ++at;
        const int line = MemoLineAt(shown, widthPx, at);
        const bool whole = at == 0 || MemoLineAt(shown, widthPx, at - 1) != line;
        text += "：" + std::to_string(line + 1) +
                (whole ? " 行目から後は保存されません" : " 行目の途中から後は保存されません");
        over = true;
    }
    return {text, over};
}
