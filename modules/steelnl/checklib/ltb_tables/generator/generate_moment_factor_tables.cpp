// Writes moment_factor_tables.cpp from the mechanics (moment_factor_generator.h).
#include <cstdio>
#include <fstream>
#include <string>

#include "modules/steelnl/checklib/ltb_tables/generator/moment_factor_generator.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.cpp\n", argv[0]);
        return 2;
    }
    const std::string source = nenlib::ltbgen::MomentFactorSource(nenlib::ltbgen::GenerateMomentFactorTables());
    std::ofstream out(argv[1], std::ios::binary);
    out << source;
    // Closing first flushes the buffered text, so a write that fails only at that point still sets
    // the stream state tested below and ends in exit code 1 instead of 0.
    out.close();
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
