// The real main window over a fresh document, with scripted dialogs, for the plan editor's window tests.
#pragma once

#include <QApplication>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QTimer>

#include "editor/ui/yotarimu.h"
#include "model/NewDocument.h"

#include <gtest/gtest.h>

// Dialogs: the scripted port, or a subclass that hands some dialogs to the window itself through its member form.
template <class Dialogs = ScriptedDialogPort> class MainWindowFixtureOf : public ::testing::Test {
protected:
    std::unique_ptr<Document> doc = NewDocument();
    ScriptedPrompter prompter;
    Dialogs dialogs{prompter};
    TyotarimuForm form{*doc, &dialogs};

    void SetUp() override {
        if constexpr (requires { dialogs.form; })
            dialogs.form = &form;
        form.showAbout = [] {};
        ASSERT_TRUE(form.FormCreate({QStringLiteral("yotarimu2012")}));
        form.show();
        Settle();
    }
    void Settle() {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
    // A mouse event on the plan view at sheet pixel at.
    void Send(QEvent::Type type, QPoint at, Qt::MouseButton button) {
        QMouseEvent e(type, at, form.control<SheetView>("Sheet")->mapToGlobal(at), button, Qt::NoButton,
                      Qt::NoModifier);
        QCoreApplication::sendEvent(form.control<SheetView>("Sheet"), &e);
        Settle();
    }
    // A node a little inside the visible part of the sheet, (i, j) grid intervals further on (a grid of equal
    // intervals).
    QPoint Node(int i, int j) const {
        const double step = doc->model.module * doc->editor.pixPerMetre;
        const int i0 = static_cast<int>(form.control<SheetView>("Sheet")->imageAt().x() / step) + 2;
        const int j0 = static_cast<int>(form.control<SheetView>("Sheet")->imageAt().y() / step) + 2;
        return {static_cast<int>((i0 + i) * step), static_cast<int>((j0 + j) * step)};
    }
    // The left button released at sheet pixel at.
    void Click(QPoint at) { Send(QEvent::MouseButtonRelease, at, Qt::LeftButton); }
    // Acts on the next modal dialog of that class once it is open (a test that expects none fails on its own).
    template <class Dialog, class F> void WhenModal(F f) {
        auto* poll = new QTimer(&form);
        poll->setInterval(10);
        QObject::connect(poll, &QTimer::timeout, &form, [poll, f] {
            if (auto* d = qobject_cast<Dialog*>(QApplication::activeModalWidget())) {
                poll->stop();
                poll->deleteLater();
                f(d);
            }
        });
        poll->start();
    }
};

using MainWindowFixture = MainWindowFixtureOf<>;
