// The plan view (Sheet): the posted run of the repaint hub, the cached image of the visible part of the sheet and
// what paintEvent draws on top of it.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>
#include <string>

#include "editor/SheetMouse.h"

struct Document;
struct MoveOutcome;

class SheetView : public QWidget {
    Q_OBJECT
public:
    // hub runs the repaint hub; its argument says whether the house or the view changed since the last run (false
    // when only scrolling moved the view). It renders through Render.
    explicit SheetView(std::function<void(bool changed)> hub);

    // The model or the view changed: recompute and redraw. The hub runs from a posted event, never inside a paint,
    // so message boxes may open.
    void Invalidate();
    // Only the view moved (scrolling): render again without telling standing conditions again.
    void InvalidateView();
    // Runs a posted pass of the hub now, so that what reads the results sees the last change.
    void RunPendingHub();

    // Draws the plan into the cached image of the part of the sheet that the scroll box shows.
    void Render(const Document& doc, int plan);
    // After a render: when the pointer rests on the visible sheet, the hover finds what now lies under it and the
    // status bar describes that.
    void HoverAtPointer();

    // The house the mouse edits and the input functions its clicks reach.
    void SetEditor(Document& doc, const InputTable& inputs) {
        doc_ = &doc;
        inputs_ = &inputs;
    }
    // The status bar: an empty text clears it.
    std::function<void(const QString&)> showStatus;
    // The description of the hovered element for the status bar.
    std::function<std::string(const Document&)> hoverText;

    const QImage& image() const { return image_; }
    QPoint imageAt() const { return imageAt_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    // The scroll box's viewport is the parent: when it grows, more of the sheet shows and is rendered.
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void RunHub();
    void ShowMove(const MoveOutcome& moved);

    std::function<void(bool)> hub_;
    bool hubPosted_ = false;
    bool changed_ = true;
    QImage image_;
    QPoint imageAt_;
    Document* doc_ = nullptr;
    const InputTable* inputs_ = nullptr;
};
