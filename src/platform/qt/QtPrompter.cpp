// Modal message boxes with the icons and buttons the core asks for.
#include "platform/qt/QtPrompter.h"

#include <QDialogButtonBox>
#include <QLayout>
#include <QMessageBox>

#include "platform/qt/DialogOwner.h"
#include "platform/qt/WindowFit.h"

PromptAnswer QtPrompter::Ask(const std::string& text, const std::string& caption, PromptIcon icon,
                             PromptButtons buttons) {
    // The box opens over the dialog that asks, not behind it.
    QMessageBox box(DialogOwner(parent_));
    KeepAboveStayOnTop(&box);
    box.setWindowTitle(QString::fromStdString(caption));
    box.setText(QString::fromStdString(text));
    // A box sizes itself to its text whenever it lays out, leaving its caption little room: the row of buttons,
    // which spans the box, holds the width the whole caption needs.
    if (auto* row = box.findChild<QDialogButtonBox*>()) {
        const QMargins m = box.layout()->contentsMargins();
        row->setMinimumWidth(CaptionWidth(&box) - m.left() - m.right());
    }
    switch (icon) {
    case PromptIcon::None:
        box.setIcon(QMessageBox::NoIcon);
        break;
    case PromptIcon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case PromptIcon::Warning:
        box.setIcon(QMessageBox::Warning);
        break;
    case PromptIcon::Error:
        box.setIcon(QMessageBox::Critical);
        break;
    case PromptIcon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    }
    switch (buttons) {
    case PromptButtons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case PromptButtons::OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case PromptButtons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case PromptButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    const int result = box.exec();
    switch (result) {
    case QMessageBox::Yes:
        return PromptAnswer::Yes;
    case QMessageBox::No:
        return PromptAnswer::No;
    case QMessageBox::Ok:
        return PromptAnswer::Ok;
    default:
        // Esc or the close box: the safe answer for the buttons shown.
        return buttons == PromptButtons::YesNo ? PromptAnswer::No : PromptAnswer::Cancel;
    }
}
