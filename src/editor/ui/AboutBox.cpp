// The version box: a plain dialog rather than a message box, whose width Qt fits to the texts alone and so cuts the
// caption on the title bar.
#include "editor/ui/AboutBox.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

#include "platform/qt/WindowFit.h"

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QString::fromUtf8("バージョン情報"));
    auto* column = new QVBoxLayout(this);
    auto* name = new QLabel(QString::fromUtf8("ヨタリム2012"));
    QFont bold = name->font();
    bold.setBold(true);
    name->setFont(bold);
    column->addWidget(name);
    column->addWidget(new QLabel(QStringLiteral("Version 4.2.3")));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    column->addWidget(buttons);
    setMinimumWidth(CaptionWidth(this));
}
