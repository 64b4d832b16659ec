// The number format and the list and member separators of the tool's JSON.
#include "platform/JsonWriter.h"

#include <cmath>

#include "platform/Number.h"

void PutJsonNumber(std::string& out, double v) {
    out += std::isfinite(v) ? FormatShortest(v) : "null";
}

void PutJsonNumber(std::string& out, int v) {
    out += std::to_string(v);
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
