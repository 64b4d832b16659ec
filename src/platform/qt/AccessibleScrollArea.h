// The accessible face of the scroll areas (the overview's tab pages, the command panel, the plan view). Qt's own
// hands a screen reader a child beyond the last one when it asks by an index it learned before a scroll bar hid (as
// it does when a dialog closes), and the program dies reading a stray pointer; this one answers such an index with
// no child.
#pragma once

// Installs it for every QScrollArea and plain QAbstractScrollArea; call once the application exists.
void InstallAccessibleScrollArea();
