// The fixed-width fields of the house files: numbers as blank-padded ASCII, texts as UTF-16LE of a fixed byte width,
// written back to back. Every field keeps its width whatever the value; reads never run past the data.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// v × scale rounded half up, the stored form of "×1000" and "×10" fields. Non-finite values give 0 and huge ones
// are clamped, so the conversion is always defined.
long long ScaledInt(double v, double scale);

// A real in exactly width characters: "%*.*f" when it fits, else with fewer decimals, else the nearest value the
// width holds. left pads with blanks on the right ("%-7.3f"). Non-finite values are written as 0.
std::string FormatReal(double v, int width, int decimals, bool left = false);

class ByteWriter {
public:
    std::string bytes;

    void Raw(std::string_view s) { bytes += s; }
    void Nul() { bytes += '\0'; }
    // "%<width>i", clamped to the width.
    void Int(long long v, int width);
    // "%<width>li" of the value × 1000 made integer (K8, K16).
    void Kilo(double v, int width) { Int(ScaledInt(v, 1000.0), width); }
    // "%4i" of the value × 10 made integer (B4).
    void Deci(double v, int width) { Int(ScaledInt(v, 10.0), width); }
    void Real(double v, int width, int decimals, bool left = false) { Raw(FormatReal(v, width, decimals, left)); }
    // The first width/2 code units of text (up to its NUL), then a NUL when shorter, zeros behind it.
    void Text(const char16_t* text, std::size_t size, int width);
    template <std::size_t N> void Text(const char16_t (&text)[N], int width) { Text(text, N, width); }
};

// Reads fields of a fixed width from the data in memory. A read that would pass the end fails and every later read
// fails too, so a reader can go on to a point where it checks ok().
class ByteReader {
public:
    explicit ByteReader(std::string_view data) : data_(data) {}

    // The next n bytes, or an empty view once the data has run out.
    std::string_view Take(std::size_t n);
    bool ok() const { return ok_; }
    std::size_t offset() const { return pos_; }
    std::size_t remaining() const { return data_.size() - pos_; }

private:
    std::string_view data_;
    std::size_t pos_ = 0;
    bool ok_ = true;
};

// An int scanned from a field: leading blanks skipped, base 10, anything else ends it; no number reads 0.
int FieldInt(std::string_view field);
// A real from a field, the same way.
double FieldReal(std::string_view field);

// Code units of a UTF-16LE field up to its first NUL, at most maxUnits of them.
std::u16string FieldText(std::string_view field, std::size_t maxUnits);

// The bytes of a field up to its first NUL.
std::string_view UpToNul(std::string_view field);

// An element symbol keeps at most four characters, and a blank in the fourth and then in the third place ends it, so
// blank-padded symbols read without their padding ("B1  " → "B1", while "  " stays two blanks). Utf16Symbol reads a
// UTF-16LE field, Cp932Symbol a field of CP932 bytes (up to a NUL).
std::u16string Utf16Symbol(std::string_view field);
std::u16string Cp932Symbol(std::string_view field);
