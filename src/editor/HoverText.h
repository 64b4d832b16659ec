// The status-bar line that describes what the hover found under the pointer: its grid points by line names, its
// settings in words and, for columns and walls, results of the last repaint.
#pragma once

#include <string>

struct Document;

// The description (UTF-8) of the element of the hover state in doc.editor (hoverState, hoverIndex, hoverIndex2;
// in the grid mode the interval or line found). Empty when nothing is highlighted, for a foundation, for an index
// past its table and for the modes without a description. A record field outside the table it names prints "?".
std::string HoverText(const Document& doc);
