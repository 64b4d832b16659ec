// The plan view: the sheet is up to 24,000 px square, so only the visible part is drawn, into an image, by the hub.
#include "editor/ui/SheetView.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

#include "editor/Hover.h"
#include "plan/PlanView.h"
#include "platform/qt/QtCanvas.h"
#include "state/Document.h"

SheetView::SheetView(std::function<void(bool changed)> hub) : hub_(std::move(hub)) {
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Light));
    setPalette(pal);
    setMouseTracking(true);
}

void SheetView::Invalidate() {
    changed_ = true;
    InvalidateView();
}

void SheetView::InvalidateView() {
    if (hubPosted_)
        return;
    hubPosted_ = true;
    // A pass run early by RunPendingHub leaves nothing for the posted one to do.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (hubPosted_)
                RunHub();
        },
        Qt::QueuedConnection);
}

void SheetView::RunPendingHub() {
    if (hubPosted_)
        RunHub();
}

void SheetView::RunHub() {
    hubPosted_ = false;
    // Cleared before the hub runs: whatever the hub invalidates again belongs to the next run.
    const bool changed = changed_;
    changed_ = false;
    hub_(changed);
}

void SheetView::Render(const Document& doc, int plan) {
    // The sheet lies in the scroll box's viewport at a negative offset while scrolled.
    const QWidget* viewport = parentWidget();
    const QSize shown = viewport ? viewport->size() : size();
    const QRect area = QRect(QPoint(-x(), -y()), shown).intersected(rect());
    image_ = QImage(area.size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    imageAt_ = area.topLeft();
    {
        QPainter p(&image_);
        p.translate(-area.left(), -area.top());
        QtCanvas canvas(p);
        canvas.FillGround(palette().color(QPalette::Window));
        DrawPlan(canvas, doc, plan, width(), height(), SheetArea{area.left(), area.top(), area.width(), area.height()});
    }
    update();
}

bool SheetView::event(QEvent* event) {
    if (event->type() == QEvent::ParentAboutToChange && parentWidget())
        parentWidget()->removeEventFilter(this);
    else if (event->type() == QEvent::ParentChange && parentWidget())
        parentWidget()->installEventFilter(this);
    return QWidget::event(event);
}

bool SheetView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        InvalidateView();
    return QWidget::eventFilter(watched, event);
}

void SheetView::paintEvent(QPaintEvent*) {
    // The hub renders into the image outside the paint event; painting only shows it.
    QPainter p(this);
    p.drawImage(imageAt_, image_);
    // The band and the highlight come from the steering state, so moving the pointer never recalculates.
    if (doc_) {
        QtCanvas canvas(p);
        DrawOverlay(canvas, doc_->editor, width(), height());
    }
}

void SheetView::mouseReleaseEvent(QMouseEvent* event) {
    if (!doc_ || !inputs_)
        return;
    const Qt::MouseButton b = event->button();
    const MouseButton button = b == Qt::LeftButton    ? MouseButton::Left
                               : b == Qt::RightButton ? MouseButton::Right
                                                      : MouseButton::Middle;
    const QPoint at = event->position().toPoint();
    switch (SheetMouseUp(*doc_, *inputs_, button, Point{at.x(), at.y()})) {
    case SheetRepaint::Plan:
        Invalidate();
        break;
    case SheetRepaint::Overlay:
        update();
        break;
    case SheetRepaint::None:
        break;
    }
}

void SheetView::mouseMoveEvent(QMouseEvent* event) {
    if (!doc_)
        return;
    const QPoint at = event->position().toPoint();
    ShowMove(SheetMouseMove(doc_->model, doc_->editor, Point{at.x(), at.y()}));
}

void SheetView::HoverAtPointer() {
    if (!doc_ || !isVisible())
        return;
    // Only where the sheet itself is under the pointer: not over a dialog, nor over the hidden part of the sheet.
    const QPoint global = QCursor::pos();
    if (QApplication::widgetAt(global) != this)
        return;
    const QPoint at = mapFromGlobal(global);
    ShowMove(HoverAfterRepaint(doc_->model, doc_->editor, Point{at.x(), at.y()}));
}

void SheetView::ShowMove(const MoveOutcome& moved) {
    if (moved.statusCleared && showStatus)
        showStatus(QString());
    if (moved.hovered && showStatus && hoverText)
        showStatus(QString::fromStdString(hoverText(*doc_)));
    update();
}

void SheetView::leaveEvent(QEvent*) {
    if (!doc_)
        return;
    SheetMouseLeave(doc_->editor);
    update();
}
