// The settings section of the house file as one table: each row's fields in file order with their format, width and
// the variable they fill. The writer, the reader and the reader of the previous format all walk this table.
#pragma once

#include <cstddef>

struct Document;
struct FileState;

enum class SettingFormat : unsigned char {
    End,    // no more fields in the row
    Marker, // "[kihon]" and its NUL, width 8
    Int,    // "%5i", width 5
    Kilo,   // "%16li" of the value × 1000 made integer, width 16; the reader divides by 1000
    Real0,  // "%5.0f", width 5
    Real3,  // "%7.3f", width 7
    Text,   // UTF-16LE text of width / 2 code units
    Nul,    // the NUL behind a number or a group of "%5i" numbers, width 1
    // Rows with one entry per record of section 5; width is the bytes per record.
    WallWeights, // per wall: omosa "%5i", omosaValue "%7.3f", NUL
    RectWeights, // per roof/floor rectangle: omosa "%5i", omosaValue "%7.3f", koubai "%7.3f", NUL
    TriWeights,  // per roof/floor triangle, the same
    RectTsuika,  // per rectangle: tsuika "%7.3f", NUL
    TriTsuika,   // per triangle, the same
};

// What the current reader does besides storing a row's values (the writer only needs JibanPacked).
enum class SettingRule : unsigned char {
    None,
    ShindanHouSubZero,  // shindanHouSub is set to 0 after the row
    KaisuuClamp,        // kaisuu[0] above 2 sets all three storey values to 2
    JibanPacked,        // one int: jiban + 8 × jibanNanjaku
    SetsugouRefineOne,  // setsugouRefine is set to 1 after the row
    YousoNashiZeroZero, // yousoNashiZero is set to 0 after the row
    ZeroKeeps,          // a value of 0 keeps the value in memory (unit weights)
    BlankKeeps,         // a text whose first character is an ASCII blank keeps the text in memory
};

// The variable behind a field: exactly one of the pointers is set.
struct FieldRef {
    int* i = nullptr;
    double* d = nullptr;
    char16_t* text = nullptr;
    std::size_t size = 0; // of text, code units with the NUL
};

// k is the repeat index of the row: 0..repeat - 1, p × 3 + f for rows over plans and floors.
using FieldAccess = FieldRef (*)(FileState& doc, int k);

struct SettingField {
    SettingFormat format;
    int width;
    FieldAccess access;
    const char* name; // the variable as the code names it, for dumps and messages
};

constexpr int MAX_ROW_FIELDS = 10;

struct SettingRow {
    int row; // 1..207, the row's number in file order
    int repeat;
    SettingRule rule;
    SettingField fields[MAX_ROW_FIELDS]; // one repetition; ends at the first End
};

constexpr int SETTINGS_ROW_COUNT = 207;
extern const SettingRow SETTINGS_ROWS[SETTINGS_ROW_COUNT];

// The first row of the section that the previous format does not have.
constexpr int FIRST_CURRENT_ONLY_ROW = 114;

// Bytes of the section without its per-record rows (33714).
int FixedSettingsBytes();
