// The roof/floor change dialog (屋根床等の変更): the kind and 外周壁 flag of a region entered again, with 設定,
// 消去 and キャンセル; modal.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

struct Document;
struct YukaHenkouRec;
class MainWindowPort;
class Prompter;

class TDyukachangeDlg : public QDialog {
    Q_OBJECT
public:
    TDyukachangeDlg(Document& doc, MainWindowPort& port, Prompter& prompter, QWidget* parent = nullptr);

    // Shows the region of h, waits for the user and leaves the answer in h.
    void Run(YukaHenkouRec& h);

    QComboBox* Cshiyou;
    QCheckBox* Cgaishu;
    QLabel* chuui;
    QRadioButton *Rkukei, *Rsankaku;
    QPushButton *Bshoukyo, *OKBtn, *CancelBtn;

private:
    Document& doc_;
    MainWindowPort& port_;
    Prompter& prompter_;
    YukaHenkouRec* henkou_ = nullptr;
};
