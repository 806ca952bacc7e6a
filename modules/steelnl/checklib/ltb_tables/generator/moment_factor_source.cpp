/*
 * Renders the generated tables as the text of a C++ source file. MomentFactorSource writes the
 * fixed head and tail and calls AppendTable for each table, which nests the records in one brace
 * group per psi row. The text depends only on the tables passed in, so equal tables give equal
 * files.
 */
#include <cstdio>
#include <string>

#include "modules/steelnl/checklib/ltb_tables/generator/moment_factor_generator.h"

namespace nenlib::ltbgen {
namespace {

constexpr int kRecordsPerLine = 4;

void AppendRecord(std::string& out, const MomentFactorRecord& record) {
    char text[64];
    // Four decimals match RoundAsWritten, so the printed factors parse back to the same doubles.
    // Two are enough for x, which moves in steps of 0.01.
    std::snprintf(text, sizeof text, "{%.2f, %.4f, %.4f},", record.x, record.C1, record.C2);
    out += text;
}

void AppendTable(std::string& out, const char* name, const GeneratedTable& table) {
    out += "const MomentFactorTable ";
    out += name;
    out += " = {\n";
    for (int r = 0; r < kMomentFactorRows; ++r) {
        char header[48];
        std::snprintf(header, sizeof header, "    {  // psi = %.1f\n", RowPsi(r));
        out += header;
        for (int c = 0; c < kMomentFactorColumns; ++c) {
            out += c % kRecordsPerLine == 0 ? "        " : " ";
            AppendRecord(out, table[r][c]);
            // The 201 records of a row fill 50 lines of four and leave one over; the second
            // condition ends that short line.
            if (c % kRecordsPerLine == kRecordsPerLine - 1 || c == kMomentFactorColumns - 1) out += "\n";
        }
        out += "    },\n";
    }
    out += "};\n";
}

}  // namespace

std::string MomentFactorSource(const GeneratedTables& tables) {
    std::string out =
        "// Written by generate_moment_factor_tables (generator/moment_factor_generator.h); rerun it\n"
        "// rather than editing this file. Records {x, C1, C2}.\n"
        "#include \"modules/steelnl/checklib/ltb_tables/moment_factor_tables.h\"\n"
        "\n"
        "namespace nenlib {\n"
        "\n"
        "// clang-format off\n";
    AppendTable(out, "UniformLoadFactorTable", tables.uniform);
    out += "\n";
    AppendTable(out, "PointLoadFactorTable", tables.point);
    out += "// clang-format on\n\n}  // namespace nenlib\n";
    return out;
}

}  // namespace nenlib::ltbgen
