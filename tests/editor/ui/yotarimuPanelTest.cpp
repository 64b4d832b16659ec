#include "editor/ui/yotarimuPanel.h"

#include <QString>
#include <set>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

namespace {

// The window finds its controls by name: a name used twice would bind one member to the wrong control, and a group
// named before it is built would stop the program.
TEST(yotarimuPanel, NamesAreUniqueAndGroupsComeFirst) {
    std::set<std::string> names;
    std::set<std::string> groups{""};
    for (const auto& table : {PanelControls(), MenuControls()}) {
        for (const ControlRow& row : table) {
            EXPECT_TRUE(groups.count(row.group)) << row.name << " in " << row.group;
            if (*row.name) {
                EXPECT_TRUE(names.insert(row.name).second) << row.name;
            }
            if (row.kind == ControlKind::Group || row.kind == ControlKind::Panel || row.kind == ControlKind::Menu)
                groups.insert(row.name);
        }
    }
}

// Two controls in one cell of a grid would lie on top of each other.
TEST(yotarimuPanel, NoTwoControlsShareACell) {
    std::set<std::tuple<std::string, int, int>> cells;
    for (const ControlRow& row : PanelControls())
        for (int r = row.cell.row; r < row.cell.row + row.cell.rowSpan; ++r)
            for (int c = row.cell.column; c < row.cell.column + row.cell.columnSpan; ++c)
                EXPECT_TRUE(cells.insert({row.group, r, c}).second)
                    << QString::fromUtf8(row.caption).toStdString() << " at " << r << ", " << c;
}

} // namespace
