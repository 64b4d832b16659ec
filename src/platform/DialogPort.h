// The dialogs that core opens in the middle of a command: the file choosers and the modal questions. The main window
// implements it with Qt dialogs; tests use the scripted fake below, as they script the Prompter.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Prompter.h"

struct Document;
struct HashiraHenkouRec; // the change dialogs' exchange records belong to the editor
struct YukaHenkouRec;
struct AxisRec;

class DialogPort {
public:
    virtual ~DialogPort() = default;
    // The modal questions and messages.
    virtual Prompter& Questions() = 0;
    // The open dialog of house files; an empty path when the user cancels.
    virtual std::string ChooseOpenPath() = 0;
    // The save dialog of house files with current filled in as the name (empty: none); it asks itself before
    // replacing an existing file. An empty path when the user cancels.
    virtual std::string ChooseSavePath(const std::string& current) = 0;
    // The open and save dialogs of element library files (.zd1); an empty path when the user cancels.
    virtual std::string ChooseYousoOpenPath() = 0;
    virtual std::string ChooseYousoSavePath() = 0;
    // The column change dialog, modal: shows the column in h and leaves the user's choice in h.mode. A port
    // without it leaves h as it was, which changes nothing.
    virtual void HashiraChange(HashiraHenkouRec& h) { (void)h; }
    // The wall change dialog, modal, over doc.editor.kabeHenkou, which it leaves with its result and stored set. A
    // port without it leaves the record as the wall input filled it: OK, nothing stored.
    virtual void ShowKabeChange(Document& doc) { (void)doc; }
    // The roof/floor change dialog, modal, over the exchange record, where it leaves its result.
    virtual void ShowYukachange(YukaHenkouRec& henkou) = 0;
    // The building overview dialog, modal: 1 when it closed with OK, which committed it; 0 when it was cancelled;
    // -1 when no dialog was shown and the caller commits the record as it stands.
    virtual int ShowOverview() { return -1; }
    // The text change dialog of a new text on the plan, opened with text; true on OK with text set to what the user
    // confirmed, false (text as it was) on any other close.
    virtual bool ChangeMojiText(std::u16string& text) = 0;
    // The end offsets of a new free line (m, ox1, oy1, ox2, oy2 in sheet orientation) and the keep flag, edited in
    // place as the user types: a cancelled dialog keeps what was typed. True on OK.
    virtual bool AdjustSenOffset(double (&offset)[4], int& keep) = 0;
    // The grid interval dialog, modal, over its exchange record, where it leaves the value and the result. A port
    // without it leaves the result at cancelled.
    virtual void ShowAxis(AxisRec& axis) { (void)axis; }
};

// Answers the questions through a ScriptedPrompter and the file choosers from a script of paths; when that runs out
// a chooser is cancelled. Records what each save dialog was given.
class ScriptedDialogPort : public DialogPort {
public:
    explicit ScriptedDialogPort(ScriptedPrompter& prompter) : prompter_(prompter) {}

    Prompter& Questions() override { return prompter_; }
    std::string ChooseOpenPath() override;
    std::string ChooseSavePath(const std::string& current) override;
    std::string ChooseYousoOpenPath() override { return ChooseOpenPath(); }
    std::string ChooseYousoSavePath() override { return ChooseSavePath(std::string()); }
    void HashiraChange(HashiraHenkouRec& h) override {
        if (hashiraChange)
            hashiraChange(h);
    }
    // Runs yukachange as the user's handling of the change dialog; without one the dialog is closed untouched.
    void ShowYukachange(YukaHenkouRec& henkou) override {
        ++yukachangeShown;
        if (yukachange)
            yukachange(henkou);
    }
    std::function<void(YukaHenkouRec&)> yukachange;
    int yukachangeShown = 0;
    // Answers OK on an unchanged record.
    int ShowOverview() override {
        ++overviewShowings_;
        return -1;
    }
    int overviewShowings() const { return overviewShowings_; }

    void Choose(std::string path) { paths_.push_back(std::move(path)); }
    // The user of the column change dialog.
    std::function<void(HashiraHenkouRec&)> hashiraChange;
    bool ChangeMojiText(std::u16string& text) override;
    bool AdjustSenOffset(double (&offset)[4], int& keep) override;
    // Runs axis as the user's handling of the grid interval dialog; without one the dialog is cancelled.
    void ShowAxis(AxisRec& a) override {
        ++axisShown;
        if (axis)
            axis(a);
    }
    std::function<void(AxisRec&)> axis;
    int axisShown = 0;

    // The next text change dialog confirms text with OK; ConfirmMoji(std::nullopt) cancels it. With no answer left
    // the dialog confirms the text it opened with.
    void ConfirmMoji(std::optional<std::u16string> text) { mojiAnswers_.push_back(std::move(text)); }
    // What the user leaves in the next offset dialog: the four offsets and the keep flag, then OK or Cancel. With no
    // answer left the dialog is confirmed unchanged.
    struct SenOffsetAnswer {
        double offset[4];
        int keep;
        bool ok;
    };
    void AnswerSenOffset(const SenOffsetAnswer& a) { senOffsetAnswers_.push_back(a); }
    // The text each change dialog opened with, in order; the number of offset dialogs shown.
    const std::vector<std::u16string>& mojiDialogs() const { return mojiDialogs_; }
    int senOffsetDialogs() const { return senOffsetDialogs_; }
    int openDialogs() const { return openDialogs_; }
    // The name each save dialog showed, in order.
    const std::vector<std::string>& saveDialogs() const { return saveDialogs_; }

private:
    std::string Next();

    ScriptedPrompter& prompter_;
    std::deque<std::string> paths_;
    int openDialogs_ = 0;
    int overviewShowings_ = 0;
    std::vector<std::string> saveDialogs_;
    std::deque<std::optional<std::u16string>> mojiAnswers_;
    std::vector<std::u16string> mojiDialogs_;
    std::deque<SenOffsetAnswer> senOffsetAnswers_;
    int senOffsetDialogs_ = 0;
};
