// The scripted dialog port of the tests.
#include "platform/DialogPort.h"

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
