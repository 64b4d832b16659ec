// The element library editor: its boxes, OK, and reading and writing the library file through the working copies.
#pragma once

#include <map>
#include <string>

#include "state/Library.h"
#include "state/LibraryEditState.h"

struct Model;
struct Document;
class DialogPort;

// Overwrites the working copies whole from the live tables, as every opening of the editor does.
void CopyLibraryToEdit(const Model& model, LibraryEditState& edit);

// The editor's boxes. Every edit box has a name: "E", the page letter (m face, s brace, t mud wall; y 床仕様,
// h 火打), the field letter (n 名称, k 記号, t 耐力, g 剛性, b 壁倍率, s 診断, d 表示; on the floor page n 名称 and
// b 床倍率) and the row's label number (No.n is element row n - 1; floor labels are the row indices).

using YousoBoxTexts = std::map<std::string, std::string>; // box name → UTF-8 text

std::string YousoBoxName(char page, char field, int label);

// The texts of every box: face rows No.1-45 with all seven fields, brace and mud rows No.1-15 without 表示, and the
// live floor user rows (床仕様 17-21, 火打 10-14); numbers as "%5.2f", 剛性 "%7.2f", flags "%1i".
YousoBoxTexts YousoEditTexts(const LibraryEditState& edit, const Model& model);

// Whether each element box is enabled, by the unlock boxes: No.1-2 never, face No.35-45 and brace No.10-11 always,
// the other shown rows while their table's box is checked; hidden rows never. Floor boxes are always enabled.
std::map<std::string, bool> YousoEditEnabled(const LibraryEditState& edit);

// Reads the element boxes of the shown rows (face No.1-45, brace No.1-13, mud No.1-6) into the working copies.
// Only a box whose text differs from what the dialog filled in is parsed, so a stored value with more decimals than
// its box shows is kept. Texts are taken unchanged; numbers leniently ("abc" 0, "2.5kN" 2.5).
void GetYousoEditFields(LibraryEditState& edit, const YousoBoxTexts& shown, const YousoBoxTexts& now);

// OK: reads the boxes, copies the working copies whole into the live tables and the changed floor boxes into the
// live floor user rows.
void ApplyYousoEdit(Model& model, LibraryEditState& edit, const YousoBoxTexts& shown, const YousoBoxTexts& now);

// The live rows the editor can change, taken when it opens; when it closes (OK or キャンセル) with any of them
// unlike then, the house is marked modified: 読込 writes the floor rows at once, so even キャンセル may leave a change.
struct LibraryRowsRec {
    MenzaiYousoRec menzai[MENZAI_YOUSO_COUNT];
    YousoRec suji[SUJI_YOUSO_COUNT];
    YousoRec tsuchi[TSUCHI_YOUSO_COUNT];
    char16_t yukaShiyouMei[YUKA_SHIYOU_COUNT][FLOOR_SPEC_NAME_LEN];
    double yukaShiyouBairitsu[YUKA_SHIYOU_COUNT];
    char16_t hiuchiMei[HIUCHI_COUNT][FLOOR_SPEC_NAME_LEN];
    double hiuchiBairitsu[HIUCHI_COUNT];
};
LibraryRowsRec LibraryRows(const Model& model);
void MarkLibraryChange(Document& doc, const LibraryRowsRec& atOpen);

// 読込: the library file chooser, then the file into the working copies (by the unlock boxes) and the floor user
// rows. Returns whether a file was read; then the boxes must be filled anew.
bool LoadYousoEdit(LibraryEditState& edit, Model& model, DialogPort& dialogs);
// 保存: reads the boxes into the working copies, then the chooser and the file (the working copies and the live
// floor rows). Returns whether a file was written.
bool SaveYousoEdit(LibraryEditState& edit, const Model& model, DialogPort& dialogs, const YousoBoxTexts& shown,
                   const YousoBoxTexts& now);
