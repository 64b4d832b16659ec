// Tool dialogs float over the main window without stealing the focus from the plan view.
#include "editor/ui/ToolDialogFrame.h"

#include "editor/EditorState.h"
#include "editor/ToolDialogs.h"

void ToolDialogFrame::Register(InputMode mode, QWidget* dialog, QWidget* window) {
    if (mode < 0 || mode >= INPUT_MODE_COUNT || !dialog)
        return;
    // A tool window of the main window stays above it and goes with it.
    dialog->setParent(window, Qt::Tool);
    dialog->setWindowModality(Qt::NonModal);
    dialog->setAttribute(Qt::WA_ShowWithoutActivating);
    dialogs_[mode] = dialog;
}

void ToolDialogFrame::Show(EditorState& e, QWidget* window, QWidget* gamen) {
    const ToolDialogSteps steps = ShowToolDialogSteps(e);
    for (int i = 0; i < steps.hideCount; ++i)
        if (QWidget* d = dialog(steps.hide[i]))
            d->hide();
    QWidget* shown = dialog(steps.show);
    if (!shown)
        return;
    shown->show();
    // Placed on its first show, once its frame is known: a window shown without activation may never be activated.
    const QPoint gamenAt = gamen->mapTo(window, QPoint(0, 0));
    const ToolDialogFrameRec frame{window->x(), window->y(), gamenAt.y(), gamen->width(),
                                   shown->frameGeometry().width()};
    int left = 0, top = 0;
    if (PlaceToolDialog(e, steps.show, frame, left, top))
        shown->move(left, top);
    shown->raise();
}
