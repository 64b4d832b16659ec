// The blanks of a survey sheet's fields.
#include "reports/SurveyForm.h"

std::u16string FullWidthBlanks(std::u16string line, std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < line.size() && i <= to; ++i)
        if (line[i] == u' ')
            line[i] = u'\u3000';
    return line;
}
