// The open and save dialogs of the program's files.
#include "platform/qt/FileChooser.h"

#include <QFileDialog>

#include "platform/qt/DialogOwner.h"

std::string ChooseFilePath(QWidget* parent, bool save, const QStringList& filters, const QString& suffix,
                           const std::string& current) {
    // The dialog belongs to the window in front and is lifted above any stay-on-top window, so it
    // cannot open hidden beneath one.
    QFileDialog dialog(DialogOwner(parent));
    KeepAboveStayOnTop(&dialog);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // An open needs an existing file; a save accepts any name.
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // The suffix is added when the typed name has none.
    dialog.setDefaultSuffix(suffix);
    dialog.setNameFilters(filters);
    if (!current.empty())
        dialog.selectFile(QString::fromStdString(current));
    // A cancel, or an accept with nothing selected, gives the empty path.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::string();
    return dialog.selectedFiles().first().toStdString();
}

std::string ChooseYousoFilePath(QWidget* parent, bool save) {
    // Library files are offered first, then all files, with no name to start with.
    return ChooseFilePath(parent, save,
                          {QString::fromUtf8("要素データファイル (*.zd1)"), QString::fromUtf8("全てのファイル (*.*)")},
                          QStringLiteral("zd1"));
}
