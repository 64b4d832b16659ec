// UTF-8 ⇄ UTF-16 for texts of the model.
#include "platform/Text.h"

namespace {

// Picks the byte count from the code point's range and puts the high bits in the lead byte. For
// example, U+00E9 takes the two-byte branch: 0xC0 | 0x03 = 0xC3, then 0x80 | 0x29 = 0xA9.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

constexpr char16_t REPLACEMENT = u'\uFFFD';

} // namespace

std::string ToUtf8(std::u16string_view text) {
    std::string out;
    // One UTF-16 unit yields at most three bytes, and a surrogate pair (two units) yields four, so
    // three bytes per unit covers the worst case.
    out.reserve(text.size() * 3);
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        // A high surrogate followed by a low one joins into one code point. For example, D83D DE00
        // gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, and ++i consumes the second unit.
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c < 0xE000) {
            c = REPLACEMENT;
        }
        AppendUtf8(out, c);
    }
    return out;
}

std::u16string FromUtf8(std::string_view text) {
    std::u16string out;
    // Each input byte yields at most one UTF-16 unit, since a four-byte sequence yields two, so
    // the input size is enough.
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        unsigned char b = static_cast<unsigned char>(text[i]);
        // The lead byte's top bits give the number of continuation bytes. A stray continuation
        // byte (10xxxxxx) or a byte from 0xF8 up gives -1.
        int extra = b < 0x80 ? 0 : (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : (b & 0xF8) == 0xF0 ? 3 : -1;
        char32_t c = extra == 0 ? b : extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
        // The whole sequence must lie inside text, or the lead byte counts as malformed.
        bool ok = extra >= 0 && i + static_cast<std::size_t>(extra) < text.size();
        for (int k = 1; ok && k <= extra; ++k) {
            unsigned char t = static_cast<unsigned char>(text[i + k]);
            if ((t & 0xC0) != 0x80)
                ok = false;
            else
                c = (c << 6) | (t & 0x3F);
        }
        // The smallest code point each length may carry. A smaller value is an overlong form (C0
        // 80 decodes to 0, below 0x80), and it is rejected together with values above 0x10FFFF and
        // surrogates.
        static constexpr char32_t MIN_FOR[4] = {0, 0x80, 0x800, 0x10000};
        if (ok && (c < MIN_FOR[ok ? extra : 0] || c > 0x10FFFF || (c >= 0xD800 && c < 0xE000)))
            ok = false;
        // Only the lead byte is replaced and skipped, so the bytes after it are decoded afresh.
        // For example, E2 41 gives U+FFFD and then 'A'.
        if (!ok) {
            out += REPLACEMENT;
            ++i;
            continue;
        }
        // A code point above the BMP is split into a high and low surrogate holding its upper and
        // lower ten bits.
        if (c >= 0x10000) {
            c -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (c >> 10));
            out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        } else {
            out += static_cast<char16_t>(c);
        }
        i += extra + 1;
    }
    return out;
}
