// Opening and saving house files. Nothing here may lose a house: a refused file leaves the open house as it was,
// and a save never reports success unless the new file is whole on disk.
#include "editor/HouseFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "editor/Recalculate.h"
#include "engine/CalcDK.h"
#include "grid/Toorishin.h"
#include "model/ClearResults.h"
#include "model/DataFile.h"
#include "model/NewDocument.h"
#include "model/OldDataFile.h"
#include "model/Reset.h"
#include "model/Title.h"
#include "platform/MainWindowPort.h"
#include "platform/Prompter.h"
#include "platform/ReadFile.h"
#include "platform/SaveFile.h"
#include "state/Document.h"

namespace {

const char* const UNREADABLE_TEXT = "読み込み出来ないファイルです。";
const char* const UNREADABLE_CAPTION = "読み込みエラー";
const char* const DAMAGED_TEXT = "データが異常です。\n\n読み込みを中止します。";
const char* const DAMAGED_CAPTION = "読込ファイルエラー";
const char* const SAVE_FAILED_TEXT = "保存できませんでした。\n\n%s";
const char* const SAVE_FAILED_CAPTION = "保存エラー";

// Far above the largest house (about 1.5 MB with every table full); anything behind it is never looked at.
constexpr std::size_t MAX_FILE_BYTES = 16 * 1024 * 1024;

using BodyReader = ReadStatus (*)(FileState& doc, ByteReader& in);

bool HasExtension(const std::string& path, const char* ext) {
    std::string e = std::filesystem::path(path).extension().string();
    if (e.size() != std::strlen(ext))
        return false;
    for (std::size_t i = 0; i < e.size(); ++i) {
        char c = e[i];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c != ext[i])
            return false;
    }
    return true;
}

// The reader for a file's first three bytes, or nullptr for a file this program cannot read.
BodyReader ReaderFor(std::string_view signature, const std::string& path, OpenFormats formats) {
    if (signature == "zkm")
        return ReadDataFile;
    if (formats == OpenFormats::CurrentOnly)
        return nullptr;
    // The previous format is read only from files named .kz3: other programs' files share its signature.
    if (signature == "zka" && HasExtension(path, ".kz3"))
        return ReadOldDataFile;
    return nullptr;
}

// Holds the main-window changes of the reset on the copy until the copy replaces the open house.
class DeferredPort : public MainWindowPort {
public:
    void SetModoruEnabled(bool e) override {
        calls_.push_back([e](MainWindowPort& p) { p.SetModoruEnabled(e); });
    }
    void SetSusumuEnabled(bool e) override {
        calls_.push_back([e](MainWindowPort& p) { p.SetSusumuEnabled(e); });
    }
    void SetPlanRadioColours(const std::array<Colour, 3>& c) override {
        calls_.push_back([c](MainWindowPort& p) { p.SetPlanRadioColours(c); });
    }
    void SelectPlanRadio(int plan) override {
        calls_.push_back([plan](MainWindowPort& p) { p.SelectPlanRadio(plan); });
    }
    void SelectFloorRadio(int floor) override {
        calls_.push_back([floor](MainWindowPort& p) { p.SelectFloorRadio(floor); });
    }
    void SetFloorRadioEnabled(int floor, bool e) override {
        calls_.push_back([floor, e](MainWindowPort& p) { p.SetFloorRadioEnabled(floor, e); });
    }
    void ClearModeRadios() override {
        calls_.push_back([](MainWindowPort& p) { p.ClearModeRadios(); });
    }
    void SetCaption(const std::string& c) override {
        calls_.push_back([c](MainWindowPort& p) { p.SetCaption(c); });
    }
    void ShowToolDialog() override {
        calls_.push_back([](MainWindowPort& p) { p.ShowToolDialog(); });
    }
    void ShowResultLabels(const ResultLabels& labels) override {
        calls_.push_back([labels](MainWindowPort& p) { p.ShowResultLabels(labels); });
    }

    void ReplayOn(MainWindowPort& port) const {
        for (const auto& call : calls_)
            call(port);
    }

private:
    std::vector<std::function<void(MainWindowPort&)>> calls_;
};

} // namespace

void AfterLoad(Document& doc) {
    CalcDK(doc.overview);
    CalcGenkyouOnce(doc);
}

void CalcGenkyouOnce(Document& doc) {
    // A retrofit plan on screen is marked against the present state: calculate 現況 once too. A broken grid waits
    // for the first repaint, which puts it right and says so.
    if (doc.editor.curPlan != GENKYOU && CheckToorishin(doc.model).kind != TOORISHIN_BROKEN)
        RecalculatePlan(doc, GENKYOU);
}

int OpenHouse(Document& doc, MainWindowPort& port, Prompter& prompter, const std::string& path, OpenFormats formats,
              std::string* refusal) {
    std::string bytes;
    std::string why;
    BodyReader reader = nullptr;
    if (ReadRegularFile(path, MAX_FILE_BYTES, bytes, why)) {
        if (bytes.size() < SIGNATURE_BYTES)
            why = "shorter than the signature";
        else if (!(reader = ReaderFor(std::string_view(bytes).substr(0, 3), path, formats)))
            why = "no house file signature this open accepts";
    }
    if (!reader) {
        if (refusal)
            *refusal = why;
        prompter.Ask(UNREADABLE_TEXT, UNREADABLE_CAPTION, PromptIcon::Information, PromptButtons::Ok);
        return 0;
    }

    // Read into a copy that has had the reset before a load, so whatever the file does not hold carries over from
    // the open house exactly as the reset leaves it. Only what a file can set is copied: the results stay with the
    // open house until the load succeeds.
    auto copy = std::make_unique_for_overwrite<FileState>();
    CopyForLoad(*copy, doc);
    DeferredPort deferred;
    ResetFileState(*copy, deferred, RESET_BEFORE_LOAD);
    ByteReader in(std::string_view(bytes).substr(SIGNATURE_BYTES));
    ReadStatus status = reader(*copy, in);
    if (!status.ok) {
        if (refusal)
            *refusal = status.reason;
        prompter.Ask(DAMAGED_TEXT, DAMAGED_CAPTION, PromptIcon::Question, PromptButtons::Ok);
        return 0;
    }

    copy->editor.filePath = path;
    copy->editor.toorishinCheckOnce = 1;
    CopyForLoad(doc, *copy);
    // Nothing of the previous house's calculation may show in this one; the first calculation fills what it uses.
    ClearResults(doc);
    deferred.ReplayOn(port);
    port.SelectPlanRadio(doc.editor.curPlan); // the plan the house was saved on
    UpdateTitle(doc.editor, port);
    AfterLoad(doc);
    RemoveStaleTemporaries(path); // what saves killed in this folder left behind
    return 1;
}

int SaveHouse(Document& doc, MainWindowPort& port, Prompter& prompter, const std::string& path) {
    const SaveStatus saved = SaveFileWithBackup(path, WriteDataFile(doc));
    if (!saved) {
        // The system's reason tells the user what to change: a name too long, a full disk, no right to the folder.
        prompter.Ask(FormatTitle(SAVE_FAILED_TEXT, path) + "\n\n" + saved.reason, SAVE_FAILED_CAPTION,
                     PromptIcon::Error, PromptButtons::Ok);
        return 0;
    }
    doc.editor.filePath = path;
    doc.editor.modified = 0;
    UpdateTitle(doc.editor, port);
    return 1;
}
