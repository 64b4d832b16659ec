// The plan copy dialog: copies or swaps floors between the plans into the current plan, empties the current floor or
// strips its wall elements. Made once by the main window, so its boxes keep their state between showings.
#pragma once

#include <QDialog>

class QCheckBox;
class QPushButton;
class QRadioButton;
struct Document;
class MainWindowPort;
class Prompter;

class TDcopyDlg : public QDialog {
    Q_OBJECT
public:
    TDcopyDlg(Document& doc, MainWindowPort& port, Prompter& prompter, QWidget* parent = nullptr);

    QCheckBox* CheckBox1;
    QRadioButton *Rd0, *Rd1, *Rd2;
    QRadioButton *Rmc, *Rmp;
    QRadioButton *Rs0, *Rs1, *Rs2;
    QCheckBox *Ck3, *Ck2, *Ck1;
    QPushButton *Bdelete, *Byousodelete, *OKBtn, *CancelBtn;

    void OKBtnClick();
    void BdeleteClick();
    void ByousodeleteClick();

protected:
    // The radios are set when the dialog is shown, not on every paint: a repaint would turn a chosen swap back
    // into a copy from the default source.
    void showEvent(QShowEvent* event) override;

private:
    Document& doc_;
    MainWindowPort& port_;
    Prompter& prompter_;
};
