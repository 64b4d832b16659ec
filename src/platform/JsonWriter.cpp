// The number format and the list and member separators of the tool's JSON.
#include "platform/JsonWriter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

#include "platform/Number.h"

void PutJsonNumber(std::string& out, double v) {
    out += std::isfinite(v) ? FormatShortest(v) : "null";
}

void PutJsonNumber(std::string& out, int v) {
    out += std::to_string(v);
}

namespace {

// The text of one number at to, as PutJsonNumber writes it; to has room for the longest.
char* NumberText(char* to, char* end, double v) {
    if (!std::isfinite(v)) {
        std::memcpy(to, "null", 4);
        return to + 4;
    }
    return std::to_chars(to, end, v).ptr;
}

char* NumberText(char* to, char* end, int v) {
    return std::to_chars(to, end, v).ptr;
}

// The list through a small buffer that goes to out whenever the next item might not fit.
template <class T> void PutNumbers(std::string& out, const T* values, std::size_t count, const char* separator) {
    constexpr std::size_t LONGEST = 24; // "-2.2250738585072014e-308"
    const std::size_t separatorSize = std::strlen(separator);
    char buffer[256];
    char* const end = buffer + sizeof buffer;
    char* at = buffer;
    *at++ = '[';
    for (std::size_t i = 0; i < count; ++i) {
        if (static_cast<std::size_t>(end - at) < separatorSize + LONGEST + 1) {
            out.append(buffer, static_cast<std::size_t>(at - buffer));
            at = buffer;
        }
        if (i != 0)
            at = std::copy_n(separator, separatorSize, at);
        at = NumberText(at, end, values[i]);
    }
    *at++ = ']';
    out.append(buffer, static_cast<std::size_t>(at - buffer));
}

} // namespace

void PutJsonNumbers(std::string& out, const double* values, std::size_t count, const char* separator) {
    PutNumbers(out, values, count, separator);
}

void PutJsonNumbers(std::string& out, const int* values, std::size_t count, const char* separator) {
    PutNumbers(out, values, count, separator);
}

JsonList::JsonList(std::string& out, const char* separator) : out_(out), separator_(separator) {
    out_ += '[';
}

JsonList::~JsonList() {
    out_ += ']';
}

std::string& JsonList::Item() {
    if (!first_)
        out_ += separator_;
    first_ = false;
    return out_;
}

std::string& JsonMembers::Key(const char* name) {
    const bool lines = layout_ == JsonLayout::Lines;
    if (!first_)
        out_ += lines ? ",\n" : ",";
    first_ = false;
    out_ += lines ? "  \"" : "\"";
    out_ += name;
    out_ += lines ? "\": " : "\":";
    return out_;
}
