// The scripted dialog port of the tests.
#include "platform/DialogPort.h"

// Answers the test's scripted dialogs from queues filled beforehand, counting or recording each
// dialog shown; Next hands out queued paths in order, and an empty path, read by callers as a
// cancelled chooser, once they run out.
std::string ScriptedDialogPort::Next() {
    if (paths_.empty())
        return std::string();
    std::string path = std::move(paths_.front());
    paths_.pop_front();
    return path;
}

std::string ScriptedDialogPort::ChooseOpenPath() {
    ++openDialogs_;
    return Next();
}

std::string ScriptedDialogPort::ChooseSavePath(const std::string& current) {
    saveDialogs_.push_back(current);
    return Next();
}

bool ScriptedDialogPort::ChangeMojiText(std::u16string& text) {
    mojiDialogs_.push_back(text);
    if (mojiAnswers_.empty())
        return true;
    std::optional<std::u16string> answer = std::move(mojiAnswers_.front());
    mojiAnswers_.pop_front();
    // A queued nullopt cancels, leaving text as it was.
    if (!answer)
        return false;
    text = std::move(*answer);
    return true;
}

bool ScriptedDialogPort::AdjustSenOffset(double (&offset)[4], int& keep) {
    ++senOffsetDialogs_;
    if (senOffsetAnswers_.empty())
        return true;
    const SenOffsetAnswer a = senOffsetAnswers_.front();
    senOffsetAnswers_.pop_front();
    // Copied even when a.ok is false, since a cancelled dialog keeps what was typed.
    for (int i = 0; i < 4; ++i)
        offset[i] = a.offset[i];
    keep = a.keep;
    return a.ok;
}
