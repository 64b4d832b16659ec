// housetool calc: the calculation of a house file, every result as JSON.
#include <cstdio>
#include <iostream>

#include "HouseTool.h"
#include "editor/Recalculate.h"
#include "engine/StrengthJson.h"
#include "evaluation/EvalJson.h"
#include "model/Reset.h"
#include "platform/Prompter.h"

namespace {

// Opens the house through the open service, which keeps every setting as the file stored it (no overview dialog
// forces its values here, so every method of the file is calculated), runs the calculation for the plan stored as
// current and prints the results of the engine and of the evaluation as one object. With --committed the overview's
// commit after a load forces its settings first, as in the program and in the printed report.
int Calc(const std::vector<std::string>& args) {
    const bool committed = args.size() == 2 && args[1] == "--committed";
    if (args.size() != 1 && !committed) {
        std::fprintf(stderr, "usage: housetool calc FILE.kzm [--committed]\n");
        return 2;
    }
    auto doc = StartedDocument();
    if (!OpenHouseFile(*doc, args[0]))
        return 1;
    if (committed)
        CommitLoadedOverview(*doc);
    StderrPrompter notices;
    ShowRecalcStatus(Recalculate(*doc), notices);
    std::cout << "{\n";
    WriteStrengthJson(doc->strength, std::cout);
    std::cout << ",\n";
    WriteKabeJson(doc->strength, doc->model, doc->grid.desumiMap, std::cout);
    std::cout << ",\n";
    WriteEvalJson(*doc, doc->editor.curPlan, std::cout);
    std::cout << "\n}\n";
    std::cout.flush();
    return std::cout ? 0 : 1;
}

} // namespace

HOUSETOOL_COMMAND("calc", "FILE.kzm [--committed]", Calc)
