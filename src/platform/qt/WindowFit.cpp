// One rule for the size and place of every dialog, applied as it shows and as it moves or resizes itself.
#include "platform/qt/WindowFit.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QPointer>
#include <QScopedValueRollback>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace {

// The frame a window manager puts around a window not yet shown: a title bar and thin borders.
constexpr int GUESSED_TITLE_BAR = 30;
constexpr int GUESSED_BORDER = 4;

bool IsDialogWindow(const QObject* o) {
    if (!o->isWidgetType())
        return false;
    const auto* w = static_cast<const QWidget*>(o);
    return w->isWindow() && (w->windowType() == Qt::Dialog || w->windowType() == Qt::Tool);
}

class WindowFitFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        const bool relevant =
            type == QEvent::Show || type == QEvent::WindowTitleChange || type == QEvent::Move || type == QEvent::Resize;
        if (!relevant || !IsDialogWindow(watched))
            return QObject::eventFilter(watched, event);
        auto* window = static_cast<QWidget*>(watched);
        if (type == QEvent::Show || (type == QEvent::WindowTitleChange && window->isVisible())) {
            Fit(window);
            // Some windows size themselves while they show (a message box fixes its size to its text): fit
            // again after that.
            QMetaObject::invokeMethod(
                this,
                [this, w = QPointer<QWidget>(window)] {
                    if (w && w->isVisible())
                        Fit(w);
                },
                Qt::QueuedConnection);
        } else if ((type == QEvent::Move || type == QEvent::Resize) && !event->spontaneous() && window->isVisible()) {
            // A window that moves or resizes itself (a tool window widening its form to the left) stays on the
            // screen as it does when it shows. A move or resize that the window system reports (the user dragging
            // the window by its title bar or its edge) is the user's own and is left alone.
            Fit(window);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // The fit's own resize and move are not fitted again inside it.
    void Fit(QWidget* window) {
        if (fitting_)
            return;
        const QScopedValueRollback<bool> guard(fitting_, true);
        FitWindow(window);
    }

    bool fitting_ = false;
};

// The frame around the window: as the window manager drew it, or a guess before it has.
QMargins FrameMargins(const QWidget* window) {
    const QRect frame = window->frameGeometry();
    const QRect inner = window->geometry();
    if (frame == inner)
        return QMargins(GUESSED_BORDER, GUESSED_TITLE_BAR, GUESSED_BORDER, GUESSED_BORDER);
    return QMargins(inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
                    frame.bottom() - inner.bottom());
}

} // namespace

QSize FramedSize(const QWidget* window) {
    const QMargins m = FrameMargins(window);
    return window->size().grownBy(m);
}

int CaptionWidth(const QWidget* window) {
    // Title bars mostly write their caption in bold.
    QFont bold = window->font();
    bold.setBold(true);
    return QFontMetrics(bold).horizontalAdvance(window->windowTitle()) + TITLE_BAR_ROOM;
}

void FitWindow(QWidget* window) {
    const int need = CaptionWidth(window);
    if (window->minimumWidth() == window->maximumWidth()) {
        if (window->maximumWidth() < need)
            window->setFixedWidth(need);
    } else if (window->minimumWidth() < need) {
        window->setMinimumWidth(need);
    }
    const QScreen* screen = window->screen();
    if (!screen)
        return;
    const QRect free = screen->availableGeometry();
    const QMargins m = FrameMargins(window);
    const int left = m.left(), top = m.top(), right = m.right(), bottom = m.bottom();
    const int width = std::max(window->minimumWidth(), std::min(window->width(), free.width() - left - right));
    const int height = std::max(window->minimumHeight(), std::min(window->height(), free.height() - top - bottom));
    if (width != window->width() || height != window->height())
        window->resize(width, height);
    // The whole frame on the screen, its title bar first.
    const QRect frame(window->pos(), QSize(width + left + right, height + top + bottom));
    QPoint at = frame.topLeft();
    at.setX(std::max(free.left(), std::min(at.x(), free.right() + 1 - frame.width())));
    at.setY(std::max(free.top(), std::min(at.y(), free.bottom() + 1 - frame.height())));
    if (at != frame.topLeft())
        window->move(at);
}

void FitWindowsAsTheyShow() {
    static WindowFitFilter* filter = nullptr;
    if (filter)
        return;
    filter = new WindowFitFilter(qApp);
    qApp->installEventFilter(filter);
}
