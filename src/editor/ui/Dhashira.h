// The column tool dialog 柱の設定: the kind and the hardware of the next column, and the hidden groups of its corner
// rule, wood, sections and deterioration, which keep their state and are read all the same.
#pragma once

#include <QWidget>

#include "editor/ui/HashiraControls.h"

class QRadioButton;

class TDhashiraDlg : public QWidget {
    Q_OBJECT
public:
    explicit TDhashiraDlg(QWidget* parent = nullptr);

    QRadioButton *Rkuda, *Rtoushi, *Rtoushi2; // 管柱, 通し柱(1-2), 通し柱(2-3)
    HashiraGroups groups;

    // The choices for a new column, as the column input reads them.
    HashiraControlsRec Choices() const;
};
