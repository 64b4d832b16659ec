// Temporary file, backup by a second name, then one rename over the name.
#include "platform/SaveFile.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// More links than any sane path chains; past this the name is taken as it is and the save fails on it.
constexpr int MAX_LINK_HOPS = 40;

std::size_t NameStart(const std::string& path) {
    std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? 0 : slash + 1;
}

std::string FolderOf(const std::string& path) {
    return NameStart(path) == 0 ? std::string(".") : path.substr(0, NameStart(path));
}

// The file a name finally stands for: a save through a symbolic link replaces the link's target, not the link.
std::string FollowLinks(std::string path) {
    for (int hop = 0; hop < MAX_LINK_HOPS; ++hop) {
        struct stat st;
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return path;
        char target[PATH_MAX];
        ssize_t n = ::readlink(path.c_str(), target, sizeof target - 1);
        if (n <= 0)
            return path;
        std::string next(target, static_cast<std::size_t>(n));
        path = next.front() == '/' ? next : path.substr(0, NameStart(path)) + next;
    }
    return path;
}

// The temporary names of path: ".NAME.<pid>-<n>.tmp" beside it, so a later save can tell whose they were.
std::string TemporaryPrefix(const std::string& path) {
    return path.substr(0, NameStart(path)) + "." + path.substr(NameStart(path)) + ".";
}

std::string NextTemporaryName(const std::string& path) {
    static std::atomic<unsigned> counter{0};
    return TemporaryPrefix(path) + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".tmp";
}

// Removes the temporaries a killed save of this name left behind. A temporary of a process that still runs may be
// a save in progress and stays.
void RemoveLeftovers(const std::string& path, SaveFileSystem& system) {
    const std::string folder = FolderOf(path);
    const std::string prefix = TemporaryPrefix(path).substr(NameStart(path)); // ".NAME."
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name.size() <= prefix.size() + 4 || name.compare(0, prefix.size(), prefix) != 0 ||
            name.compare(name.size() - 4, 4, ".tmp") != 0)
            continue;
        const std::string middle = name.substr(prefix.size(), name.size() - prefix.size() - 4); // "<pid>-<n>"
        char* end = nullptr;
        const long pid = std::strtol(middle.c_str(), &end, 10);
        if (pid <= 0 || end == middle.c_str() || *end != '-' || pid == ::getpid())
            continue;
        if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH)
            system.Unlink((path.substr(0, NameStart(path)) + name).c_str());
    }
    ::closedir(dir);
}

bool WriteAll(SaveFileSystem& system, int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = system.Write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Creates a new temporary file beside path; -1 when the folder refuses.
int CreateTemporary(SaveFileSystem& system, const std::string& path, std::string& tempPath) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = NextTemporaryName(path);
        int fd = system.Open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// Ends a temporary file that is being written: synced and closed when ok, removed when anything failed.
bool FinishTemporary(SaveFileSystem& system, int fd, const std::string& tempPath, bool ok) {
    ok = ok && system.Fsync(fd) == 0;
    ok = system.Close(fd) == 0 && ok;
    if (!ok)
        system.Unlink(tempPath.c_str());
    return ok;
}

// A whole new file with bytes under a temporary name.
bool WriteTemporary(SaveFileSystem& system, const std::string& path, std::string_view bytes, std::string& tempPath) {
    int fd = CreateTemporary(system, path, tempPath);
    return fd >= 0 && FinishTemporary(system, fd, tempPath, WriteAll(system, fd, bytes));
}

// A copy of the file at path under a temporary name, for file systems that have no hard links.
bool CopyToTemporary(SaveFileSystem& system, const std::string& path, std::string& tempPath) {
    int in = system.Open(path.c_str(), O_RDONLY | O_CLOEXEC, 0);
    if (in < 0)
        return false;
    int out = CreateTemporary(system, path, tempPath);
    if (out < 0) {
        system.Close(in);
        return false;
    }
    bool ok = true;
    char buffer[65536];
    for (;;) {
        ssize_t n = system.Read(in, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        if (!WriteAll(system, out, std::string_view(buffer, static_cast<std::size_t>(n)))) {
            ok = false;
            break;
        }
    }
    ok = system.Close(in) == 0 && ok;
    return FinishTemporary(system, out, tempPath, ok);
}

// The old file under a second, temporary name: a hard link where the file system has them, else a copy.
bool KeepOldUnderTemporary(SaveFileSystem& system, const std::string& path, std::string& tempPath) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = NextTemporaryName(path);
        if (system.Link(path.c_str(), tempPath.c_str()) == 0)
            return true;
        if (errno == EEXIST)
            continue;
        if (errno == EPERM || errno == EOPNOTSUPP || errno == ENOTSUP || errno == EMLINK || errno == ENOSYS ||
            errno == EXDEV)
            return CopyToTemporary(system, path, tempPath);
        return false;
    }
    return false;
}

// Whether path names the file st describes. A save killed between its two renames leaves the backup a second name
// of the file under the name; a rename between two names of one file does nothing, and would leave the temporary.
bool SameFile(const std::string& path, const struct stat& st) {
    struct stat other;
    return ::stat(path.c_str(), &other) == 0 && other.st_dev == st.st_dev && other.st_ino == st.st_ino;
}

// The renames reach the disk with the folder; until then a power cut may undo them.
bool SyncFolder(SaveFileSystem& system, const std::string& path) {
    int fd = system.Open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (fd < 0)
        return false;
    bool ok = system.Fsync(fd) == 0;
    return system.Close(fd) == 0 && ok;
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

bool SaveFileWithBackup(const std::string& path, std::string_view bytes) {
    SaveFileSystem system;
    return SaveFileWithBackup(path, bytes, system);
}

bool SaveFileWithBackup(const std::string& name, std::string_view bytes, SaveFileSystem& system) {
    const std::string path = FollowLinks(name);
    struct stat st;
    bool exists = ::stat(path.c_str(), &st) == 0;
    if (exists && !S_ISREG(st.st_mode))
        return false; // never move a folder, a device or a pipe aside
    RemoveLeftovers(path, system);

    std::string newPath;
    if (!WriteTemporary(system, path, bytes, newPath))
        return false;

    const std::string backup = BackupPath(path);
    if (exists && backup != path && !SameFile(backup, st)) {
        std::string oldPath;
        if (!KeepOldUnderTemporary(system, path, oldPath)) {
            system.Unlink(newPath.c_str());
            return false;
        }
        if (system.Rename(oldPath.c_str(), backup.c_str()) != 0) {
            system.Unlink(oldPath.c_str());
            system.Unlink(newPath.c_str());
            return false;
        }
    }
    if (system.Rename(newPath.c_str(), path.c_str()) != 0) {
        system.Unlink(newPath.c_str()); // the name still holds the old file, and the backup a copy of it
        return false;
    }
    return SyncFolder(system, path);
}
