// The overview dialog shown over a started house, for the dialog's tests.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <memory>

#include "TestDocument.h"
#include "overview/ui/gaiyou2.h"
#include "platform/MainWindowPort.h"
#include "platform/Prompter.h"
#include "state/Document.h"

struct Shown {
    RecordingMainWindowPort port;
    ScriptedPrompter prompter;
    std::unique_ptr<Document> doc = StartedDocument(port);
    std::unique_ptr<Tgaiyou2Dlg> dlg;

    Tgaiyou2Dlg& Show() {
        if (!dlg)
            dlg = std::make_unique<Tgaiyou2Dlg>(*doc, port, prompter);
        dlg->SetPlan(doc->editor.curPlan);
        dlg->show();
        return *dlg;
    }
    QAbstractButton* Button(const char* name) { return Control<QAbstractButton>(dlg.get(), name); }
    void Click(const char* name) { Button(name)->click(); }
};

// Typing text as the keyboard does, one key a character (also where QTest knows no key for it).
inline void TypeText(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &release);
    }
}
