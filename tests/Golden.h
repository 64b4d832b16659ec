// Golden drawings: a test compares a Metafile dump with a reviewed file under tests/golden/<unit>/. After a deliberate
// change of a drawing, run the test with YOTA_UPDATE_GOLDEN=1 to rewrite its files, then review the difference.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace golden_detail {

inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

} // namespace golden_detail

// Whether dump equals the file tests/golden/<unit>/<kase>.txt, unit being the function or class that drew it. With
// YOTA_UPDATE_GOLDEN=1 the file is written from dump first.
inline ::testing::AssertionResult MatchesGolden(const std::string& unit, const std::string& kase,
                                                const std::string& dump) {
    const std::string name = unit + "/" + kase + ".txt";
    const std::filesystem::path path = std::filesystem::path(YOTA_GOLDEN_DIR) / name;
    const std::string shown = "tests/golden/" + name;
    const char* update = std::getenv("YOTA_UPDATE_GOLDEN");
    if (update && std::string(update) == "1") {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream out(path, std::ios::binary);
        out << dump;
        if (!out.flush())
            return ::testing::AssertionFailure() << "cannot write " << shown;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return ::testing::AssertionFailure() << shown << " is missing: run the test with YOTA_UPDATE_GOLDEN=1 to "
                                             << "write it, then review it before committing";
    const std::string golden((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (golden == dump)
        return ::testing::AssertionSuccess();
    const auto want = golden_detail::Lines(golden), got = golden_detail::Lines(dump);
    std::size_t i = 0;
    while (i < want.size() && i < got.size() && want[i] == got[i])
        ++i;
    auto at = [i](const std::vector<std::string>& lines) {
        return i < lines.size() ? lines[i] : std::string("(end of file)");
    };
    if (i == want.size() && i == got.size()) // the lines agree: only the final line break differs
        return ::testing::AssertionFailure() << shown << " differs in its final line break";
    return ::testing::AssertionFailure() << shown << " differs at line " << i + 1 << "\n  golden: " << at(want)
                                         << "\n  drawn:  " << at(got)
                                         << "\nIf the change is meant, rerun with YOTA_UPDATE_GOLDEN=1 and review the "
                                            "file";
}
