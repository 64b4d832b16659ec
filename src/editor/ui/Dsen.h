// The free-line tool dialog: type and colour of the next free line, and whether its end offsets are asked.
#pragma once

#include <QColor>
#include <QDialog>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
struct EditorState;

class TDsenDlg : public QDialog {
    Q_OBJECT
public:
    explicit TDsenDlg(EditorState& e, QWidget* parent = nullptr);

    QComboBox* Cshurui;
    QLabel* sencolor; // the colour swatch
    QPushButton* Bcolor;
    QCheckBox* Csenoff;

    void CshuruiChange(int item);
    void BcolorClick();
    void CsenoffClick();

    // The colour dialog, opened with the colour chosen last; an invalid colour when the user cancels. Tests replace
    // it.
    std::function<QColor(const QColor& initial)> chooseColour;

protected:
    // Shows the type and colour in force, which a reset may have changed while the dialog was hidden.
    void showEvent(QShowEvent* event) override;

private:
    void ShowSwatch();

    EditorState& e_;
    QColor lastChoice_ = Qt::black;
};
