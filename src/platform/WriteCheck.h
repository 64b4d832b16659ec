// Why a file cannot be written, in the system's words, for a message when a device that writes it (a PDF printer)
// fails without saying why.
#pragma once

#include <string>

// The reason (as strerror words it) why path cannot be opened for writing: an existing file is opened as it stands,
// neither created nor cut short; a missing one is made and removed again, which finds a missing folder, a folder
// that is a file or one without the right to write. Empty when the file can be written.
std::string WhyNotWritable(const std::string& path);
