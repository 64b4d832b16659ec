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

// How a save ended: done, or the system's reason (as strerror words it) for the step that failed, after the
// backup's name ("house.BAK: ") when it was the backup that could not be replaced.
struct SaveStatus {
    bool ok = false;
    std::string reason;
    explicit operator bool() const { return ok; }
};

// Saves bytes under path, through symbolic links to the file they name. In order:
//  1. the links are followed; a loop, or a chain longer than the system itself would follow, is refused;
//  2. RemoveStaleTemporaries on the file's folder;
//  3. the bytes are written to a new temporary file beside the file and synced; the temporary takes an existing
//     file's rights, owner and group as far as this process may give them (a group it cannot give gets no more
//     than everyone), so a save never opens a house to more readers than it had;
//  4. an existing file is linked (or, where the file system refuses links, copied as in 3 and synced) to a second
//     temporary name, which is then renamed over the backup (BackupPath, not for a name that is its own backup);
//  5. the new file is renamed over the name, and the folder is synced.
// So at every instant the name holds a whole file, the old one or the new one, and the backup the one before it; a
// rename replaces a name in one step. The temporaries have short names of their own (TemporaryName), so every name
// the file system takes can be saved. On failure the reason is the caller's to report; no temporary file is left,
// the name holds the old file or (when only the last sync failed) the new one, and the backup is the previous
// backup or the old file. A folder, device or pipe under the name is never replaced.
SaveStatus SaveFileWithBackup(const std::string& path, std::string_view bytes);
SaveStatus SaveFileWithBackup(const std::string& path, std::string_view bytes, SaveFileSystem& system);

// The name of the n-th temporary file that process pid of this machine makes beside a file it saves: a dot, our
// mark, a tag of the machine, the pid and n, ".tmp". Nothing but a save makes such names, so they are ours to clear.
std::string TemporaryName(pid_t pid, unsigned n);

// Removes, from the folder of the file that path names (through its links), the temporary files that saves of this
// machine left when their process ended in the middle (killed, or a power cut); also those of earlier versions,
// which were named ".NAME.<pid>-<n>.tmp" after the file NAME, for path's own name. A temporary whose process still
// runs, or whose process this machine cannot see, may be a save in progress and stays. The open and the save of a
// house run it; what cannot be removed stays, without a failure.
void RemoveStaleTemporaries(const std::string& path);
