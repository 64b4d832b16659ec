// Fixed-width number and text fields of the house files, independent of the process locale.
#include "model/FileFields.h"

#include <cmath>
#include <limits>

#include "platform/Cp932.h"
#include "platform/Number.h"

namespace {

constexpr std::size_t SYMBOL_KEPT = 4;

template <class S> S CutSymbol(S s) {
    if (s.size() > 3 && s[3] == ' ')
        s = s.substr(0, 3);
    if (s.size() > 2 && s[2] == ' ')
        s = s.substr(0, 2);
    return s;
}

} // namespace

long long ScaledInt(double v, double scale) {
    double x = v * scale + 0.5;
    if (!std::isfinite(x))
        return 0;
    // Far beyond every field's width; FormatField clamps to the width afterwards.
    constexpr double LIMIT = 1e17;
    if (x > LIMIT)
        return static_cast<long long>(LIMIT);
    if (x < -LIMIT)
        return -static_cast<long long>(LIMIT);
    // Half up: floor, not truncation toward zero. Both agree on every value that is not negative and on halves
    // (−0.0625 → −62), but truncation moves a stored negative value up by one unit on every save (−3499 is read as
    // −3.499 and written as −3498); floor writes it back unchanged.
    return static_cast<long long>(std::floor(x));
}

std::string FormatReal(double v, int width, int decimals, bool left) {
    if (!std::isfinite(v))
        v = 0.0;
    std::string s;
    // A value too wide for its field gives up decimals first, so the fields behind it never move.
    for (int d = decimals; d >= 0; --d) {
        s = FormatFixed(v, 0, d);
        if (static_cast<int>(s.size()) <= width)
            break;
    }
    if (static_cast<int>(s.size()) > width) {
        // Not even the integer part fits: the nearest whole number the width holds.
        long long maxValue = 1;
        for (int i = 0; i < width && i < 18; ++i)
            maxValue *= 10;
        --maxValue;
        long long minValue = width > 1 ? -(maxValue / 10) : 0;
        s = FormatInt(v > 0 ? maxValue : minValue, 0);
    }
    std::string pad(static_cast<std::size_t>(width) - s.size(), ' ');
    return left ? s + pad : pad + s;
}

void ByteWriter::Int(long long v, int width) {
    bytes += FormatField(v, width);
}

void ByteWriter::Text(const char16_t* text, std::size_t size, int width) {
    const std::size_t units = static_cast<std::size_t>(width) / 2;
    std::size_t i = 0;
    for (; i < units && i < size && text[i] != u'\0'; ++i) {
        bytes += static_cast<char>(text[i] & 0xFF);
        bytes += static_cast<char>(text[i] >> 8);
    }
    // Behind the text: its NUL and zeros, so the same house always gives the same bytes.
    bytes.append(static_cast<std::size_t>(width) - 2 * i, '\0');
}

std::string_view ByteReader::Take(std::size_t n) {
    if (!ok_ || n > data_.size() - pos_) {
        ok_ = false;
        return {};
    }
    std::string_view s = data_.substr(pos_, n);
    pos_ += n;
    return s;
}

int FieldInt(std::string_view field) {
    long long v = ParseInt(field);
    if (v > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (v < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

double FieldReal(std::string_view field) {
    return ParseDouble(field);
}

std::u16string FieldText(std::string_view field, std::size_t maxUnits) {
    std::u16string text;
    for (std::size_t i = 0; i + 1 < field.size() && text.size() < maxUnits; i += 2) {
        char16_t c = static_cast<char16_t>(static_cast<unsigned char>(field[i]) |
                                           (static_cast<unsigned char>(field[i + 1]) << 8));
        if (c == u'\0')
            break;
        text += c;
    }
    return text;
}

std::string_view UpToNul(std::string_view field) {
    std::size_t nul = field.find('\0');
    return nul == std::string_view::npos ? field : field.substr(0, nul);
}

std::u16string Utf16Symbol(std::string_view field) {
    return CutSymbol(FieldText(field, SYMBOL_KEPT));
}

std::u16string Cp932Symbol(std::string_view field) {
    return FromCp932(CutSymbol(UpToNul(field.substr(0, SYMBOL_KEPT))));
}
