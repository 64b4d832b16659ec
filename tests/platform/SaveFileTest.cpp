#include "platform/SaveFile.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <thread>

#include <grp.h>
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
            const SaveStatus saved = SaveFileWithBackup(path.string(), NEW, failing);
            EXPECT_FALSE(saved);
            EXPECT_NE(saved.reason.find(std::strerror(EIO)), std::string::npos) << saved.reason;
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

// A loop of links stands for no file: the save says so and every link stays as it was.
TEST_F(SaveFileTest, ALinkLoopIsRefusedAndNothingReplaced) {
    fs::create_symlink("b.kzm", dir / "a.kzm");
    fs::create_symlink("a.kzm", dir / "b.kzm");
    fs::create_symlink("self.kzm", dir / "self.kzm");
    for (const char* name : {"a.kzm", "b.kzm", "self.kzm"}) {
        SCOPED_TRACE(name);
        const SaveStatus saved = SaveFileWithBackup((dir / name).string(), NEW);
        EXPECT_FALSE(saved);
        EXPECT_EQ(saved.reason, std::strerror(ELOOP));
    }
    for (const char* name : {"a.kzm", "b.kzm", "self.kzm"})
        EXPECT_TRUE(fs::is_symlink(dir / name)) << name;
    EXPECT_EQ(Names(dir), (std::set<std::string>{"a.kzm", "b.kzm", "self.kzm"}));
}

TEST_F(SaveFileTest, AFolderOrAPipeUnderTheNameIsNeverReplaced) {
    fs::create_directory(dir / "folder.kzm");
    ASSERT_EQ(::mkfifo((dir / "pipe.kzm").c_str(), 0600), 0);
    EXPECT_EQ(SaveFileWithBackup((dir / "folder.kzm").string(), NEW).reason, std::strerror(EISDIR));
    EXPECT_FALSE(SaveFileWithBackup((dir / "pipe.kzm").string(), NEW));
    EXPECT_TRUE(fs::is_directory(dir / "folder.kzm"));
    EXPECT_TRUE(fs::is_fifo(dir / "pipe.kzm"));
    EXPECT_EQ(Names(dir), (std::set<std::string>{"folder.kzm", "pipe.kzm"}));
}

// The temporaries' names do not grow with the house's: every name the file system takes saves, with its backup,
// and a name it does not take is refused with the system's reason.
TEST_F(SaveFileTest, ANameOfAnyLengthTheSystemTakesSaves) {
    const std::string longest = std::string(246, 'h') + ".kzm"; // 250 bytes; NAME_MAX is 255
    for (const std::string& house : {OLD, NEW})
        ASSERT_TRUE(SaveFileWithBackup((dir / longest).string(), house)) << house.size();
    EXPECT_EQ(Which(ReadFile(dir / longest)), "new");
    EXPECT_EQ(Which(ReadFile(dir / (std::string(246, 'h') + ".BAK"))), "old");
    EXPECT_EQ(Names(dir).size(), 2u) << "no temporary file left";

    const SaveStatus tooLong = SaveFileWithBackup((dir / (std::string(252, 'h') + ".kzm")).string(), NEW);
    EXPECT_FALSE(tooLong);
    EXPECT_EQ(tooLong.reason, std::strerror(ENAMETOOLONG));
    EXPECT_EQ(Names(dir).size(), 2u);
}

struct Rights {
    mode_t mode;
    uid_t uid;
    gid_t gid;
};

Rights RightsOf(const fs::path& p) {
    struct stat st {};
    EXPECT_EQ(::stat(p.c_str(), &st), 0) << p;
    return {st.st_mode & 07777, st.st_uid, st.st_gid};
}

// Sets the umask for one test and puts the old one back.
class Umask {
public:
    explicit Umask(mode_t mask) : old_(::umask(mask)) {}
    ~Umask() { ::umask(old_); }

private:
    mode_t old_;
};

// A save replaces the file by another: the new one takes the old one's rights, the umask notwithstanding, and
// where the process may (the superuser here) its owner and group, also when the backup is a copy. A first save
// makes a file with the usual rights.
TEST_F(SaveFileTest, ASaveKeepsTheFilesRightsOwnerAndGroup) {
    Umask mask(022);
    const bool root = ::geteuid() == 0;
    const fs::path path = dir / "house.kzm";
    for (bool refuseLinks : {false, true}) {
        for (mode_t mode : {0600, 0640, 0664}) {
            SCOPED_TRACE(::testing::Message() << (refuseLinks ? "copies " : "links ") << std::oct << mode);
            Prepare(path, dir / "house.BAK");
            ASSERT_EQ(::chmod(path.c_str(), mode), 0);
            if (root) {
                ASSERT_EQ(::chown(path.c_str(), 65534, 65533), 0);
            }
            const Rights old = RightsOf(path);
            FailingFileSystem system;
            system.refuseLinks = refuseLinks;
            ASSERT_TRUE(SaveFileWithBackup(path.string(), NEW, system));
            for (const fs::path& p : {path, dir / "house.BAK"}) {
                const Rights now = RightsOf(p);
                EXPECT_EQ(now.mode, mode) << p;
                EXPECT_EQ(now.uid, old.uid) << p;
                EXPECT_EQ(now.gid, old.gid) << p;
            }
        }
    }
    fs::remove(path);
    ASSERT_TRUE(SaveFileWithBackup((dir / "first.kzm").string(), NEW));
    EXPECT_EQ(RightsOf(dir / "first.kzm").mode, 0644u);
    EXPECT_EQ(RightsOf(dir / "first.kzm").uid, ::geteuid());
}

// A process that may not give the file its group: the group the new file gets instead may read and write no more
// than everyone could.
TEST_F(SaveFileTest, AGroupThatCannotBeKeptGetsNoMoreThanEveryone) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs the superuser to save as another user";
    Umask mask(0);
    const fs::path path = dir / "house.kzm";
    WriteFile(path, OLD);
    ASSERT_EQ(::chmod(path.c_str(), 0664), 0);
    ASSERT_EQ(::chown(path.c_str(), 0, 0), 0);
    ASSERT_EQ(::chmod(dir.c_str(), 0777), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const bool ok = ::setgroups(0, nullptr) == 0 && ::setgid(65534) == 0 && ::setuid(65534) == 0 &&
                        SaveFileWithBackup(path.string(), NEW);
        ::_exit(ok ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const Rights now = RightsOf(path);
    EXPECT_EQ(now.mode, 0644u) << std::oct << now.mode;
    EXPECT_EQ(now.uid, 65534u);
    EXPECT_EQ(now.gid, 65534u);
    EXPECT_EQ(ReadFile(path), NEW);
}

// The pid of a process that has ended.
pid_t EndedProcess() {
    pid_t pid = ::fork();
    if (pid == 0)
        ::_exit(0);
    ::waitpid(pid, nullptr, 0);
    return pid;
}

// What killed saves left: ours of an ended process go on every save in the folder and on every open of a house in
// it; a temporary of a running process, of another machine (its own tag), an earlier version's of another name, or
// not ours stays.
TEST_F(SaveFileTest, LeftoversOfEndedSavesAreRemoved) {
    const pid_t endedPid = EndedProcess();
    const std::string ended = std::to_string(endedPid);
    std::string elsewhere = TemporaryName(endedPid, 0); // the same name with another machine's tag
    const std::size_t tag = elsewhere.find('-') + 1;
    elsewhere.replace(tag, 8, elsewhere.compare(tag, 8, "00000000") == 0 ? "11111111" : "00000000");
    const std::set<std::string> kept = {
        TemporaryName(::getppid(), 0),    // a save that may still be running
        elsewhere,                        // a save on another machine sharing the folder
        ".other.kzm." + ended + "-0.tmp", // an earlier version's, of another name
        ".house.kzm.notes.tmp",           // not one of ours
        ".yota-notes.tmp",
        "house.kzm",
        "house.BAK",
        "other.kzm",
    };
    const std::string leftovers[] = {TemporaryName(endedPid, 0), TemporaryName(endedPid, 17),
                                     ".house.kzm." + ended + "-3.tmp"};
    auto leave = [&] {
        for (const std::string& name : leftovers)
            WriteFile(dir / name, "half a house");
        for (const std::string& name : kept)
            WriteFile(dir / name, OLD);
    };

    leave();
    ASSERT_TRUE(SaveFileWithBackup((dir / "house.kzm").string(), NEW));
    EXPECT_EQ(Names(dir), kept);

    leave(); // through a link to the house, as a save or an open meets it
    fs::create_symlink("house.kzm", dir / "link.kzm");
    RemoveStaleTemporaries((dir / "link.kzm").string());
    std::set<std::string> expected = kept;
    expected.insert("link.kzm");
    EXPECT_EQ(Names(dir), expected);

    leave(); // a save of another house: an earlier version's temporaries of house.kzm are not its own
    ASSERT_TRUE(SaveFileWithBackup((dir / "second.kzm").string(), NEW));
    expected.insert({"second.kzm", ".house.kzm." + ended + "-3.tmp"});
    EXPECT_EQ(Names(dir), expected);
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
