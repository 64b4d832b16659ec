// housetool lib-defaults: the compiled element library as the editor would save it on a fresh start.
#include <cstdio>

#include "Commands.h"
#include "model/Document.h"
#include "model/YousoFile.h"

int LibDefaultsCommand(int argc, char **argv) {
    if (argc != 1) {
        std::fprintf(stderr, "usage: housetool lib-defaults OUT.zd1\n");
        return 2;
    }
    auto doc = NewDocument();
    CopyLibraryToEdit(doc->model, doc->libraryEdit);
    ConsolePrompter prompter;
    return WriteYousoFile(argv[0], doc->libraryEdit, doc->model, prompter) ? 0 : 1;
}
