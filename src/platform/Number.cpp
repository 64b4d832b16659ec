// Number parsing and formatting that never depend on the process locale.
#include "platform/Number.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace {

std::string_view SkipBlanks(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r' ||
                               text[i] == '\v' || text[i] == '\f'))
        ++i;
    return text.substr(i);
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Length of the decimal number at the start of s (sign, digits, point, exponent), 0 when there is none.
std::size_t NumberLength(std::string_view s, bool allowFraction) {
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    std::size_t digits = 0;
    while (i < s.size() && IsDigit(s[i]))
        ++i, ++digits;
    if (allowFraction && i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && IsDigit(s[i]))
            ++i, ++digits;
    }
    if (digits == 0)
        return 0;
    if (allowFraction && i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            ++j;
        if (j < s.size() && IsDigit(s[j])) {
            while (j < s.size() && IsDigit(s[j]))
                ++j;
            i = j;
        }
    }
    return i;
}

// Whether a number (sign removed) that no double holds lies above the range rather than below it: the power of ten
// of its first significant digit, with its exponent, is positive.
bool AboveRange(std::string_view num) {
    std::size_t i = 0;
    long long place = 0; // 10^place is the first significant digit's order, plus one
    bool significant = false;
    for (; i < num.size() && IsDigit(num[i]); ++i)
        if (significant || num[i] != '0') {
            significant = true;
            ++place;
        }
    if (i < num.size() && num[i] == '.')
        for (++i; i < num.size() && IsDigit(num[i]); ++i)
            if (!significant) {
                if (num[i] != '0')
                    significant = true;
                else
                    --place;
            }
    long long exponent = 0;
    if (i < num.size() && (num[i] == 'e' || num[i] == 'E')) {
        ++i;
        const bool negative = i < num.size() && num[i] == '-';
        if (i < num.size() && (num[i] == '+' || num[i] == '-'))
            ++i;
        // Any exponent past a billion is as far out as a billion.
        for (; i < num.size() && IsDigit(num[i]); ++i)
            exponent = std::min(exponent * 10 + (num[i] - '0'), 1000000000LL);
        if (negative)
            exponent = -exponent;
    }
    return significant && place + exponent > 0;
}

// ParseDouble, with a number out of range read as an infinity (above) or 0 (below) when outOfRangeAsInfinity.
double ParseNumber(std::string_view text, bool outOfRangeAsInfinity) {
    std::string_view s = SkipBlanks(text);
    std::size_t n = NumberLength(s, true);
    if (n == 0)
        return 0.0;
    std::string_view num = s.substr(0, n);
    bool negative = num[0] == '-';
    if (num[0] == '+' || num[0] == '-')
        num.remove_prefix(1);
    double value = 0.0;
    auto [end, ec] = std::from_chars(num.data(), num.data() + num.size(), value);
    (void)end;
    if (ec == std::errc::result_out_of_range && outOfRangeAsInfinity)
        value = AboveRange(num) ? std::numeric_limits<double>::infinity() : 0.0;
    else if (ec != std::errc() || !std::isfinite(value))
        return 0.0;
    return negative ? -value : value;
}

// The UTF-8 of U+FF01..U+FF5E (full-width ASCII), U+3000 (ideographic blank) and U+2212 (minus sign) at s[i], as
// the ASCII character it stands for; 0 for anything else.
char FullWidthAscii(std::string_view s, std::size_t i) {
    if (i + 2 >= s.size())
        return 0;
    const auto b0 = static_cast<unsigned char>(s[i]), b1 = static_cast<unsigned char>(s[i + 1]),
               b2 = static_cast<unsigned char>(s[i + 2]);
    if (b0 == 0xEF && b1 == 0xBC && b2 >= 0x81 && b2 <= 0xBF)
        return static_cast<char>(0x21 + (b2 - 0x81)); // U+FF01..U+FF3F
    if (b0 == 0xEF && b1 == 0xBD && b2 >= 0x80 && b2 <= 0x9E)
        return static_cast<char>(0x60 + (b2 - 0x80)); // U+FF40..U+FF5E
    if (b0 == 0xE3 && b1 == 0x80 && b2 == 0x80)
        return ' ';
    if (b0 == 0xE2 && b1 == 0x88 && b2 == 0x92)
        return '-';
    return 0;
}

} // namespace

double ParseDouble(std::string_view text) {
    return ParseNumber(text, false);
}

long long ParseInt(std::string_view text) {
    std::string_view s = SkipBlanks(text);
    std::size_t n = NumberLength(s, false);
    if (n == 0)
        return 0;
    std::string_view num = s.substr(0, n);
    if (num[0] == '+')
        num.remove_prefix(1);
    long long value = 0;
    auto [end, ec] = std::from_chars(num.data(), num.data() + num.size(), value);
    (void)end;
    return ec == std::errc() ? value : 0;
}

std::string AsciiNumberText(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        if (const char c = FullWidthAscii(utf8, i)) {
            out += c;
            i += 2;
        } else {
            out += utf8[i];
        }
    }
    return out;
}

double ReadTypedNumber(std::string_view utf8) {
    return ParseNumber(AsciiNumberText(utf8), true);
}

double ParseTypedDouble(std::string_view utf8) {
    return ParseDouble(AsciiNumberText(utf8));
}

long long ParseTypedInt(std::string_view utf8) {
    return ParseInt(AsciiNumberText(utf8));
}

std::string FormatShortest(double value) {
    char buf[32]; // the longest shortest double, "-2.2250738585072014e-308", takes 24
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return ec == std::errc() ? std::string(buf, end) : std::string();
}

std::string FormatFixed(double value, int width, int decimals) {
    char buf[400];
    if (decimals < 0)
        decimals = 0;
    if (decimals > 40)
        decimals = 40;
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
    std::string s = ec == std::errc() ? std::string(buf, end) : std::string("0");
    if (static_cast<int>(s.size()) < width)
        s.insert(0, static_cast<std::size_t>(width) - s.size(), ' ');
    return s;
}

std::string FormatInt(long long value, int width) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    (void)ec;
    std::string s(buf, end);
    if (static_cast<int>(s.size()) < width)
        s.insert(0, static_cast<std::size_t>(width) - s.size(), ' ');
    return s;
}

std::string FormatField(long long value, int width) {
    if (width <= 0)
        return std::string();
    if (width < 19) {
        long long maxValue = 1;
        for (int i = 0; i < width; ++i)
            maxValue *= 10;
        --maxValue; // width nines
        long long minValue = width > 1 ? -(maxValue / 10) : 0;
        if (value > maxValue)
            value = maxValue;
        if (value < minValue)
            value = minValue;
    }
    return FormatInt(value, width);
}
