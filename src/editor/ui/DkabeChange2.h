// The wall change dialog 壁の変更: one existing wall's elements, its base strength, and OK, 消去, 手前に表示,
// キャンセル, 要素の取得 and 要素の貼付.
#pragma once

#include <QDialog>
#include <functional>

#include "state/KabeSettei.h"

struct Document;
class Prompter;
class MainWindowPort;
class QLabel;

class TDkabeChange2Dlg : public QDialog {
    Q_OBJECT
public:
    TDkabeChange2Dlg(Document& doc, Prompter& ask, MainWindowPort& window, QWidget* parent = nullptr);

    // Shows kabeHenkou's wall modally, centred; the answer is in kabeHenkou.
    void Open();
    // Called after 要素の取得 changed the tool dialog's settings.
    std::function<void()> toolSettingsChanged;

    void FormShow();
    void UpdateStrength();
    void OKBtnClick();
    void BshoukyoClick();
    void Button3Click();
    void CancelBtnClick();
    void BgetClick();
    void BputClick();
    // Esc and the close box are キャンセル.
    void reject() override;

    QLabel *Ltairyoku, *Lgousei;

private:
    KabeHenkouRec Controls() const;

    Document& doc_;
    Prompter& ask_;
    MainWindowPort& window_;
    KabeHenkouRec atShow_{}; // what the controls read right after FormShow
};
