// Scroll areas whose children a screen reader may ask for by any index.
#include "platform/qt/AccessibleScrollArea.h"

#include <QAbstractScrollArea>
#include <QAccessibleWidget>
#include <QScrollBar>

namespace {

class ScrollAreaAccessible : public QAccessibleWidget {
public:
    explicit ScrollAreaAccessible(QWidget* area) : QAccessibleWidget(area, QAccessible::Client) {}

    int childCount() const override { return static_cast<int>(Children().size()); }
    QAccessibleInterface* child(int index) const override {
        const QWidgetList children = Children();
        return index >= 0 && index < children.size() ? QAccessible::queryAccessibleInterface(children.at(index))
                                                     : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child || !child->object() || !child->object()->isWidgetType())
            return -1;
        return static_cast<int>(Children().indexOf(static_cast<QWidget*>(child->object())));
    }

private:
    // The viewport, then the containers of the scroll bars and the corner widget that are on screen: what Qt's
    // own interface lists, in its order.
    QWidgetList Children() const {
        QWidgetList children;
        const auto* area = qobject_cast<const QAbstractScrollArea*>(object());
        if (!area)
            return children;
        if (QWidget* viewport = area->viewport())
            children.append(viewport);
        for (const QScrollBar* bar : {area->horizontalScrollBar(), area->verticalScrollBar()})
            if (bar && bar->isVisible() && bar->parentWidget())
                children.append(bar->parentWidget());
        if (QWidget* corner = area->cornerWidget(); corner && corner->isVisible())
            children.append(corner);
        return children;
    }
};

QAccessibleInterface* ScrollAreaFactory(const QString& className, QObject* object) {
    // Only the classes Qt gives its scroll-area interface; item views and text edits have interfaces of their own.
    if ((className == QLatin1String("QScrollArea") || className == QLatin1String("QAbstractScrollArea")) &&
        qobject_cast<QAbstractScrollArea*>(object))
        return new ScrollAreaAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

} // namespace

void InstallAccessibleScrollArea() {
    // The factory installed last is asked first, before the one of Qt's widgets.
    QAccessible::installFactory(ScrollAreaFactory);
}
