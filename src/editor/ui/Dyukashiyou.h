// The floor rigidity tool dialog (屋根床仕様の設定): the shape and the 仕様 and 火打 rows of the next
// region, over two legends of the floor checks' colours.
#pragma once

#include <QComboBox>
#include <QDialog>
#include <QRadioButton>
#include <functional>

struct Document;

class TDyukashiyouDlg : public QDialog {
    Q_OBJECT
public:
    // changed: the shape changed, so the plan view drops a pending point and repaints.
    TDyukashiyouDlg(Document& doc, std::function<void()> changed, QWidget* parent = nullptr);

    QRadioButton *Rkukei, *Rsankaku;
    QComboBox *Cshiyou, *Chiuchi;

protected:
    // FormShow: the lists from the live library, the choices and the shape as the editor holds them.
    void showEvent(QShowEvent* event) override;

private:
    Document& doc_;
    std::function<void()> changed_;
};
