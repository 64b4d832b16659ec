// The grid interval dialog: the distance of a new grid line or the new width of an interval.
#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
struct AxisRec;

class TaxisDlg : public QDialog {
    Q_OBJECT
public:
    explicit TaxisDlg(QWidget* parent = nullptr);

    QLabel *memo1, *oldnum, *memo2, *memo3;
    QComboBox* newnum;
    QCheckBox *tourishinset, *tosize; // 通り芯に設定, 寸法表示: they keep their states from one use to the next
    QPushButton *OKBtn, *CancelBtn;

    // Fills the form for a.toorishinMode with the width and the proposal of a, and its value list from module.
    void FormShow(const AxisRec& a, double module);
    // Opens modally, centred on the screen; OK leaves the typed value and the result in a, a cancel leaves a as
    // it was.
    void Run(AxisRec& a, double module);

private:
    void OKBtnClick();

    AxisRec* axis_ = nullptr;
};
