// The element library file (.zd1): the library editor's working copies of the three element tables and the live
// user rows of the floor tables (床仕様, 火打), as one fixed record of 7099 bytes with CP932 texts and numbers as
// ASCII.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "model/LibraryEdit.h"

struct Model;
class Prompter;

constexpr std::size_t YOUSO_FILE_SIZE = 7099;

enum class YousoReadResult { Accepted, Refused };

// The file's bytes: magic, face rows 0-44, brace rows 0-14 and mud-wall rows 0-14 from the working copies, then
// the 床仕様 rows 17-21 and 火打 rows 10-14 from the live tables.
std::string YousoFileBytes(const LibraryEditState& edit, const Model& model);

// Saves the library file at path (UTF-8): an existing file becomes its .BAK, and a failure says so and leaves the
// file on disk as it was. Returns 1 saved, 0 failed.
int WriteYousoFile(const std::string& path, const LibraryEditState& edit, const Model& model, Prompter& prompter);

// Reads a library file: each element row into its working copy when the table's unlock box in edit is checked or
// the row is a user row the editor always admits (face rows 34-44, brace rows 9-10); the floor user rows straight
// into the live tables. A file that cannot be opened, lacks the magic or is shorter than the record is refused with
// a message, and nothing changes.
YousoReadResult ReadYousoFile(const std::string& path, LibraryEditState& edit, Model& model, Prompter& prompter);
// The same on the file's bytes.
YousoReadResult ReadYousoData(std::string_view bytes, LibraryEditState& edit, Model& model, Prompter& prompter);
