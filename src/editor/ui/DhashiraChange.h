// The column change dialog 柱の変更: the attributes of one column, or its deletion; modal, centred on the screen.
#pragma once

#include <QDialog>

#include "editor/ui/HashiraControls.h"

class QCheckBox;
class QLabel;
class QPushButton;
struct HashiraHenkouRec;

class ThashiraChangeDlg : public QDialog {
    Q_OBJECT
public:
    explicit ThashiraChangeDlg(QWidget* parent = nullptr);

    // Shows the column that h holds and waits; the user's choice is left in h.mode.
    void Edit(HashiraHenkouRec& h);

    QLabel *Label1, *Lchuui;
    HashiraGroups groups;
    QCheckBox* Ckaishu;
    QPushButton *Bshoukyo, *OKBtn, *CancelBtn;

    void CkaishuClick();
    void OKBtnClick();
    void BshoukyoClick();
    // キャンセル, Esc and the window's close button.
    void reject() override;

protected:
    // The controls are filled when the dialog shows, not on every activation: switching to another window and
    // back would throw away what the user chose.
    void showEvent(QShowEvent* event) override;

private:
    HashiraHenkouRec* henkou_ = nullptr;
    HashiraControlsRec shown_{}; // what the controls showed when the dialog opened
};
