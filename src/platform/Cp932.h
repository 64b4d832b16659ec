// Texts in the Japanese Windows code page (CP932), as the element library file and the previous data format store
// them, to and from the UTF-16 texts of the model. Conversion never fails: what cannot be converted is substituted.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// CP932 bytes → UTF-16, as Windows reads them: a pair with a lead and a trail byte but no character becomes "・"
// (the whole pair); a lead byte without a valid trail byte becomes "・" on its own; the single bytes 80, A0 and
// FD–FF become U+0080 and U+F8F0–U+F8F3, so they are written back unchanged. A NUL is kept like any character.
std::u16string FromCp932(std::string_view bytes);

// UTF-16 → CP932; a character CP932 cannot hold is written as "?", as Windows does. The text is cut after its last
// whole character that fits maxBytes, so a double-byte character is never split.
std::string ToCp932(std::u16string_view text, std::size_t maxBytes = std::string::npos);
