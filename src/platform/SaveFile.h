// Saving a file so that a failure never costs the user the copy already on disk.
#pragma once

#include <string>
#include <string_view>

// The backup of a saved file: its folder, its name without the extension, and ".BAK" (lib.zd1 → lib.BAK).
std::string BackupPath(const std::string& path);

// Writes bytes to a temporary file beside path; only when it is whole on disk does an existing file at path become
// its backup (replacing an older backup) and the new file take its place. Returns true when the new file is in
// place; on false, no temporary file is left behind and the file at path, if any, is still there.
bool SaveFileWithBackup(const std::string& path, std::string_view bytes);
