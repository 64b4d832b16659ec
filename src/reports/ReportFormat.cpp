// Printf-style formatting of report lines through the locale-independent number formatting.
#include "reports/ReportFormat.h"

#include <algorithm>
#include <cmath>

#include "platform/Canvas.h"
#include "platform/Number.h"

namespace {

// The parsed flags, width and precision of one % directive; a precision of -1 means none was
// given, which %s reads as no cut and %f as six decimals.
struct Conversion {
    bool left = false, plus = false, blank = false, zero = false;
    int width = 0;
    int precision = -1;
};

// Widens each byte to one UTF-16 unit, which is enough only because the number formatters' output
// here is digits, signs and '.'.
std::u16string Ascii(const std::string& s) {
    return std::u16string(s.begin(), s.end());
}

// Pads body to the width: blanks before it, blanks after it (-), or zeros between the sign and the digits (0).
std::u16string Pad(std::u16string body, const Conversion& s, bool numeric) {
    // A width of 0 leaves the body as it is. Example: body "-42" with width 5 and the 0 flag gives
    // at = 1 and fill = 2, so "-0042"; without the 0 flag it gives "  -42".
    const std::size_t width = s.width > 0 ? static_cast<std::size_t>(s.width) : 0;
    if (body.size() >= width)
        return body;
    const std::size_t fill = width - body.size();
    if (s.left)
        return body.append(fill, u' ');
    if (s.zero && numeric) {
        // The zeros go after a leading sign or blank, so that the sign stays in front of them.
        const std::size_t at = !body.empty() && (body[0] == u'-' || body[0] == u'+' || body[0] == u' ') ? 1 : 0;
        const bool finite = body.find_first_of(u"ni") == std::u16string::npos; // no zeros before nan or inf
        if (finite)
            return body.insert(at, fill, u'0');
    }
    return body.insert(0, fill, u' ');
}

// Only a non-empty body without '-' gets a sign; where both + and blank are set, + is the one
// used.
std::u16string Signed(std::u16string digits, const Conversion& s) {
    if (!digits.empty() && digits[0] != u'-') {
        if (s.plus)
            digits.insert(0, 1, u'+');
        else if (s.blank)
            digits.insert(0, 1, u' ');
    }
    return digits;
}

// A real number is cut toward zero only where it is finite and below about 9.2e18 in size, within
// long long's range; anything else, and any text, gives 0.
long long AsInt(const FmtArg& a) {
    if (a.type == FmtArg::Type::Int)
        return a.i;
    if (a.type == FmtArg::Type::Real && std::isfinite(a.d) && std::fabs(a.d) < 9.2e18)
        return static_cast<long long>(a.d);
    return 0;
}

// A text argument reads as 0.0.
double AsReal(const FmtArg& a) {
    if (a.type == FmtArg::Type::Real)
        return a.d;
    if (a.type == FmtArg::Type::Int)
        return static_cast<double>(a.i);
    return 0.0;
}

} // namespace

std::u16string Fmt(std::u16string_view format, std::initializer_list<FmtArg> args) {
    std::u16string out;
    const FmtArg* next = args.begin();
    // Hands out the arguments in order, one per conversion, and null once they are used up.
    auto take = [&]() -> const FmtArg* { return next != args.end() ? next++ : nullptr; };
    std::size_t i = 0;
    while (i < format.size()) {
        const char16_t c = format[i++];
        // A lone % at the end of the format is copied as it stands.
        if (c != u'%' || i >= format.size()) {
            out += c;
            continue;
        }
        if (format[i] == u'%') {
            out += u'%';
            ++i;
            continue;
        }
        // The position of the %, so that an unfinished or unknown directive can be copied whole.
        const std::size_t start = i - 1;
        Conversion s;
        // The # flag is accepted and ignored.
        for (; i < format.size(); ++i) {
            const char16_t f = format[i];
            if (f == u'-')
                s.left = true;
            else if (f == u'+')
                s.plus = true;
            else if (f == u' ')
                s.blank = true;
            else if (f == u'0')
                s.zero = true;
            else if (f != u'#')
                break;
        }
        while (i < format.size() && format[i] >= u'0' && format[i] <= u'9')
            s.width = std::min(s.width * 10 + (format[i++] - u'0'), 100000);
        if (i < format.size() && format[i] == u'.') {
            s.precision = 0;
            ++i;
            while (i < format.size() && format[i] >= u'0' && format[i] <= u'9')
                s.precision = std::min(s.precision * 10 + (format[i++] - u'0'), 100000);
        }
        // Length modifiers are skipped, which is why %ls and %hd read as %s and %d.
        while (i < format.size() && (format[i] == u'l' || format[i] == u'h'))
            ++i;
        // A directive cut off by the end of the format is written as it stands.
        if (i >= format.size()) {
            out.append(format.substr(start));
            break;
        }
        const char16_t conv = format[i++];
        switch (conv) {
        case u's':
        case u'S': {
            const FmtArg* a = take();
            // An argument that is not a text still uses up its place and prints as empty.
            std::u16string_view t = a && a->type == FmtArg::Type::Text ? a->text : std::u16string_view();
            // A precision cuts the text: %.3s of "abcdef" gives "abc".
            if (s.precision >= 0 && t.size() > static_cast<std::size_t>(s.precision))
                t = t.substr(0, static_cast<std::size_t>(s.precision));
            out += Pad(std::u16string(t), s, false);
            break;
        }
        case u'c': {
            const FmtArg* a = take();
            out += Pad(a ? std::u16string(1, static_cast<char16_t>(AsInt(*a))) : std::u16string(), s, false);
            break;
        }
        case u'd':
        case u'i':
        case u'u': {
            const FmtArg* a = take();
            // With no argument left, nothing is written, not even the padding.
            if (!a)
                break;
            out += Pad(Signed(Ascii(FormatInt(AsInt(*a), 0)), s), s, true);
            break;
        }
        case u'f':
        case u'F': {
            const FmtArg* a = take();
            if (!a)
                break;
            // At most 40 decimals are asked of the formatter.
            const int decimals = s.precision >= 0 ? std::min(s.precision, 40) : 6;
            out += Pad(Signed(Ascii(FormatFixed(AsReal(*a), 0, decimals)), s), s, true);
            break;
        }
        default: // a conversion the pages do not use: written as it stands
            out.append(format.substr(start, i - start));
            break;
        }
    }
    return out;
}

std::u16string PadCells(std::u16string_view text, int cells) {
    std::u16string padded(text);
    // A text already wider than the cells gets no blanks, because the count is held at 0 or more.
    padded.append(std::max(0, cells - TextCells(text)), u' ');
    return padded;
}

// Takes off one leading 第 and one trailing 号: "第12号" and "12号" both give "12".
std::u16string_view BareNumber(std::u16string_view number) {
    if (!number.empty() && number.front() == u'第')
        number.remove_prefix(1);
    if (!number.empty() && number.back() == u'号')
        number.remove_suffix(1);
    return number;
}

// "12", "第12" and "第12号" all give "第12号".
std::u16string ProgrammeNumberText(std::u16string_view number) {
    return u"第" + std::u16string(BareNumber(number)) + u"号";
}
