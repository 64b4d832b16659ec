// Window title of the main window.
#include "model/Title.h"

#include "platform/MainWindowPort.h"
#include "state/EditorState.h"

// Only the first "%s" takes the path; a later one and a lone '%' are copied as they stand: "%s -
// %%d %s" with path a.dat gives "a.dat - %d %s".
std::string FormatTitle(const std::string& format, const std::string& path) {
    std::string out;
    bool pathDone = false;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '%' && i + 1 < format.size()) {
            if (format[i + 1] == '%') {
                out += '%';
                ++i;
                continue;
            }
            if (format[i + 1] == 's' && !pathDone) {
                out += path;
                pathDone = true;
                ++i;
                continue;
            }
        }
        out += format[i];
    }
    return out;
}

void UpdateTitle(EditorState& e, MainWindowPort& port) {
    // The formatted text is kept in titleText as well as shown.
    e.titleText = FormatTitle(e.titleFormat, e.filePath);
    port.SetCaption(e.titleText);
}
