// The score rows the reduction-factor sheet prints, read back as numbers, and the retrofit plan of the report
// fixture, for the tests that hold the sheets against each other and against the evaluation.
#pragma once

#include <cctype>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "ReportSheetTest.h"
#include "reports/SheetWriter.h"
#include "reports/pages/DrawKeisan3.h"

// The numbers of a printed line, in order.
inline std::vector<double> Numbers(const std::u16string& line) {
    std::vector<double> numbers;
    std::string token;
    auto flush = [&] {
        if (!token.empty() && (std::isdigit(static_cast<unsigned char>(token[0])) || token[0] == '-'))
            numbers.push_back(std::strtod(token.c_str(), nullptr));
        token.clear();
    };
    for (char16_t ch : line) {
        if ((ch >= u'0' && ch <= u'9') || ch == u'.' || ch == u'-')
            token += static_cast<char>(ch);
        else
            flush();
    }
    flush();
    return numbers;
}

// The score rows of the reduction-factor sheet, top storey first: storey, Qu, eKfl, dK, edQu, Qr, score.
inline std::vector<std::vector<double>> Keisan3ScoreRows(const Document& doc) {
    PreviewTarget preview;
    DrawKeisan3(doc, doc.editor.curPlan, preview, 10.0, 1);
    std::vector<std::vector<double>> rows;
    bool inScores = false;
    for (const DrawnText& t : DrawnTexts(preview.sheet())) {
        inScores = inScores || t.text == u"［上部構造評点］";
        const std::vector<double> n = Numbers(t.text);
        if (inScores && n.size() == 7)
            rows.push_back(n);
    }
    return rows;
}

// The report fixture with 改修案１ on screen, scored with its own deterioration factor dKKaishu.
inline std::unique_ptr<Document> RetrofitReportFixture(double dKKaishu) {
    auto doc = OpenedReportFixture();
    if (!doc)
        return doc;
    doc->overview.kaishuRekkaMode = 1;
    doc->overview.dKKaishu = dKKaishu;
    doc->editor.curPlan = 1;
    Recalculate(*doc);
    return doc;
}
