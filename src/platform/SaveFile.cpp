// Temporary file, backup by a second name, then one rename over the name.
#include "platform/SaveFile.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// As many links as the system follows in one path before it gives up with ELOOP.
constexpr int MAX_LINK_HOPS = 40;

const char TEMPORARY_MARK[] = ".yota-";
const char TEMPORARY_END[] = ".tmp";

std::size_t NameStart(const std::string& path) {
    std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? 0 : slash + 1;
}

// The folder part of path as it is written before a name in it: empty or ending in '/'.
std::string FolderPrefix(const std::string& path) {
    return path.substr(0, NameStart(path));
}

std::string FolderOf(const std::string& path) {
    return NameStart(path) == 0 ? std::string(".") : FolderPrefix(path);
}

// The file a name finally stands for: a save through a symbolic link replaces the link's target, not the link. A
// name that does not exist (yet) stands for itself. False, with errno, for a loop or a link that cannot be read.
bool FollowLinks(std::string path, std::string& target) {
    for (int hop = 0; hop <= MAX_LINK_HOPS; ++hop) {
        struct stat st;
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
            target = path; // what lstat could not look at, the save's own calls report
            return true;
        }
        if (hop == MAX_LINK_HOPS)
            break;
        char next[PATH_MAX];
        ssize_t n = ::readlink(path.c_str(), next, sizeof next);
        if (n < 0)
            return false;
        if (n == 0 || n == static_cast<ssize_t>(sizeof next)) {
            errno = n == 0 ? ENOENT : ENAMETOOLONG;
            return false;
        }
        std::string link(next, static_cast<std::size_t>(n));
        path = link.front() == '/' ? link : FolderPrefix(path) + link;
    }
    errno = ELOOP;
    return false;
}

// A short tag of this machine in the temporaries' names: a folder on a shared disk may hold the temporaries of
// saves running elsewhere, whose processes this machine cannot see.
const std::string& HostTag() {
    static const std::string tag = [] {
        char host[256] = {};
        ::gethostname(host, sizeof host - 1);
        std::uint32_t hash = 2166136261u; // FNV-1a
        for (const char* c = host; *c; ++c)
            hash = (hash ^ static_cast<unsigned char>(*c)) * 16777619u;
        char hex[9];
        std::snprintf(hex, sizeof hex, "%08x", static_cast<unsigned>(hash));
        return std::string(hex);
    }();
    return tag;
}

std::string NextTemporaryName() {
    static std::atomic<unsigned> counter{0};
    return TemporaryName(::getpid(), counter++);
}

// Reads "<pid>-<n>" from the front of text and says whether text was exactly that.
bool ReadPidAndCount(std::string_view text, pid_t& pid) {
    const std::size_t dash = text.find('-');
    if (dash == std::string_view::npos || dash == 0 || dash > 9 || dash + 1 == text.size())
        return false;
    auto digits = [](std::string_view t) { return t.find_first_not_of("0123456789") == std::string_view::npos; };
    if (!digits(text.substr(0, dash)) || !digits(text.substr(dash + 1)))
        return false;
    pid = static_cast<pid_t>(std::strtol(std::string(text.substr(0, dash)).c_str(), nullptr, 10));
    return pid > 0;
}

// Whether name is a temporary that a save made, and which process of this machine made it. Ours are
// TemporaryName's; an earlier version named them after the file they saved (".NAME.<pid>-<n>.tmp"), and those are
// recognised for the one name given as earlierPrefix (".NAME.").
bool TemporaryOf(std::string_view name, std::string_view earlierPrefix, pid_t& pid) {
    const std::size_t endSize = sizeof TEMPORARY_END - 1;
    if (name.size() <= endSize || name.substr(name.size() - endSize) != TEMPORARY_END)
        return false;
    name.remove_suffix(endSize);
    const std::string ours = TEMPORARY_MARK + HostTag() + "-";
    if (name.substr(0, ours.size()) == ours && ReadPidAndCount(name.substr(ours.size()), pid))
        return true;
    return name.substr(0, earlierPrefix.size()) == earlierPrefix &&
           ReadPidAndCount(name.substr(earlierPrefix.size()), pid);
}

// Whether process pid of this machine has ended. One that runs under another user still exists for kill (EPERM);
// a pid taken again by a new process counts as running, so its temporary waits for a later clean-up.
bool ProcessEnded(pid_t pid) {
    return pid != ::getpid() && ::kill(pid, 0) != 0 && errno == ESRCH;
}

void RemoveLeftovers(const std::string& path, SaveFileSystem& system) {
    DIR* dir = ::opendir(FolderOf(path).c_str());
    if (!dir)
        return;
    const std::string earlierPrefix = "." + path.substr(NameStart(path)) + ".";
    while (const dirent* entry = ::readdir(dir)) {
        pid_t pid = 0;
        if (TemporaryOf(entry->d_name, earlierPrefix, pid) && ProcessEnded(pid))
            system.Unlink((FolderPrefix(path) + entry->d_name).c_str());
    }
    ::closedir(dir);
}

// One save's system calls and the reason for the first step that failed.
struct Saver {
    SaveFileSystem& system;
    std::string why;

    // Takes errno of the call that just failed; the clean-up calls after it keep the first reason.
    bool Failed() {
        if (why.empty())
            why = std::strerror(errno != 0 ? errno : EIO);
        return false;
    }
    bool Failed(int error) {
        errno = error;
        return Failed();
    }
};

bool WriteAll(Saver& s, int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = s.system.Write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return s.Failed();
        if (n == 0)
            return s.Failed(EIO);
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Gives a new file the owner, group and rights of the file it will replace, as far as this process may: only the
// superuser gives a file away, a member of a group may give it that group. The rights were asked for at the
// creation already, where the umask may have cut them. Where the group could not be given, the one the file has
// gets no more than everyone has. None of this is a reason to fail a save: a file system without owners (FAT) keeps
// the rights it has.
void TakeOwnerAndRights(int fd, const struct stat& old) {
    if (::fchown(fd, old.st_uid, old.st_gid) != 0)
        (void)!::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
    mode_t rights = old.st_mode & 0777;
    struct stat now;
    if (::fstat(fd, &now) == 0 && now.st_gid != old.st_gid)
        rights = (rights & ~static_cast<mode_t>(0070)) | ((rights & 0007) << 3);
    (void)!::fchmod(fd, rights);
}

// Creates a new temporary file in folder (a FolderPrefix). With the stat of the file it will replace, it is created
// with that file's rights (never more, whatever the chown and chmod after manage) and takes its owner; without, with
// the usual rights of a new file.
int CreateTemporary(Saver& s, const std::string& folder, const struct stat* old, std::string& tempPath) {
    const mode_t rights = old ? (old->st_mode & 0777) : 0666;
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = folder + NextTemporaryName();
        int fd = s.system.Open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, rights);
        if (fd >= 0) {
            if (old)
                TakeOwnerAndRights(fd, *old);
            return fd;
        }
        if (errno != EEXIST)
            break;
    }
    s.Failed();
    return -1;
}

// Ends a temporary file that is being written: synced and closed when ok, removed when anything failed.
bool FinishTemporary(Saver& s, int fd, const std::string& tempPath, bool ok) {
    if (ok && s.system.Fsync(fd) != 0)
        ok = s.Failed();
    if (s.system.Close(fd) != 0 && ok)
        ok = s.Failed();
    if (!ok)
        s.system.Unlink(tempPath.c_str());
    return ok;
}

// A whole new file with bytes under a temporary name beside path.
bool WriteTemporary(Saver& s, const std::string& path, const struct stat* old, std::string_view bytes,
                    std::string& tempPath) {
    int fd = CreateTemporary(s, FolderPrefix(path), old, tempPath);
    return fd >= 0 && FinishTemporary(s, fd, tempPath, WriteAll(s, fd, bytes));
}

// A copy of the file at path under a temporary name, for file systems that have no hard links.
bool CopyToTemporary(Saver& s, const std::string& path, const struct stat& old, std::string& tempPath) {
    int in = s.system.Open(path.c_str(), O_RDONLY | O_CLOEXEC, 0);
    if (in < 0)
        return s.Failed();
    int out = CreateTemporary(s, FolderPrefix(path), &old, tempPath);
    if (out < 0) {
        s.system.Close(in);
        return false;
    }
    bool ok = true;
    char buffer[65536];
    for (;;) {
        ssize_t n = s.system.Read(in, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ok = n == 0 || s.Failed();
            break;
        }
        if (!WriteAll(s, out, std::string_view(buffer, static_cast<std::size_t>(n)))) {
            ok = false;
            break;
        }
    }
    if (s.system.Close(in) != 0 && ok)
        ok = s.Failed();
    return FinishTemporary(s, out, tempPath, ok);
}

// The old file under a second, temporary name: a hard link where the file system has them, else a copy.
bool KeepOldUnderTemporary(Saver& s, const std::string& path, const struct stat& old, std::string& tempPath) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = FolderPrefix(path) + NextTemporaryName();
        if (s.system.Link(path.c_str(), tempPath.c_str()) == 0)
            return true;
        if (errno == EEXIST)
            continue;
        if (errno == EPERM || errno == EOPNOTSUPP || errno == ENOTSUP || errno == EMLINK || errno == ENOSYS ||
            errno == EXDEV)
            return CopyToTemporary(s, path, old, tempPath);
        break;
    }
    return s.Failed();
}

// Whether path names the file st describes. A save killed between its two renames leaves the backup a second name
// of the file under the name; a rename between two names of one file does nothing, and would leave the temporary.
bool SameFile(const std::string& path, const struct stat& st) {
    struct stat other;
    return ::stat(path.c_str(), &other) == 0 && other.st_dev == st.st_dev && other.st_ino == st.st_ino;
}

// The renames reach the disk with the folder; until then a power cut may undo them.
bool SyncFolder(Saver& s, const std::string& path) {
    int fd = s.system.Open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (fd < 0)
        return s.Failed();
    bool ok = s.system.Fsync(fd) == 0 || s.Failed();
    if (s.system.Close(fd) != 0 && ok)
        ok = s.Failed();
    return ok;
}

bool Save(Saver& s, const std::string& name, std::string_view bytes) {
    std::string path;
    if (!FollowLinks(name, path))
        return s.Failed();
    struct stat st;
    const bool exists = ::stat(path.c_str(), &st) == 0;
    if (exists && !S_ISREG(st.st_mode)) {
        // never move a folder, a device or a pipe aside
        if (S_ISDIR(st.st_mode))
            return s.Failed(EISDIR);
        s.why = "not a regular file";
        return false;
    }
    RemoveLeftovers(path, s.system);

    std::string newPath;
    if (!WriteTemporary(s, path, exists ? &st : nullptr, bytes, newPath))
        return false;

    const std::string backup = BackupPath(path);
    if (exists && backup != path && !SameFile(backup, st)) {
        std::string oldPath;
        if (!KeepOldUnderTemporary(s, path, st, oldPath)) {
            s.system.Unlink(newPath.c_str());
            return false;
        }
        if (s.system.Rename(oldPath.c_str(), backup.c_str()) != 0) {
            // The backup is a name the user did not choose: the reason says that it is the backup's.
            s.Failed();
            s.why = backup.substr(NameStart(backup)) + ": " + s.why;
            s.system.Unlink(oldPath.c_str());
            s.system.Unlink(newPath.c_str());
            return false;
        }
    }
    if (s.system.Rename(newPath.c_str(), path.c_str()) != 0) {
        s.Failed();
        s.system.Unlink(newPath.c_str()); // the name still holds the old file, and the backup a copy of it
        return false;
    }
    return SyncFolder(s, path);
}

} // namespace

int SaveFileSystem::Open(const char* path, int flags, mode_t mode) {
    return ::open(path, flags, mode);
}
ssize_t SaveFileSystem::Read(int fd, void* buffer, size_t size) {
    return ::read(fd, buffer, size);
}
ssize_t SaveFileSystem::Write(int fd, const void* bytes, size_t size) {
    return ::write(fd, bytes, size);
}
int SaveFileSystem::Fsync(int fd) {
    return ::fsync(fd);
}
int SaveFileSystem::Close(int fd) {
    return ::close(fd);
}
int SaveFileSystem::Link(const char* from, const char* to) {
    return ::link(from, to);
}
int SaveFileSystem::Rename(const char* from, const char* to) {
    return ::rename(from, to);
}
int SaveFileSystem::Unlink(const char* path) {
    return ::unlink(path);
}

std::string BackupPath(const std::string& path) {
    std::size_t start = NameStart(path);
    std::size_t dot = path.find_last_of('.');
    std::size_t stemEnd = dot == std::string::npos || dot < start ? path.size() : dot;
    return path.substr(0, stemEnd) + ".BAK";
}

SaveStatus SaveFileWithBackup(const std::string& path, std::string_view bytes) {
    SaveFileSystem system;
    return SaveFileWithBackup(path, bytes, system);
}

SaveStatus SaveFileWithBackup(const std::string& path, std::string_view bytes, SaveFileSystem& system) {
    Saver s{system, {}};
    const bool ok = Save(s, path, bytes);
    return {ok, ok ? std::string() : s.why};
}

std::string TemporaryName(pid_t pid, unsigned n) {
    return TEMPORARY_MARK + HostTag() + "-" + std::to_string(pid) + "-" + std::to_string(n) + TEMPORARY_END;
}

void RemoveStaleTemporaries(const std::string& path) {
    std::string target;
    SaveFileSystem system;
    if (FollowLinks(path, target))
        RemoveLeftovers(target, system);
}
