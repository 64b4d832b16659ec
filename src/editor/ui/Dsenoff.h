// The free-line offset dialog: how far each end of a new free line lies off its grid point.
#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QPushButton;

class TDsenoffDlg : public QDialog {
    Q_OBJECT
public:
    explicit TDsenoffDlg(QWidget* parent = nullptr);

    QComboBox *Cox1, *Coy1, *Cox2, *Coy2;
    QCheckBox* Coffflag; // keep the offsets for the next line
    QPushButton *OKBtn, *CancelBtn;

    // Opens modally, centred on the screen, showing offset; what the user types goes into offset and keep at once.
    // True on OK.
    bool Run(double (&offset)[4], int& keep);

private:
    double (*offset_)[4] = nullptr;
    int* keep_ = nullptr;
};
