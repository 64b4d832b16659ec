// Message boxes and choosers belong to the dialog in front, not to the main window.
#include "platform/qt/DialogOwner.h"

#include <QApplication>
#include <QWidget>

QWidget* DialogOwner(QWidget* fallback) {
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget* active = QApplication::activeWindow())
        return active;
    return fallback;
}

void KeepAboveStayOnTop(QWidget* dialog) {
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (w != dialog && w->isVisible() && w->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) {
            dialog->setWindowFlag(Qt::WindowStaysOnTopHint, true);
            return;
        }
}
