// Temporary file, then backup, then rename.
#include "platform/SaveFile.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::size_t NameStart(const std::string& path) {
    std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? 0 : slash + 1;
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Creates a new file beside path with a name no other file has; -1 when the folder refuses.
int CreateTemporary(const std::string& path, std::string& tempPath) {
    static std::atomic<unsigned> counter{0};
    std::string base = path.substr(0, NameStart(path)) + "." + path.substr(NameStart(path)) + ".";
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = base + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".tmp";
        int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

} // namespace

std::string BackupPath(const std::string& path) {
    std::size_t start = NameStart(path);
    std::size_t dot = path.find_last_of('.');
    std::size_t stemEnd = dot == std::string::npos || dot < start ? path.size() : dot;
    return path.substr(0, stemEnd) + ".BAK";
}

bool SaveFileWithBackup(const std::string& path, std::string_view bytes) {
    struct stat st;
    bool exists = ::stat(path.c_str(), &st) == 0;
    if (exists && !S_ISREG(st.st_mode))
        return false; // never move a folder or a device aside

    std::string tempPath;
    int fd = CreateTemporary(path, tempPath);
    if (fd < 0)
        return false;
    bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (!ok) {
        ::unlink(tempPath.c_str());
        return false;
    }

    std::string backup = BackupPath(path);
    bool movedAside = false;
    if (exists && backup != path) {
        if ((::unlink(backup.c_str()) != 0 && errno != ENOENT) || ::rename(path.c_str(), backup.c_str()) != 0) {
            ::unlink(tempPath.c_str());
            return false;
        }
        movedAside = true;
    }
    if (::rename(tempPath.c_str(), path.c_str()) != 0) {
        if (movedAside)
            ::rename(backup.c_str(), path.c_str()); // the old file back where the user left it
        ::unlink(tempPath.c_str());
        return false;
    }
    // The renames reach the disk with the folder.
    std::string folder = NameStart(path) == 0 ? std::string(".") : path.substr(0, NameStart(path));
    int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}
