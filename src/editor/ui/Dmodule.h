// The module dialog: a new grid module, and how the intervals that differ from it are re-spaced.
#pragma once

#include <QDialog>

class QComboBox;
class QPushButton;
class QRadioButton;
class MainWindowPort;
class Prompter;
struct Document;

class TDmoduleDlg : public QDialog {
    Q_OBJECT
public:
    TDmoduleDlg(Document& doc, MainWindowPort& port, Prompter& prompter, QWidget* parent = nullptr);

    QComboBox* Cmodule;
    // モジュール寸法に変更, 新旧モジュールの寸法比に比例して変更, 変更しない: the choice lasts the run.
    QRadioButton *Rchokusetsu, *Rhirei, *Rnone;
    QPushButton *OKBtn, *CancelBtn;

    // Changes the module as typed and closes, also after a refusal.
    void OKBtnClick();

protected:
    // Shows the module in force.
    void showEvent(QShowEvent* event) override;

private:
    Document& doc_;
    MainWindowPort& port_; // the undo buttons
    Prompter& prompter_;
};
