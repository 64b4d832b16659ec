// The survey year's coding and the memos' line count.
#include "overview/gaiyou2Form.h"

#include <algorithm>
#include <vector>

#include "platform/Canvas.h"

namespace {

constexpr std::size_t YEAR_WIDTH = 8;

bool Blank(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

// Where each display line of a memo widthPx wide starts in its text: the lines are the text's characters in order,
// each followed by the hard break that ends it, if one does.
std::vector<std::size_t> MemoLineStarts(std::u16string_view shown, int widthPx) {
    std::vector<std::size_t> starts;
    std::size_t start = 0;
    for (const std::u16string& l : WrapMemoLines(shown, widthPx)) {
        starts.push_back(start);
        start += l.size();
        if (start < shown.size() && shown[start] == u'\r')
            ++start;
        if (start < shown.size() && shown[start] == u'\n')
            ++start;
    }
    return starts;
}

// The display line (from 0) that holds character at, by the lines' starts.
int LineAt(const std::vector<std::size_t>& starts, std::size_t at) {
    return std::max(0, static_cast<int>(std::upper_bound(starts.begin(), starts.end(), at) - starts.begin()) - 1);
}

// "：k 行目から後" for a position that starts line k, "：k 行目の途中から後" for one within it.
std::string FromLine(const std::vector<std::size_t>& starts, std::size_t at) {
    const int line = LineAt(starts, at);
    const bool whole = starts.empty() || starts[line] == at;
    return "：" + std::to_string(line + 1) + (whole ? " 行目から後" : " 行目の途中から後");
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

PrintedLinesNote PrintedLinesNoteOf(std::u16string_view shown, int widthPx, int printed, int kept, Reprint again) {
    const std::vector<std::size_t> starts = MemoLineStarts(shown, widthPx);
    const int lines = static_cast<int>(starts.size());
    std::string text = "現在 " + std::to_string(lines) + " 行";
    bool over = false;
    // Where the first sheet stops printing: from line printed + 1 on.
    std::size_t unprinted = shown.size();
    if (lines > printed) {
        text += "：" + std::to_string(printed + 1) + " 行目から後は印刷されません";
        unprinted = starts[printed];
        over = true;
    }
    if (again.lines > 0) {
        const std::vector<std::size_t> other = MemoLineStarts(shown, again.widthPx);
        if (static_cast<int>(other.size()) > again.lines && other[again.lines] < unprinted) {
            text += FromLine(starts, other[again.lines]) + "は" + again.sheet + "に印刷されません";
            over = true;
        }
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
        text += FromLine(starts, at) + "は保存されません";
        over = true;
    }
    return {text, over};
}
