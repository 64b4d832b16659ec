#include "platform/qt/AccessibleScrollArea.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QPushButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "overview/ui/Gaiyou2Shown.h"

namespace {

struct Seen {
    QAccessible::Id id;
    int children;
    std::string name;
};

// Every part of the tree under iface with children, as a screen reader reads it: its id and how many it has now.
void Walk(QAccessibleInterface* iface, std::vector<Seen>& seen, int depth = 0) {
    if (!iface || !iface->isValid() || depth > 40 || seen.size() > 20000)
        return;
    const int n = iface->childCount();
    if (n > 0)
        seen.push_back({QAccessible::uniqueId(iface), n,
                        iface->object() ? iface->object()->metaObject()->className() : "(no object)"});
    for (int i = 0; i < n; ++i)
        Walk(iface->child(i), seen, depth + 1);
}

// A screen reader reads the overview dialog while it is open, and after OK asks each part for its children by the
// counts it read then: the scroll bars of the tab pages are gone, and an index past the last child must give none
// (the program used to read a stray pointer there and die).
TEST(AccessibleScrollAreaTest, ChildrenAskedByCountsReadBeforeTheOverviewClosedAreNone) {
    InstallAccessibleScrollArea();
    QAccessible::setActive(true);
    Shown s;
    s.Show();
    QCoreApplication::processEvents();
    std::vector<Seen> seen;
    Walk(QAccessible::queryAccessibleInterface(s.dlg.get()), seen);
    ASSERT_FALSE(seen.empty());
    s.dlg->OKBtn->click();
    QCoreApplication::processEvents();
    int fewer = 0;
    for (const Seen& part : seen) {
        QAccessibleInterface* iface = QAccessible::accessibleInterface(part.id);
        if (!iface || !iface->isValid())
            continue;
        const int now = iface->childCount();
        fewer += now < part.children ? 1 : 0;
        for (int i = now; i <= std::max(now, part.children); ++i)
            EXPECT_EQ(iface->child(i), nullptr) << part.name << " child " << i << " of " << now;
    }
    // Else the test would not meet the case of the fault.
    EXPECT_GT(fewer, 0);
    QAccessible::setActive(false);
}

} // namespace
