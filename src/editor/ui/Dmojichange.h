// The text change dialog: the text of a new text on the plan, typed or picked from the preset room names.
#pragma once

#include <QDialog>
#include <string>

class QComboBox;
class QPushButton;

class TDmojiChangeDlg : public QDialog {
    Q_OBJECT
public:
    explicit TDmojiChangeDlg(QWidget* parent = nullptr);

    QComboBox* name;
    QPushButton *OKBtn, *CancelBtn;

    // Opens modally with text; true on OK with text set to the combo's text.
    bool Run(std::u16string& text);
};
