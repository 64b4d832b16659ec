// Tool dialogs float over the main window without stealing the focus from the plan view.
#include "editor/ui/ToolDialogFrame.h"

#include "editor/ToolDialogs.h"
#include "platform/qt/WindowFit.h"
#include "state/EditorState.h"
#include "state/GridState.h"

void ToolDialogFrame::Register(InputMode mode, QWidget* dialog, QWidget* window) {
    if (mode < 0 || mode >= INPUT_MODE_COUNT || !dialog)
        return;
    // A tool window of the main window stays above it and goes with it.
    dialog->setParent(window, Qt::Tool);
    dialog->setWindowModality(Qt::NonModal);
    dialog->setAttribute(Qt::WA_ShowWithoutActivating);
    dialogs_[mode] = dialog;
}

void ToolDialogFrame::Show(const Model& m, EditorState& e, const GridState& g, QWidget* view, QWidget* sheet) {
    const ToolDialogSteps steps = ShowToolDialogSteps(e);
    for (int i = 0; i < steps.hideCount; ++i)
        if (QWidget* d = dialog(steps.hide[i]))
            d->hide();
    QWidget* shown = dialog(steps.show);
    if (!shown)
        return;
    shown->show();
    // Placed on its first show, once its frame is known: a window shown without activation may never be activated.
    const QPoint viewAt = view->mapToGlobal(QPoint(0, 0));
    const QPoint sheetAt = sheet->mapToGlobal(QPoint(0, 0));
    const QSize size = FramedSize(shown);
    const ToolDialogFrameRec frame{viewAt.x(),  viewAt.y(),  view->width(), view->height(),
                                   sheetAt.x(), sheetAt.y(), size.width(),  size.height()};
    int left = 0, top = 0;
    if (PlaceToolDialog(m, e, g, steps.show, frame, left, top))
        shown->move(left, top);
    shown->raise();
}
