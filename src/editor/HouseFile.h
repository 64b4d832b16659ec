// Opening and saving a house file without a window: the file commands (開く, 上書, 保存, the question on closing,
// the file named on the command line) and the tools call these.
#pragma once

#include <string>

struct Document;
class MainWindowPort;
class Prompter;

// Which formats an open accepts: the open command takes both, a file named on the command line only the current one.
enum class OpenFormats { Any, CurrentOnly };

// Opens the house file at path into doc. The signature decides the reader; the reader works on a copy of the open
// house that has been through the reset before a load, and the copy replaces the open house only when the whole
// file has been read. A refused file shows its message through prompter and leaves doc, filePath included, exactly
// as it was. Only a regular file is read: a pipe, a device or a folder is refused at once, as an unreadable file.
// After a load: filePath is path, the caption shows it, AfterLoad has run, and the temporaries that killed saves
// left in the file's folder are gone (RemoveStaleTemporaries). Returns 1 done, 0 refused; on a refusal, refusal
// (when given) receives the reason for whoever reports it beyond the message.
int OpenHouse(Document& doc, MainWindowPort& port, Prompter& prompter, const std::string& path,
              OpenFormats formats = OpenFormats::Any, std::string* refusal = nullptr);

// The steps that every load runs before the first calculation: the deterioration factor dK from the loaded survey,
// and when the house was saved on a retrofit plan, one calculation of 現況 (plan 0) so that the plan on screen is
// marked against present results; the plan on screen stays as stored.
void AfterLoad(Document& doc);
// The second step of AfterLoad alone, for whatever changed the settings of 現況 after the load (the overview's
// commit): with a retrofit plan on screen, one calculation of 現況; nothing with 現況 on screen.
void CalcGenkyouOnce(Document& doc);

// Saves doc to path (through a symbolic link, to its target) by SaveFileWithBackup: the file is written whole beside
// it, an existing file of that name becomes its .BAK (stem + ".BAK", replacing an older one) and the new file takes
// its place, so the name holds a whole house at every instant. On success filePath is path, modified is 0 and the
// caption shows the path. Any failure, a failed sync of the folder included, shows "保存できませんでした。" with the
// path and the system's reason, and leaves filePath and modified as they were. Returns 1 done, 0 failed.
int SaveHouse(Document& doc, MainWindowPort& port, Prompter& prompter, const std::string& path);
