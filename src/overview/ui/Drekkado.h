// The deterioration view 劣化度の確認: the published table with the committed points of the survey, read-only.
#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QLabel>

#include "state/Overview.h"

class TDrekkadoDlg : public QDialog {
    Q_OBJECT
public:
    explicit TDrekkadoDlg(Overview& overview, QWidget* parent = nullptr);

    // Fills the boxes and labels from the committed points (every showing does).
    void FormPaint();

    QCheckBox* rs[REKKA_KOUMOKU_COUNT]; // 存在点数 rs1..rs13
    QCheckBox* rr[REKKA_KOUMOKU_COUNT]; // 劣化点数 rr1..rr13
    QLabel *rssum, *rrsum, *rekkakeisu;

protected:
    void showEvent(QShowEvent* event) override;

private:
    Overview& overview_;
};
