// The overview dialog's form: built from its control table, as wide as its widest tab within the screen.
#include "overview/ui/gaiyou2.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "platform/qt/QtCanvas.h"
#include "platform/qt/TypedLength.h"
#include "state/Document.h"

namespace {

QString Q(const char* utf8) {
    return QString::fromUtf8(utf8);
}

constexpr int DIALOG_W = 698, DIALOG_H = 648;
// Widths of the edits, px: numbers and short dates, other texts; an edit's frame and margins beside its text.
constexpr int NUMBER_EDIT_W = 50, TEXT_EDIT_W = 120, EDIT_PADDING = 12;
// The window's frame where the window system has not told it yet: sides and title bar.
const QMargins FRAME_GUESS(4, 30, 4, 4);
const QColor REKKA_TINT(182, 234, 179), KEISAN_TINT(173, 231, 239), LEGEND_GREY(221, 221, 221);

} // namespace

Tgaiyou2Dlg::Tgaiyou2Dlg(Document& doc, MainWindowPort& port, Prompter& prompter, QWidget* parent)
    : QDialog(parent), doc_(doc), port_(port), prompter_(prompter) {
    setObjectName(QStringLiteral("gaiyou2Dlg"));
    setWindowTitle(Q("調査概要"));
    setFont(UiFont());
    Build();
    ConnectHandlers();
    resize(DIALOG_W, DIALOG_H);
}

void Tgaiyou2Dlg::Build() {
    const std::span<const GaiyouRow> rows = GaiyouRows();
    auto* tabs = new QTabWidget;
    tabs->setObjectName(QStringLiteral("PageControl1"));
    std::map<std::string, int> tabOf;
    std::map<std::string, std::pair<int, int>> cursor;
    std::map<std::string, std::pair<int, std::size_t>> wideOf; // the last wide control of a group: its tab and place
    std::vector<std::vector<ControlRow>> perTab(GaiyouTabs().size());
    for (const GaiyouRow& r : rows) {
        const std::string group = r.group;
        int tab = 0;
        bool top = group.rfind("tab", 0) == 0;
        tab = top ? std::stoi(group.substr(3)) : tabOf.at(group);
        if (*r.name)
            tabOf[r.name] = tab;
        auto [it, first] = cursor.try_emplace(top ? group : group, 0, 0);
        if (!first) {
            if (top || (r.state & NEW_LINE))
                it->second = {it->second.first + 1, 0};
            else
                ++it->second.second;
        }
        // Groups, panels, memos and their notes take the rest of their line in their group, up to a control that
        // follows on the same line; the other controls a cell each.
        const bool wide = r.kind == ControlKind::Memo || r.kind == ControlKind::Group || r.kind == ControlKind::Panel ||
                          (r.state & WIDE);
        const ControlCell cell{it->second.first, it->second.second, 1, wide ? 8 : 1};
        if (const auto w = wideOf.find(group); w != wideOf.end()) {
            ControlCell& before = perTab[w->second.first][w->second.second].cell;
            if (before.row == cell.row)
                before.columnSpan = cell.column - before.column;
            wideOf.erase(w);
        }
        if (wide)
            wideOf[group] = {tab, perTab[tab].size()};
        perTab[tab].push_back(
            {r.name, r.kind, r.caption, top ? "" : r.group, r.state & ~(NEW_LINE | WIDE), cell, "", r.hint});
    }
    std::vector<QLayout*> pageLayouts;
    for (std::size_t t = 0; t < perTab.size(); ++t) {
        auto* page = new QWidget;
        BuildControls(page, perTab[t]);
        pageLayouts.push_back(page->layout());
        auto* scroll = new QScrollArea;
        scroll->setWidget(page);
        scroll->setWidgetResizable(true);
        tabs->addTab(scroll, Q(GaiyouTabs()[t]));
    }
    // Controls keep to the left of their groups, what room is left stays at the right; the groups themselves take the
    // page's width.
    for (QGridLayout* grid : tabs->findChildren<QGridLayout*>())
        if (std::find(pageLayouts.begin(), pageLayouts.end(), grid) == pageLayouts.end())
            grid->setColumnStretch(grid->columnCount(), 1);

    auto* legend = new QWidget;
    legend->setAutoFillBackground(true);
    SetControlColour(legend, QPalette::Window, LEGEND_GREY);
    legend->setFixedHeight(34);
    auto* line = new QHBoxLayout(legend);
    line->setContentsMargins(4, 2, 4, 2);
    const std::pair<const char*, const QColor*> texts[] = {{"注） ", nullptr},
                                                           {"緑の項目", &REKKA_TINT},
                                                           {"の入力は劣化度入力にも連動します。", nullptr},
                                                           {"水色の項目", &KEISAN_TINT},
                                                           {"の入力は計算条件設定に必要です。", nullptr}};
    for (const auto& [text, colour] : texts) {
        auto* label = new QLabel(Q(text));
        if (colour) {
            label->setAutoFillBackground(true);
            SetControlColour(label, QPalette::Window, *colour);
        }
        line->addWidget(label);
    }
    line->addStretch(1);
    OKBtn = new QPushButton(QStringLiteral("OK"));
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    CancelBtn = new QPushButton(Q("キャンセル"));
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    line->addWidget(OKBtn);
    line->addWidget(CancelBtn);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The tabs scroll: the dialog may be as low as the main window.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    tabs->setMinimumSize(0, 0);
    layout->addWidget(tabs, 1);
    layout->addWidget(legend);

    // What the table adds to the built controls: colours, typed lengths, memo widths.
    for (const GaiyouRow& r : rows) {
        if (!*r.name)
            continue;
        auto* w = Control<QWidget>(this, r.name);
        if (*r.hint)
            w->setToolTip(Q(r.hint));
        if (r.tint != Tint::None) {
            w->setAutoFillBackground(true);
            // Buttons paint their background in the Button role.
            SetControlColour(w, w->backgroundRole(), r.tint == Tint::Rekka ? REKKA_TINT : KEISAN_TINT);
        }
        // What may be typed is what the field holds: nothing typed is cut or read otherwise at OK. The program's
        // own texts are not held to it.
        QLineEdit* typing = qobject_cast<QLineEdit*>(w);
        if (auto* combo = qobject_cast<QComboBox*>(w); combo && combo->isEditable())
            typing = combo->lineEdit();
        if (typing && r.field) {
            const int length = r.maxLength > 0 ? r.maxLength : static_cast<int>(r.field(doc_, plan_).capacity) - 1;
            if (r.typed)
                typing->setValidator(new QRegularExpressionValidator(QRegularExpression(Q(r.typed)), typing));
            else if (length > 0)
                LimitTypedLength(typing, length);
        }
        if (r.shownChars > 0) {
            // As wide as its longest text in full-width characters, and no wider.
            w->setFixedWidth(w->fontMetrics().horizontalAdvance(QString(r.shownChars, QChar(0x3042))) + EDIT_PADDING);
        } else if (r.kind == ControlKind::Edit || r.kind == ControlKind::Combo) {
            const bool number = r.coding == Coding::Int || r.coding == Coding::Real;
            w->setMinimumWidth(number || (r.maxLength > 0 && r.maxLength <= 4) ? NUMBER_EDIT_W : TEXT_EDIT_W);
        }
        if (r.memoWidth > 0) {
            // The fixed-pitch face at 12 px: a half-width cell of 6 px, as the report lines are wrapped.
            QFont memoFont = w->font();
            memoFont.setPixelSize(12);
            w->setFont(memoFont);
            w->setFixedWidth(r.memoWidth + 8);
            w->setMinimumHeight(r.memoWidth <= 80 ? 60 : 90);
        }
    }
    Lkisoshu = Control<QLabel>(this, "Lkisoshu");
    SetControlColour(Lkisoshu, QPalette::WindowText, QColor(0, 0, 128));
    QFont f = Lkisoshu->font();
    f.setPixelSize(16);
    Lkisoshu->setFont(f);
    connect(OKBtn, &QPushButton::clicked, this, &Tgaiyou2Dlg::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &Tgaiyou2Dlg::reject);
}

void Tgaiyou2Dlg::FitScreen(const QRect& available) {
    // The widest page beside its vertical scroll bar, in the tab's frame.
    int content = 0;
    for (QScrollArea* area : findChildren<QScrollArea*>()) {
        area->widget()->ensurePolished();
        content = std::max(content, area->widget()->minimumSizeHint().width() + 2 * area->frameWidth());
    }
    content +=
        style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    const QWindow* window = windowHandle();
    const QMargins frame = window && window->frameMargins() != QMargins() ? window->frameMargins() : FRAME_GUESS;
    const int roomW = available.width() - frame.left() - frame.right();
    const int roomH = available.height() - frame.top() - frame.bottom();
    resize(std::min(std::max(DIALOG_W, content), roomW), std::min(DIALOG_H, roomH));
}
