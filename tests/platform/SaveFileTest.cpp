#include "platform/SaveFile.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <thread>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "TestFiles.h"

namespace {

namespace fs = std::filesystem;

// Three generations of a house, each of its own length, so that a half-written file matches none of them.
const std::string OLDER = "older house " + std::string(3000, 'o');
const std::string OLD = "old house " + std::string(70000, 'x');
const std::string NEW = "new house " + std::string(140000, 'n');

// Which house a file holds, by name, so a failure says what it found.
std::string Which(const std::string& bytes) {
    if (bytes == OLDER)
        return "older";
    if (bytes == OLD)
        return "old";
    if (bytes == NEW)
        return "new";
    return std::to_string(bytes.size()) + " bytes of no house";
}

// Puts the old house under the name and the older one under .BAK, each a file of its own.
void Prepare(const fs::path& path, const fs::path& bak) {
    fs::remove(path);
    fs::remove(bak);
    WriteFile(path, OLD);
    WriteFile(bak, OLDER);
}

// Counts the system calls of a save and makes the one numbered failAt fail; links may be refused throughout, as a
// file system without hard links does.
class FailingFileSystem : public SaveFileSystem {
public:
    int calls = 0;
    int failAt = -1;
    bool refuseLinks = false;

    int Open(const char* path, int flags, mode_t mode) override {
        return Fails() ? -1 : SaveFileSystem::Open(path, flags, mode);
    }
    ssize_t Read(int fd, void* buffer, size_t size) override {
        return Fails() ? -1 : SaveFileSystem::Read(fd, buffer, size);
    }
    ssize_t Write(int fd, const void* bytes, size_t size) override {
        return Fails() ? -1 : SaveFileSystem::Write(fd, bytes, size);
    }
    int Fsync(int fd) override { return Fails() ? -1 : SaveFileSystem::Fsync(fd); }
    int Close(int fd) override {
        if (Fails()) {
            SaveFileSystem::Close(fd); // a failed close still releases the descriptor
            errno = EIO;
            return -1;
        }
        return SaveFileSystem::Close(fd);
    }
    int Link(const char* from, const char* to) override {
        if (Fails())
            return -1;
        if (refuseLinks) {
            errno = EPERM;
            return -1;
        }
        return SaveFileSystem::Link(from, to);
    }
    int Rename(const char* from, const char* to) override { return Fails() ? -1 : SaveFileSystem::Rename(from, to); }
    int Unlink(const char* path) override { return Fails() ? -1 : SaveFileSystem::Unlink(path); }

private:
    bool Fails() {
        if (calls++ != failAt)
            return false;
        errno = EIO;
        return true;
    }
};

class SaveFileTest : public ::testing::Test {
protected:
    fs::path dir;

    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "yota-save-XXXXXX").string();
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        dir = tmpl;
    }
    void TearDown() override { fs::remove_all(dir); }
};

// Every call of a save made to fail in turn, with links and with copies: the name holds the old house or the new
// one, .BAK the house before it, the failure is reported and no temporary file is left.
TEST_F(SaveFileTest, EachFailingStepLeavesAWholeHouseAndSaysSo) {
    const fs::path path = dir / "house.kzm";
    const fs::path bak = dir / "house.BAK";
    for (bool refuseLinks : {false, true}) {
        SCOPED_TRACE(refuseLinks ? "copies" : "links");
        Prepare(path, bak);
        FailingFileSystem counting;
        counting.refuseLinks = refuseLinks;
        ASSERT_TRUE(SaveFileWithBackup(path.string(), NEW, counting));
        ASSERT_EQ(Which(ReadFile(path)), "new");
        ASSERT_EQ(Which(ReadFile(bak)), "old");
        const int steps = counting.calls;
        ASSERT_GE(steps, refuseLinks ? 14 : 9) << "open, write, sync, close, link or copy, 2 renames, folder sync";

        for (int k = 0; k < steps; ++k) {
            SCOPED_TRACE(::testing::Message() << "call " << k << " of " << steps << " fails");
            Prepare(path, bak);
            FailingFileSystem failing;
            failing.refuseLinks = refuseLinks;
            failing.failAt = k;
            EXPECT_FALSE(SaveFileWithBackup(path.string(), NEW, failing));
            const std::string now = Which(ReadFile(path));
            const std::string backup = Which(ReadFile(bak));
            if (now == "new") {
                EXPECT_EQ(backup, "old");
                EXPECT_GE(k, steps - 3) << "only the folder's sync comes after the last rename";
            } else {
                EXPECT_EQ(now, "old");
                EXPECT_TRUE(backup == "older" || backup == "old") << backup;
            }
            EXPECT_EQ(Names(dir), (std::set<std::string>{"house.kzm", "house.BAK"}));
        }
    }
}

TEST_F(SaveFileTest, FirstSaveMakesNoBackupAndABakNameIsSavedAsGiven) {
    FailingFileSystem counting;
    ASSERT_TRUE(SaveFileWithBackup((dir / "house.kzm").string(), OLD, counting));
    EXPECT_EQ(Names(dir), (std::set<std::string>{"house.kzm"}));

    WriteFile(dir / "plan.BAK", OLD);
    ASSERT_TRUE(SaveFileWithBackup((dir / "plan.BAK").string(), NEW));
    EXPECT_EQ(ReadFile(dir / "plan.BAK"), NEW);
    EXPECT_EQ(Names(dir), (std::set<std::string>{"house.kzm", "plan.BAK"}));
}

// A save killed between its two renames leaves .BAK a second name of the file under the name. The next save keeps
// that file as the backup and leaves no temporary behind (renaming one name of a file over another does nothing).
TEST_F(SaveFileTest, ABakThatIsTheSameFileAsTheNameStaysTheBackup) {
    WriteFile(dir / "house.kzm", OLD);
    fs::create_hard_link(dir / "house.kzm", dir / "house.BAK");
    ASSERT_TRUE(SaveFileWithBackup((dir / "house.kzm").string(), NEW));
    EXPECT_EQ(Which(ReadFile(dir / "house.kzm")), "new");
    EXPECT_EQ(Which(ReadFile(dir / "house.BAK")), "old");
    EXPECT_EQ(Names(dir), (std::set<std::string>{"house.kzm", "house.BAK"}));
}

// Editors save through a link into the file it names: the link stays, the target gets the house and its backup.
TEST_F(SaveFileTest, ThroughALinkTheTargetIsSaved) {
    fs::create_directory(dir / "real");
    WriteFile(dir / "real" / "house.kzm", OLD);
    fs::create_symlink("real/house.kzm", dir / "link.kzm");
    fs::create_symlink(dir / "link.kzm", dir / "second.kzm"); // a link to a link, by absolute path

    ASSERT_TRUE(SaveFileWithBackup((dir / "second.kzm").string(), NEW));
    EXPECT_TRUE(fs::is_symlink(dir / "link.kzm"));
    EXPECT_TRUE(fs::is_symlink(dir / "second.kzm"));
    EXPECT_EQ(ReadFile(dir / "real" / "house.kzm"), NEW);
    EXPECT_EQ(ReadFile(dir / "real" / "house.BAK"), OLD);
    EXPECT_EQ(Names(dir), (std::set<std::string>{"real", "link.kzm", "second.kzm"}));
}

TEST_F(SaveFileTest, AFolderOrAPipeUnderTheNameIsNeverReplaced) {
    fs::create_directory(dir / "folder.kzm");
    ASSERT_EQ(::mkfifo((dir / "pipe.kzm").c_str(), 0600), 0);
    EXPECT_FALSE(SaveFileWithBackup((dir / "folder.kzm").string(), NEW));
    EXPECT_FALSE(SaveFileWithBackup((dir / "pipe.kzm").string(), NEW));
    EXPECT_TRUE(fs::is_directory(dir / "folder.kzm"));
    EXPECT_TRUE(fs::is_fifo(dir / "pipe.kzm"));
    EXPECT_EQ(Names(dir), (std::set<std::string>{"folder.kzm", "pipe.kzm"}));
}

// The pid of a process that has ended.
pid_t EndedProcess() {
    pid_t pid = ::fork();
    if (pid == 0)
        ::_exit(0);
    ::waitpid(pid, nullptr, 0);
    return pid;
}

TEST_F(SaveFileTest, LeftoversOfEndedSavesOfTheNameAreRemoved) {
    const std::string ended = std::to_string(EndedProcess());
    const std::string running = std::to_string(::getppid());
    const std::set<std::string> kept = {
        ".house.kzm." + running + "-0.tmp", // a save that may still be running
        ".other.kzm." + ended + "-0.tmp",   // another name's
        ".house.kzm.notes.tmp",             // not one of ours
        "house.kzm",
        "house.BAK",
    };
    for (const std::string& name : {".house.kzm." + ended + "-0.tmp", ".house.kzm." + ended + "-17.tmp"})
        WriteFile(dir / name, "half a house");
    for (const std::string& name : kept)
        WriteFile(dir / name, OLD);

    ASSERT_TRUE(SaveFileWithBackup((dir / "house.kzm").string(), NEW));
    EXPECT_EQ(Names(dir), kept);
}

// 200 alternating saves, made by child processes that are killed at random moments as a crash or a power cut would
// stop them: after every kill the name holds one whole house and .BAK another. The verdict does not depend on where
// the kills land. Each child saves on until it is killed, so that few processes (slow to start under the
// sanitizers) meet many saves, and the kills fall anywhere in one.
TEST_F(SaveFileTest, SavesKilledAtAnyMomentLeaveAWholeHouse) {
    // In memory where the system has it: a kill stops a process, not the disk, so the syncs (most of a save's time
    // on a disk) only make the 200 saves slow.
    std::string tmpl = "/dev/shm/yota-kill-XXXXXX";
    if (::mkdtemp(tmpl.data())) {
        fs::remove_all(dir);
        dir = tmpl;
    }
    const fs::path path = dir / "house.kzm";
    const std::string houses[2] = {OLD, NEW};
    ASSERT_TRUE(SaveFileWithBackup(path.string(), OLD));

    // A save's length here, so that a child makes a few saves before its kill.
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(SaveFileWithBackup(path.string(), houses[i % 2]));
    const auto oneSave =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start) / 4;
    std::mt19937 random(18);
    std::uniform_int_distribution<long> delay(0, oneSave.count() * 8 + 100);

    int saves = 0;
    for (int round = 0; saves < 200; ++round) {
        ASSERT_LT(round, 2000) << "the children hardly save: " << saves << " saves";
        int done[2];
        ASSERT_EQ(::pipe(done), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(done[0]);
            for (int i = round;; ++i) {
                if (!SaveFileWithBackup(path.string(), houses[i % 2]))
                    ::_exit(1);
                const char mark = 's';
                (void)!::write(done[1], &mark, 1);
            }
        }
        ::close(done[1]);
        // From the end of the child's first save: a process just forked is slow to start its first one.
        char mark = 0;
        ASSERT_EQ(::read(done[0], &mark, 1), 1);
        ++saves;
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round << ": a save failed";
        while (::read(done[0], &mark, 1) == 1)
            ++saves;
        ::close(done[0]);

        const std::string now = Which(ReadFile(path));
        ASSERT_TRUE(now == "old" || now == "new") << "round " << round << ": " << now << " under the name";
        const std::string backup = Which(ReadFile(dir / "house.BAK"));
        ASSERT_TRUE(backup == "old" || backup == "new") << "round " << round << ": " << backup << " as .BAK";
    }
    // The next save clears whatever the killed ones left.
    ASSERT_TRUE(SaveFileWithBackup(path.string(), NEW));
    EXPECT_EQ(Names(dir), (std::set<std::string>{"house.kzm", "house.BAK"}));
}

} // namespace
