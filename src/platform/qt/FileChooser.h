// The open and save dialogs of the program's files: name filters, the suffix a saved name gets, the name to start with.
#pragma once

#include <QStringList>
#include <string>

class QWidget;

// Returns the chosen path (UTF-8), or an empty one when the user cancels. A save dialog asks itself before
// replacing an existing file.
std::string ChooseFilePath(QWidget* parent, bool save, const QStringList& filters, const QString& suffix,
                           const std::string& current = std::string());

// The dialogs of element library files (.zd1).
std::string ChooseYousoFilePath(QWidget* parent, bool save);
