// Number parsing and formatting that never depend on the process locale.
#include "platform/Number.h"

#include <charconv>
#include <cmath>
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

} // namespace

double ParseDouble(std::string_view text) {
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
    if (ec != std::errc() || !std::isfinite(value))
        return 0.0;
    (void)end;
    return negative ? -value : value;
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
