// The element library editor: the face, brace and mud-wall tables and the floor user rows on six pages, the unlock
// boxes of the predefined rows, and 読込/保存 of library files. Made once by the main window: the unlock boxes, the
// enabled boxes and the page on top stay as the user left them.
#pragma once

#include <QDialog>
#include <QHash>

#include "model/LibraryEdit.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class DialogPort;

class TDkabetsuikaDlg : public QDialog {
    Q_OBJECT
public:
    TDkabetsuikaDlg(Document& doc, DialogPort& dialogs, QWidget* parent = nullptr);

    QTabWidget* PageControl1;
    QCheckBox *Cmc, *Csc, *Ctc;
    QPushButton *Bload, *Bsave, *OKBtn, *CancelBtn;
    QLineEdit* Box(const std::string& name) const;

    void SetYousoEditFields();
    void OKBtnClick();
    void BloadClick();
    void BsaveClick();
    // Closing by any way (OK, キャンセル, Esc) marks the house modified when a live row changed while open.
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    YousoBoxTexts Texts() const;
    void ShowEnabled();

    Document& doc_;
    DialogPort& dialogs_;
    QHash<QString, QLineEdit*> boxes_;
    YousoBoxTexts shown_;   // what SetYousoEditFields put in the boxes
    LibraryRowsRec atOpen_; // the live rows when the dialog opened
};
