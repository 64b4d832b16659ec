// The foundation tool dialog: the class of the next foundation segment.
#pragma once

#include <QDialog>

class QRadioButton;
struct EditorState;

class TDkisoDlg : public QDialog {
    Q_OBJECT
public:
    explicit TDkisoDlg(EditorState& e, QWidget* parent = nullptr);

    QRadioButton *Rkiso1, *Rkiso2, *Rkiso3; // 基礎Ⅰ, 基礎Ⅱ, 基礎Ⅲ

protected:
    // Shows the class in force.
    void showEvent(QShowEvent* event) override;

private:
    EditorState& e_;
};
