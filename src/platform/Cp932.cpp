// CP932 conversion over glibc iconv. glibc's "CP932" table is the Windows one (it maps ～ and the NEC and IBM
// rows, which "SHIFT_JIS" refuses) but it rejects a few bytes Windows accepts; those are handled here byte by byte.
#include "platform/Cp932.h"

#include <cerrno>
#include <iconv.h>

namespace {

constexpr char16_t NAKAGURO = u'\u30FB'; // ・, what Windows gives for a pair without a character

// One conversion direction, opened once per thread and kept; iconv descriptors are not thread-safe.
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter() {
        if (ok())
            iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    // Converts in whole; returns the number of output bytes, or 0 when iconv refuses the input.
    std::size_t Convert(const char* in, std::size_t inLen, char* out, std::size_t outCap) {
        if (!ok())
            return 0;
        char* inPtr = const_cast<char*>(in);
        char* outPtr = out;
        std::size_t inLeft = inLen;
        std::size_t outLeft = outCap;
        std::size_t r = iconv(cd_, &inPtr, &inLeft, &outPtr, &outLeft);
        if (r == static_cast<std::size_t>(-1) || inLeft != 0) {
            iconv(cd_, nullptr, nullptr, nullptr, nullptr); // back to the initial state after a refusal
            return 0;
        }
        return outCap - outLeft;
    }

private:
    iconv_t cd_;
};

Converter& Decoder() {
    thread_local Converter c("UTF-16LE", "CP932");
    return c;
}

Converter& Encoder() {
    thread_local Converter c("CP932", "UTF-16LE");
    return c;
}

bool IsLeadByte(unsigned char b) {
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}
bool IsTrailByte(unsigned char b) {
    return b >= 0x40 && b <= 0xFC && b != 0x7F;
}

// Single bytes that Windows maps and glibc refuses, with their code points.
constexpr struct {
    unsigned char byte;
    char16_t code;
} WINDOWS_SINGLE_BYTES[] = {
    {0x80, u'\u0080'}, {0xA0, u'\uF8F0'}, {0xFD, u'\uF8F1'}, {0xFE, u'\uF8F2'}, {0xFF, u'\uF8F3'}};

char16_t DecodePair(unsigned char lead, unsigned char trail) {
    const char in[2] = {static_cast<char>(lead), static_cast<char>(trail)};
    char out[8];
    std::size_t n = Decoder().Convert(in, 2, out, sizeof out);
    if (n != 2)
        return NAKAGURO;
    return static_cast<char16_t>(static_cast<unsigned char>(out[0]) | (static_cast<unsigned char>(out[1]) << 8));
}

// The CP932 bytes of one character given as one or two UTF-16 code units; "?" when CP932 has no such character.
std::string EncodeChar(std::u16string_view units) {
    char16_t c = units[0];
    if (units.size() == 1) {
        if (c < 0x80)
            return std::string(1, static_cast<char>(c));
        for (const auto& s : WINDOWS_SINGLE_BYTES)
            if (s.code == c)
                return std::string(1, static_cast<char>(s.byte));
        if (c >= 0xFF61 && c <= 0xFF9F) // half-width katakana
            return std::string(1, static_cast<char>(0xA1 + (c - 0xFF61)));
        if (c >= 0xD800 && c < 0xE000) // an unpaired surrogate
            return "?";
    }
    char in[4];
    for (std::size_t i = 0; i < units.size(); ++i) {
        in[2 * i] = static_cast<char>(units[i] & 0xFF);
        in[2 * i + 1] = static_cast<char>(units[i] >> 8);
    }
    char out[8];
    std::size_t n = Encoder().Convert(in, 2 * units.size(), out, sizeof out);
    return n == 0 ? std::string("?") : std::string(out, n);
}

} // namespace

std::u16string FromCp932(std::string_view bytes) {
    std::u16string out;
    out.reserve(bytes.size());
    std::size_t i = 0;
    while (i < bytes.size()) {
        unsigned char b = static_cast<unsigned char>(bytes[i]);
        if (b < 0x80) {
            out += static_cast<char16_t>(b);
            ++i;
        } else if (b >= 0xA1 && b <= 0xDF) {
            out += static_cast<char16_t>(0xFF61 + (b - 0xA1));
            ++i;
        } else if (IsLeadByte(b)) {
            if (i + 1 < bytes.size() && IsTrailByte(static_cast<unsigned char>(bytes[i + 1]))) {
                out += DecodePair(b, static_cast<unsigned char>(bytes[i + 1]));
                i += 2;
            } else {
                // The next byte cannot end this character: it starts the next one.
                out += NAKAGURO;
                ++i;
            }
        } else {
            char16_t code = NAKAGURO;
            for (const auto& s : WINDOWS_SINGLE_BYTES)
                if (s.byte == b)
                    code = s.code;
            out += code;
            ++i;
        }
    }
    return out;
}

std::string ToCp932(std::u16string_view text, std::size_t maxBytes) {
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t units = 1;
        if (text[i] >= 0xD800 && text[i] < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] < 0xE000)
            units = 2;
        std::string bytes = EncodeChar(text.substr(i, units));
        if (maxBytes != std::string::npos && out.size() + bytes.size() > maxBytes)
            break;
        out += bytes;
        i += units;
    }
    return out;
}
