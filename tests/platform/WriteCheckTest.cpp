// The write check: the system's reason for each target that cannot be written, and no trace on disk either way.
#include "platform/WriteCheck.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <set>

#include <unistd.h>

#include "TestFiles.h"

namespace {

namespace fs = std::filesystem;

class WriteCheckTest : public ::testing::Test {
protected:
    fs::path dir;

    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "yota-write-XXXXXX").string();
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        dir = tmpl;
        WriteFile(dir / "house.pdf", "kept");
        fs::create_directory(dir / "folder");
    }
    void TearDown() override { fs::remove_all(dir); }
};

// The paths as a user could have chosen them: the reason is the one the system gives for that mistake. Run as root,
// no folder refuses writing, so the cases are those that fail for everyone.
TEST_F(WriteCheckTest, SaysWhyAFileCannotBeWritten) {
    const struct {
        const char* path;
        int error; // 0: writable
    } cases[] = {
        {"missing/report.pdf", ENOENT},    // a folder that does not exist
        {"house.pdf/report.pdf", ENOTDIR}, // a "folder" that is a file
        {"folder", EISDIR},                // a folder chosen as the file
        {"", ENOENT},                      // no name at all
        {"report.pdf", 0},                 // a new file
        {"house.pdf", 0},                  // an existing file
    };
    for (const auto& c : cases) {
        const std::string path = *c.path ? (dir / c.path).string() : std::string();
        EXPECT_EQ(WhyNotWritable(path), c.error ? std::strerror(c.error) : "") << c.path;
    }
    // The check made nothing and cut nothing short.
    EXPECT_EQ(Names(dir), (std::set<std::string>{"folder", "house.pdf"}));
    EXPECT_EQ(ReadFile(dir / "house.pdf"), "kept");
}

} // namespace
