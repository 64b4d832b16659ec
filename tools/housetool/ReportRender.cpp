// housetool render of report pages: the house opened as File Open does, the overview committed as its confirmation
// after a load does (keeping the file's diagnosis settings with --stored-settings), the plan calculated, then the
// print run into a PDF whose printable area is the reference area the sheets are fitted to.
#include "ReportRender.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <cstdio>

#include "HouseTool.h"
#include "editor/HouseFile.h"
#include "editor/Recalculate.h"
#include "model/Reset.h"
#include "overview/gaiyou2.h"
#include "platform/qt/QtCanvas.h"
#include "reports/PageKind.h"
#include "reports/PrintReport.h"
#include "reports/SheetWriter.h"
#include "reports/pages/DrawSampler.h"
#include "reports/ui/ReportPrinter.h"
#include "state/Document.h"

namespace {

constexpr const char* USAGE = "usage: housetool render FILE.kzm OUT.pdf --kinds LIST [--plan N] [--stored-settings]\n"
                              "       housetool render --sampler OUT.pdf\n";

// The writer lives before the job that draws on it and after it.
struct PdfWriterHolder {
    explicit PdfWriterHolder(const std::string& path) : writer(QString::fromStdString(path)) {}
    QPdfWriter writer;
};

// A4 portrait at 600 dpi whose printable area is the reference area: 2.975 mm left and right, 2.98 mm top and bottom.
class PdfJob : private PdfWriterHolder, public DeviceJob {
public:
    explicit PdfJob(const std::string& path) : PdfWriterHolder(path), DeviceJob(writer, path) {
        writer.setResolution(600);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(2.975, 2.98, 2.975, 2.98), QPageLayout::Millimeter));
        writer.setCreator(QStringLiteral("housetool"));
    }
};

// "0-11", "0,5,7-9": the kinds to print; false when the list is not one.
bool ParseKinds(const std::string& list, int (&flags)[PAGE_KINDS]) {
    for (int& f : flags)
        f = 0;
    std::size_t at = 0;
    bool any = false;
    while (at <= list.size()) {
        const std::size_t comma = std::min(list.find(',', at), list.size());
        const std::string item = list.substr(at, comma - at);
        const std::size_t dash = item.find('-');
        int from = 0, to = 0;
        try {
            std::size_t used = 0;
            from = std::stoi(item.substr(0, dash), &used);
            to = dash == std::string::npos ? from : std::stoi(item.substr(dash + 1));
        } catch (...) {
            return false;
        }
        if (from < 0 || to >= PAGE_KINDS || from > to)
            return false;
        for (int k = from; k <= to; ++k)
            flags[k] = 1;
        any = true;
        at = comma + 1;
    }
    return any;
}

int Sampler(const std::string& out) {
    auto doc = StartedDocument();
    PdfJob job(out);
    if (!job.Begin()) {
        std::fprintf(stderr, "cannot write %s\n", out.c_str());
        return 1;
    }
    const double fit = PrintFit(job.PageWidthDots(), job.PageHeightDots(), job.Dpi());
    DrawSampler(*doc, job, PrintScale(job.Dpi(), fit), 0);
    return job.End() ? 0 : 1;
}

} // namespace

bool IsReportRender(const std::vector<std::string>& args) {
    auto pdf = [](const std::string& s) { return s.size() > 4 && s.compare(s.size() - 4, 4, ".pdf") == 0; };
    return (!args.empty() && args[0] == "--sampler") || (args.size() >= 2 && pdf(args[1]));
}

int RenderReport(const std::vector<std::string>& args) {
    if (!JapaneseFontsInstalled())
        std::fprintf(stderr, "the IPA Gothic and Mincho faces are not installed: kanji will be boxes\n");

    if (args.size() == 2 && args[0] == "--sampler")
        return Sampler(args[1]);
    int flags[PAGE_KINDS];
    bool kinds = false, stored = false;
    int plan = -1;
    for (std::size_t i = 2; i < args.size(); ++i) {
        if (args[i] == "--kinds" && i + 1 < args.size())
            kinds = ParseKinds(args[++i], flags);
        else if (args[i] == "--plan" && i + 1 < args.size())
            plan = args[++i].size() == 1 && args[i][0] >= '0' && args[i][0] < '0' + PLAN_COUNT ? args[i][0] - '0' : -2;
        else if (args[i] == "--stored-settings")
            stored = true;
        else
            kinds = false, i = args.size();
    }
    if (args.size() < 4 || !kinds || plan == -2) {
        std::fputs(USAGE, stderr);
        return 2;
    }

    auto doc = StartedDocument();
    if (!OpenHouseFile(*doc, args[0]))
        return 1;
    // The commit builds the report lines and dK; --stored-settings then puts back the diagnosis settings it forces.
    const ForcedSettings kept = ForcedSettingsOf(doc->overview);
    CommitLoadedOverview(*doc);
    if (stored)
        RestoreForcedSettings(doc->overview, kept);
    StderrPrompter notices;
    if (plan >= 0 && plan != doc->editor.curPlan) {
        doc->editor.curPlan = plan;
        if (plan != 0) // marked against the present state, as after a load on that plan
            CalcGenkyouOnce(*doc);
    }
    ShowRecalcStatus(Recalculate(*doc), notices);
    for (int k = 0; k < PAGE_KINDS; ++k)
        doc->pages.printPageFlag[k] = flags[k];
    PdfJob job(args[1]);
    return PrintReport(*doc, doc->editor.curPlan, job, notices) == 1 ? 0 : 1;
}
