// The roof/floor tool dialog (屋根床等の設定): the shape, kind and 外周壁 flag of the next region, and the note on
// the 最大矩形 of the floor on screen.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QRadioButton>
#include <functional>

struct Document;
struct LabelState;

// The rows of the kind box, shared with the change dialog.
extern const char* const YUKA_KIND_ITEMS;

// Shows a note's caption and colour on a label.
void ShowChuui(QLabel* label, const LabelState& chuui);

class TDyukaDlg : public QDialog {
    Q_OBJECT
public:
    // changed: the shape changed, so the plan view drops a pending point and repaints.
    TDyukaDlg(Document& doc, std::function<void()> changed, QWidget* parent = nullptr);

    // The note from the model, for the floor on screen.
    void UpdateChuui();

    QRadioButton *Rkukei, *Rsankaku;
    QComboBox* Cshiyou;
    QCheckBox* Cgaishu;
    QLabel* chuui;

protected:
    // The shape and kind as the editor holds them: a reset or the other region dialog may have changed them.
    void showEvent(QShowEvent* event) override;

private:
    void ShapeClick(int shape);
    void CshiyouChange(int item);

    Document& doc_;
    std::function<void()> changed_;
};
