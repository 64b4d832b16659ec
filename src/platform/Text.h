// Fixed-width UTF-16 text buffers of the model records, and their conversion to and from UTF-8.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Length up to the first NUL, never beyond the buffer.
template <std::size_t N> std::size_t TextLength(const char16_t (&text)[N]) {
    std::size_t n = 0;
    while (n < N && text[n] != u'\0')
        ++n;
    return n;
}

// Copies src into a fixed buffer, cut to N - 1 characters, NUL-filled behind. A cut never leaves the first half of
// a surrogate pair at the end: the whole character goes.
template <std::size_t N> void CopyText(char16_t (&dst)[N], std::u16string_view src) {
    std::size_t n = src.size() < N - 1 ? src.size() : N - 1;
    if (n < src.size() && n > 0 && src[n - 1] >= 0xD800 && src[n - 1] < 0xDC00)
        --n;
    for (std::size_t i = 0; i < N; ++i)
        dst[i] = i < n ? src[i] : u'\0';
}

template <std::size_t N> std::u16string_view TextView(const char16_t (&text)[N]) {
    return std::u16string_view(text, TextLength(text));
}

// UTF-16 → UTF-8; an unpaired surrogate becomes U+FFFD.
std::string ToUtf8(std::u16string_view text);
// UTF-8 → UTF-16; a malformed byte becomes U+FFFD.
std::u16string FromUtf8(std::string_view text);
