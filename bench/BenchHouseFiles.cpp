// Writes every bench house as a data file (benchhouses OUTDIR), so that the calculation of each can be kept and
// compared byte for byte by housetool calc before and after a change to a step of the chain.
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>

#include "BenchHouses.h"
#include "model/DataFile.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: BenchHouseFiles OUTDIR\n");
        return 2;
    }
    const struct {
        const char* name;
        std::function<std::unique_ptr<Document>()> make;
    } houses[] = {
        {"bench-full.kzm", [] { return bench::FullHouse(); }},
        {"bench-full-10.kzm", [] { return bench::FullHouse(10); }},
        {"bench-full-25.kzm", [] { return bench::FullHouse(25); }},
        {"bench-full-50.kzm", [] { return bench::FullHouse(50); }},
        {"bench-full-75.kzm", [] { return bench::FullHouse(75); }},
        {"bench-all-regions.kzm", bench::AllRegionsHouse},
        {"bench-oblique.kzm", bench::ObliqueHouse},
        {"bench-typical.kzm", bench::TypicalHouse},
        {"bench-capacity.kzm", bench::FullCapacityFile},
    };
    for (const auto& h : houses) {
        const std::string path = std::string(argv[1]) + "/" + h.name;
        std::ofstream out(path, std::ios::binary);
        out << WriteDataFile(*h.make());
        if (!out.flush()) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
