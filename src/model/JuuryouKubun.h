// The weight class of a plan (重量区分) as the main window shows it: the colour of the plan labels, radios and panel,
// and the two lines of the plan panel.
#pragma once

#include "platform/Colour.h"

// The two lines of the plan panel for one class.
struct JuuryouKubunText {
    const char* first;
    const char* second;
};

// For class 0 軽い建物, 1 重い建物, 2 非常に重い建物. A class outside the table (from a damaged file) shows as 軽い
// rather than reading past it.
Colour juuryouKubunColor(int kubun);
JuuryouKubunText juuryouKubunText(int kubun);

// The plan panel of the main window (Panel2): the plan's name over the two lines of its weight class, on the class's
// colour. A plan outside 0..2 has no name.
struct PlanPanel {
    Colour colour;
    const char* name;
    JuuryouKubunText text;
};
PlanPanel PlanPanelOf(int plan, int kubun);
