// Saving a file so that neither a failure nor a power cut ever leaves its name without a whole file.
#pragma once

#include <string>
#include <string_view>
#include <sys/types.h>

// The backup of a saved file: its folder, its name without the extension, and ".BAK" (lib.zd1 → lib.BAK).
std::string BackupPath(const std::string& path);

// The system calls a save makes. The save goes through one of these so that tests can make any single call fail
// (or every link) and look at what is left on disk; the real one calls the system.
class SaveFileSystem {
public:
    virtual ~SaveFileSystem() = default;
    virtual int Open(const char* path, int flags, mode_t mode);
    virtual ssize_t Read(int fd, void* buffer, size_t size);
    virtual ssize_t Write(int fd, const void* bytes, size_t size);
    virtual int Fsync(int fd);
    virtual int Close(int fd);
    virtual int Link(const char* from, const char* to);
    virtual int Rename(const char* from, const char* to);
    virtual int Unlink(const char* path);
};

// Saves bytes under path, through a symbolic link to the file it names. In order:
//  1. the leftover temporary files of earlier saves of this name whose process has ended are removed;
//  2. the bytes are written to a new temporary file beside the file and synced;
//  3. an existing file is linked (or, where the file system refuses links, copied and synced) to a second temporary
//     name, which is then renamed over the backup (BackupPath, not for a name that is its own backup);
//  4. the new file is renamed over the name, and the folder is synced.
// So at every instant the name holds a whole file, the old one or the new one, and the backup the one before it; a
// rename replaces a name in one step. Returns true only when every step succeeded. On false the failure is the
// caller's to report; no temporary file is left, the name holds the old file or (when only the last sync failed)
// the new one, and the backup is the previous backup or the old file. A folder, device or pipe under the name is
// never replaced.
bool SaveFileWithBackup(const std::string& path, std::string_view bytes);
bool SaveFileWithBackup(const std::string& path, std::string_view bytes, SaveFileSystem& system);
