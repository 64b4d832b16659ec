// The one formatter of the report pages' printf-style lines, independent of the process locale.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// One argument of Fmt: a text, an integer or a real number.
struct FmtArg {
    enum class Type { Text, Int, Real };
    Type type;
    std::u16string_view text;
    long long i = 0;
    double d = 0.0;
    FmtArg(std::u16string_view t) : type(Type::Text), text(t) {}
    FmtArg(const char16_t* t) : type(Type::Text), text(t) {}
    FmtArg(const std::u16string& t) : type(Type::Text), text(t) {}
    FmtArg(int v) : type(Type::Int), i(v) {}
    FmtArg(long long v) : type(Type::Int), i(v) {}
    FmtArg(double v) : type(Type::Real), d(v) {}
};

// Formats like the wide printf of the pages: %s, %ls and %S take a text, %d, %i and %u an integer, %f a real
// number, %c a character code, %% a percent sign; the flags -, +, blank and 0, a width and a precision. Widths and
// precisions count UTF-16 characters, so a full-width character fills one place as it does in the pages' formats.
// Numbers are always written with '.', whatever the locale. An integer given to %f is taken as a real number and a
// real number given to %d is cut toward zero; a missing argument writes nothing.
std::u16string Fmt(std::u16string_view format, std::initializer_list<FmtArg> args);

// text followed by blanks up to the given display cells (one for a character the Japanese code page writes in one
// byte, two for any other), so that the column after it starts in the same place whatever the text's characters;
// a longer text is kept whole.
std::u16string PadCells(std::u16string_view text, int cells);

// A number the sheets write between 第 and 号 without the 第 it was typed with and the 号 it ends with, so that
// the sheet adds each only where it is missing.
std::u16string_view BareNumber(std::u16string_view number);
// The number between 第 and 号 as a sheet writes it: a number typed with either keeps it once.
std::u16string ProgrammeNumberText(std::u16string_view number);
