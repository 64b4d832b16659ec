// Reading a whole file that a user named, without ever waiting on something that is not a file.
#pragma once

#include <cstddef>
#include <string>

// Reads the file at path into bytes, at most maxBytes of it. Only a regular file is read: a pipe, a device or a
// folder is refused at once, before anything could wait on it. Returns false, with the reason in why, when the file
// cannot be read.
bool ReadRegularFile(const std::string& path, std::size_t maxBytes, std::string& bytes, std::string& why);
