// The grid tool dialog: what a click does in the grid mode, the module, and the turn of the building.
#pragma once

#include <QDialog>
#include <functional>

class QLabel;
class QPushButton;
class QRadioButton;
class MainWindowPort;
struct Document;

class TDtoorishinnDlg : public QDialog {
    Q_OBJECT
public:
    TDtoorishinnDlg(Document& doc, MainWindowPort& port, QWidget* parent = nullptr);

    QRadioButton *Rxadd, *Rxchange, *Ryadd, *Rychange, *Rdel;
    QLabel* Lmodule;
    QPushButton *Bikkatsu, *Bkaiten; // モジュール 変更, 建物回転 実行

    // The module dialog, modal; then Lmodule shows the module in force.
    void BikkatsuClick();
    // Turns the building by 90° to the left.
    void BkaitenClick();

    // Opens the module dialog (the window owns it); called after the module dialog and the turn, which change the
    // model.
    std::function<void()> showModule, changed;

    // Lmodule shows the module in force (also after 戻る and 進む).
    void ShowModule();

protected:
    // Shows the module and checks the sub-mode in force.
    void showEvent(QShowEvent* event) override;

private:
    Document& doc_;
    MainWindowPort& port_;
};
