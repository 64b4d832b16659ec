// Bringing the house to an untitled one: at start-up, on 新規作成 and before a load.
#pragma once

struct Document;
class MainWindowPort;

enum ResetKind { RESET_STARTUP = 0, RESET_NEW = 1, RESET_BEFORE_LOAD = 2 };

void ResetModel(Document& doc, MainWindowPort& port, int kind);
