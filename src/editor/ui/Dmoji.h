// The text tool dialog: the text of the next input, and the clearing of every text of the floor.
#pragma once

#include <QDialog>
#include <functional>

class QLineEdit;
class QPushButton;
struct Document;
class MainWindowPort;
class Prompter;

class TDmojiDlg : public QDialog {
    Q_OBJECT
public:
    // changed runs after the floor's texts were cleared.
    TDmojiDlg(Document& doc, MainWindowPort& port, Prompter& prompter, std::function<void()> changed,
              QWidget* parent = nullptr);

    QLineEdit* name;        // the text of the next input
    QPushButton* Ballclear; // この階の文字を全消去

    void BallclearClick();
    // Shows mojiName, which a deleted text has just become.
    void ShowName();

private:
    Document& doc_;
    MainWindowPort& port_;
    Prompter& prompter_;
    std::function<void()> changed_;
};
