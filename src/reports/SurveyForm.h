// What the three site-survey sheets share: their marks, the full-width blanks of their fields, the receipt-number
// box and the title.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "platform/Text.h"
#include "reports/FormSheet.h"
#include "state/Overview.h"

// The mark of a choice: filled when it holds.
inline constexpr std::u16string_view CHECK_MARKS[2] = {u"□", u"■"};
inline std::u16string_view CheckMark(bool holds) {
    return CHECK_MARKS[holds ? 1 : 0];
}
inline constexpr std::u16string_view FUMEI_MARKS_SP[2] = {u"□ 不明", u"■ 不明"};

// The line with every half-width blank at the positions from..to (inclusive) made full-width, so that an empty or
// short field keeps its width on the form.
std::u16string FullWidthBlanks(std::u16string line, std::size_t from, std::size_t to);
inline std::u16string FullWidthBlanks(std::u16string line) {
    return FullWidthBlanks(std::move(line), 0, std::u16string::npos);
}

class SurveyForm : protected FormSheet {
public:
    SurveyForm(Canvas& c, double scale, const Overview& o) : FormSheet(c, scale), o_(o) {}
    virtual ~SurveyForm() = default;

    // A sheet draws its rules, then its fixed texts, then the answers.
    void Draw() {
        Frames();
        FixedTexts();
        Values();
    }

protected:
    virtual void Frames() = 0;
    virtual void FixedTexts() = 0;
    virtual void Values() = 0;

    bool Surveyor() const { return o_.shindanKubun >= 2; }

    // The box of the receipt number and the diagnostician (or surveyor) at the top right: its rules, its labels,
    // its values.
    void NumberBoxFrame() {
        UsePen(0.3);
        Box(135, 9, 203, 27);
        Line(135, 15, 203, 15);
        Line(135, 21, 203, 21);
        Line(155, 9, 155, 27);
    }
    void NumberBoxLabels() {
        Label();
        Text(138, 10, u"受付番号");
        // 調査員Ｎo. is a little wider than its box.
        TextInFrame(138, 16, Surveyor() ? u"調査員Ｎo." : u"登録Ｎo.");
        Text(138, 22, Surveyor() ? u"調査員名" : u"診断士名");
    }
    void NumberBoxValues() {
        Label();
        TextInFrame(160, 10, TextView(o_.shindanBangou));
        TextInFrame(160, 16, Surveyor() ? TextView(o_.chousainNo) : TextView(o_.shindanshiNo));
        TextInFrame(160, 22, TextView(o_.shindanshiMei));
    }
    void Title(std::u16string_view title) {
        UseFont(ReportFace::FONT_GOTHIC, 5.0, 2.5, 800);
        Text(21, 21, title);
    }

    const Overview& o_;
};
