// The main window's caption: the title format with the house's path in it.
#pragma once

#include <string>

struct EditorState;
class MainWindowPort;

// The title format with its one "%s" replaced by path ("%%" stands for "%").
std::string FormatTitle(const std::string& format, const std::string& path);

// Formats titleText from titleFormat and filePath and puts it on the main window's caption.
void UpdateTitle(EditorState& e, MainWindowPort& port);
