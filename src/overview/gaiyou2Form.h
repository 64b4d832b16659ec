// What the overview dialog's form reads and writes beside plain copies: the survey year's era and year; the lines
// its memos may hold.
#pragma once

#include <string>
#include <string_view>

struct ChousaNenParts {
    int era = 0;         // the era combo's index; 0 (blank) for a text that starts with no digit
    std::u16string year; // at most 8 characters
};

// The era digit, then the year word after any blanks.
ChousaNenParts SplitChousaNen(std::u16string_view text);
// The era index as one digit and the year right-aligned in 8 characters ("%1i%8s"): nine characters at most, so
// no era (or one outside 0..9) is written as 0 and a longer year keeps its first 8 characters.
std::u16string FormatChousaNen(int era, std::u16string_view year);

// The lines a findings memo and a memo of the その他 rows may hold, and those of the diagnostician's memo.
constexpr int GAIYOU_MEMO_LINES = 10;
constexpr int SHINDANSHI_MEMO_LINES = 14;

// The lines a memo widthPx wide shows of text (WrapMemoLines): hard breaks and wrapped lines, not an empty last one.
int MemoLineCount(std::u16string_view text, int widthPx);

// The length of a memo's text as the record keeps it: each line break as CR LF.
int MemoStoredLength(std::u16string_view shown);

// The width of the hidden memo that wraps the findings on ground, terrain and foundation again for report sheet 2.
constexpr int NARROW_FINDINGS_PX = 318;

// A second printing of a memo's text, wrapped at another width: the lines that sheet prints of it.
struct Reprint {
    int widthPx = 0;
    int lines = 0; // 0: none
    const char* sheet = "";
};

// What a memo shows under itself as it is filled, so that no end of a text is lost unseen: the lines it holds;
// when the report prints fewer, the line from which on nothing is printed; when a second printing at another width
// stops earlier, the line from which on that sheet prints nothing; when its field keeps fewer characters than it
// holds (a text the program composed), the line from which on nothing is kept.
struct PrintedLinesNote {
    std::string text; // UTF-8
    bool over;        // something is not printed or not kept
};
PrintedLinesNote PrintedLinesNoteOf(std::u16string_view shown, int widthPx, int printed, int kept, Reprint again = {});
