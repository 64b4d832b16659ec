// The wall tool dialog 壁の設定: the choices for the next wall, narrow with the opening and fitting, wide with the
// faces, the mud wall and the brace.
#pragma once

#include <QDialog>

#include "state/Model.h"

struct Document;

class TDkabeDlg : public QDialog {
    Q_OBJECT
public:
    explicit TDkabeDlg(Document& doc, QWidget* parent = nullptr);

    // The controls as the fields of a new wall, read whether shown or hidden.
    KabeRec ToolWall() const;
    // The settings changed from elsewhere (要素の取得): a showing dialog takes them at once.
    void SettingsChanged();
    void BdispClick();
    void FormShow();

    double kabeDlgFactor = 1.0;
    int kabeDlgWide = 0;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Connect();
    void Opening(int shurui);

    Document& doc_;
    QPoint narrowAt_, wideAt_; // where the last widening started and where it left the window
};
