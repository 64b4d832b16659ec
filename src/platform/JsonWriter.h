// The pieces of the JSON that the inspection tool prints: numbers, lists and the members of an object, written
// into a string the same way for every result.
#pragma once

#include <cstddef>
#include <string>
#include <type_traits>

// The shortest text that reads back as the same double, whatever the locale. JSON has no number for NaN or an
// infinity: such a value is written as null.
void PutJsonNumber(std::string& out, double v);
void PutJsonNumber(std::string& out, int v);

// A list: "[" now, the separator before every item but the first, "]" when it goes out of scope, so nested lists
// close in the order they opened.
class JsonList {
public:
    JsonList(std::string& out, const char* separator);
    ~JsonList();
    JsonList(const JsonList&) = delete;
    JsonList& operator=(const JsonList&) = delete;
    // The text to which the next item is appended, its separator already written.
    std::string& Item();

private:
    std::string& out_;
    const char* separator_;
    bool first_ = true;
};

// A list of count numbers, written as the lists and numbers above would write them, in one go: the results hold
// some 150,000 numbers, nearly all of them 0, and a list and an append for each took most of a printout's time.
void PutJsonNumbers(std::string& out, const double* values, std::size_t count, const char* separator);
void PutJsonNumbers(std::string& out, const int* values, std::size_t count, const char* separator);

// A number, or a whole array nested as it is indexed, every item separated by separator.
template <class T> void PutJsonValue(std::string& out, const T& value, const char* separator) {
    using Item = std::remove_cv_t<std::remove_extent_t<T>>;
    if constexpr (std::is_array_v<T> && (std::is_same_v<Item, double> || std::is_same_v<Item, int>)) {
        PutJsonNumbers(out, value, std::extent_v<T>, separator);
    } else if constexpr (std::is_array_v<T>) {
        JsonList list(out, separator);
        for (const auto& v : value)
            PutJsonValue(list.Item(), v, separator);
    } else {
        PutJsonNumber(out, value);
    }
}

// The first count values of an array.
template <class T> void PutJsonItems(std::string& out, const T* values, int count, const char* separator) {
    PutJsonNumbers(out, values, count < 0 ? 0 : static_cast<std::size_t>(count), separator);
}

// The members of an object, without its braces. Lines: one member a line, each indented by two spaces, separated
// by commas, "name": value; so that a caller can place them among its own. Inline: "name":value separated by
// commas alone.
enum class JsonLayout { Lines, Inline };

class JsonMembers {
public:
    JsonMembers(std::string& out, JsonLayout layout) : out_(out), layout_(layout) {}
    // The text to which the value of member name is appended, its separator and name already written.
    std::string& Key(const char* name);

private:
    std::string& out_;
    JsonLayout layout_;
    bool first_ = true;
};
