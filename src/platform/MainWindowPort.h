// The main-window controls that the model, the engine, the evaluation and the tools set: undo buttons, plan and
// floor radios, mode radios, caption, the tool dialogs and the result labels. The Qt main window implements it;
// tests use the recording fake.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/Colour.h"

struct KabeRec; // the tool dialogs' records belong to the model and the editor
struct HashiraControlsRec;

// One value label of the main window: its caption and font colour.
struct LabelState {
    std::string caption;
    Colour colour = BLACK;
    bool operator==(const LabelState&) const = default;
};

// The group 計算結果 of the main window, rows by floor 0..2 (１階..３階), columns X, Y.
struct ResultLabels {
    LabelState hyo[3][2];    // 評点: L1hyox, L1hyoy, L2hyox, L2hyoy, L3hyox, L3hyoy
    LabelState hen[3][2];    // 偏心率: L1henx, L1heny, L2henx, L2heny, L3henx, L3heny
    std::string henTitle[3]; // row titles Label4, Label12, Label19: "偏心率" or "４分割法"
};

class MainWindowPort {
public:
    virtual ~MainWindowPort() = default;
    virtual void SetModoruEnabled(bool enabled) = 0; // 戻る
    virtual void SetSusumuEnabled(bool enabled) = 0; // 進む
    // Colours of the plan radios 現況, 改修案１, 改修案２.
    virtual void SetPlanRadioColours(const std::array<Colour, 3>& colours) = 0;
    virtual void SelectPlanRadio(int plan) = 0;
    virtual void SelectFloorRadio(int floor) = 0;
    virtual void SetFloorRadioEnabled(int floor, bool enabled) = 0;
    virtual void ClearModeRadios() = 0;
    virtual void SetCaption(const std::string& caption) = 0;
    // Shows the tool dialog of the current input mode and hides the others.
    virtual void ShowToolDialog() = 0;
    // Writes the captions and colours of the result labels; their enabled states stay with the floor controls.
    virtual void ShowResultLabels(const ResultLabels& labels) = 0;
    // The tool dialogs' controls that an input reads: the wall tool's as the fields of a new wall (end points and
    // yobi not set) and the column tool's choices. A port without the dialogs leaves the record as it was.
    virtual void KabeToolWall(KabeRec& wall) { (void)wall; }
    virtual void HashiraToolChoices(HashiraControlsRec& tool) { (void)tool; }
    // An input of mode is done: the mode's tool dialog shows what the input left.
    virtual void ToolInputDone(int mode) { (void)mode; }
};

// For code that runs with no window (tools, batch runs).
class NullMainWindowPort : public MainWindowPort {
public:
    void SetModoruEnabled(bool) override {}
    void SetSusumuEnabled(bool) override {}
    void SetPlanRadioColours(const std::array<Colour, 3>&) override {}
    void SelectPlanRadio(int) override {}
    void SelectFloorRadio(int) override {}
    void SetFloorRadioEnabled(int, bool) override {}
    void ClearModeRadios() override {}
    void SetCaption(const std::string&) override {}
    void ShowToolDialog() override {}
    void ShowResultLabels(const ResultLabels&) override {}
};

// Keeps the last state of every control, and counts the tool dialog calls.
class RecordingMainWindowPort : public MainWindowPort {
public:
    bool modoruEnabled = true;
    bool susumuEnabled = true;
    std::array<Colour, 3> planColours{};
    int planColourCalls = 0;
    int selectedPlan = -1;
    int selectedFloor = -1;
    std::array<bool, 3> floorEnabled{true, true, true};
    int modeRadioClears = 0;
    std::string caption;
    int toolDialogCalls = 0;

    void SetModoruEnabled(bool e) override { modoruEnabled = e; }
    void SetSusumuEnabled(bool e) override { susumuEnabled = e; }
    void SetPlanRadioColours(const std::array<Colour, 3>& c) override {
        planColours = c;
        ++planColourCalls;
    }
    void SelectPlanRadio(int plan) override { selectedPlan = plan; }
    void SelectFloorRadio(int floor) override { selectedFloor = floor; }
    void SetFloorRadioEnabled(int floor, bool e) override {
        if (floor >= 0 && floor < 3)
            floorEnabled[floor] = e;
    }
    void ClearModeRadios() override { ++modeRadioClears; }
    void SetCaption(const std::string& c) override { caption = c; }
    void ShowToolDialog() override { ++toolDialogCalls; }

    ResultLabels resultLabels;
    int resultLabelCalls = 0;
    void ShowResultLabels(const ResultLabels& labels) override {
        resultLabels = labels;
        ++resultLabelCalls;
    }
};
