/*
 * Computes the two factor tables and corrects them to the printed values. Row and column give psi
 * and x, from which ComputeRecord builds a diagram, solves it, caps the factors and rounds them.
 * GenerateMomentFactorTable then overwrites the pinned entries and finally mirrors the last row,
 * an order the pins depend on.
 */
#include "modules/steelnl/checklib/ltb_tables/generator/moment_factor_generator.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <span>

#include "modules/steelnl/checklib/ltb_tables/generator/elastic_moment_factors.h"

namespace nenlib::ltbgen {
namespace {

enum class Factor { C1, C2 };

// Replaces one factor of one record. The value bypasses the caps and RoundAsWritten, so it must
// lie within the caps and have at most four decimals to survive printing unchanged. The reason is
// for the reader; the code does not use it.
struct PinnedValue {
    SpanLoad table;
    int row;
    int column;
    Factor factor;
    double value;
    const char* reason;
};

// Row 4 is psi = 1 - 0.5 * 4 = -1. Pins for this row must sit at column 100 or above, since
// MirrorRow overwrites the columns below.
constexpr int kMirroredRow = 4;
constexpr int kCentreColumn = 100;

// C2 as the check's rules print it, where the rules' fit differs from the eigenvalue slope
// (given in each reason). C1 needs no pin: every printed C1 comes out of the mechanics. The
// pins of row 4 at x = 0.5 reach x = -0.5 through the mirror.
constexpr PinnedValue kPinnedValues[] = {
    {SpanLoad::Uniform, 0, 100, Factor::C2, 0.4615, "uniform load alone; slope 0.4555"},
    {SpanLoad::Uniform, 1, 100, Factor::C2, 0.4615, "uniform load alone; slope 0.4555"},
    {SpanLoad::Uniform, 2, 100, Factor::C2, 0.4615, "uniform load alone; slope 0.4555"},
    {SpanLoad::Uniform, 3, 100, Factor::C2, 0.4615, "uniform load alone; slope 0.4555"},
    {SpanLoad::Uniform, 4, 100, Factor::C2, 0.4615, "uniform load alone; slope 0.4555"},
    {SpanLoad::Uniform, 0, 150, Factor::C2, 0.2179, "end moment equal to q l^2 / 8; slope 0.2156"},
    {SpanLoad::Uniform, 1, 150, Factor::C2, 0.2500, "end moment equal to q l^2 / 8; slope 0.2474"},
    {SpanLoad::Uniform, 2, 150, Factor::C2, 0.2897, "end moment equal to q l^2 / 8; slope 0.2864"},
    {SpanLoad::Uniform, 3, 150, Factor::C2, 0.3395, "end moment equal to q l^2 / 8; slope 0.3337"},
    {SpanLoad::Uniform, 4, 150, Factor::C2, 0.3989, "end moment equal to q l^2 / 8; slope 0.3894"},
    {SpanLoad::Uniform, 0, 50, Factor::C2, 1.6, "end moments -q l^2 / 8 against the load, at the cap; slope 1.5183"},
    {SpanLoad::CentralPoint, 0, 100, Factor::C2, 0.5515, "point load alone; slope 0.5751"},
    {SpanLoad::CentralPoint, 1, 100, Factor::C2, 0.5515, "point load alone; slope 0.5751"},
    {SpanLoad::CentralPoint, 2, 100, Factor::C2, 0.5515, "point load alone; slope 0.5751"},
    {SpanLoad::CentralPoint, 3, 100, Factor::C2, 0.5515, "point load alone; slope 0.5751"},
    {SpanLoad::CentralPoint, 4, 100, Factor::C2, 0.5515, "point load alone; slope 0.5751"},
    {SpanLoad::CentralPoint, 0, 150, Factor::C2, 0.2378, "end moment equal to P l / 4; slope 0.2418"},
    {SpanLoad::CentralPoint, 1, 150, Factor::C2, 0.2761, "end moment equal to P l / 4; slope 0.2818"},
    {SpanLoad::CentralPoint, 2, 150, Factor::C2, 0.3256, "end moment equal to P l / 4; slope 0.3313"},
    {SpanLoad::CentralPoint, 3, 150, Factor::C2, 0.3878, "end moment equal to P l / 4; slope 0.3911"},
    {SpanLoad::CentralPoint, 4, 150, Factor::C2, 0.4676, "end moment equal to P l / 4; slope 0.4611"},
    {SpanLoad::CentralPoint, 0, 50, Factor::C2, 1.0486, "end moments -P l / 4 against the load; slope 0.8600"},
};

// Four decimals, as the source file prints them, so that the generated and the compiled
// records are the same doubles.
double RoundAsWritten(double value) {
    char text[32];
    // Formatting and parsing back gives the double nearest to the printed decimal, which is what a
    // compiler reads from the literal; 1.13056 becomes 1.1306.
    std::snprintf(text, sizeof text, "%.4f", value);
    return std::strtod(text, nullptr);
}

MomentFactorRecord ComputeRecord(SpanLoad kind, int row, int column) {
    const double x = ColumnX(column);
    const ElasticFactors f =
        ElasticMomentFactors(RecordMomentDiagram(kind, RowPsi(row), x), kKappa, kSineTerms);
    // The caps have at most four decimals themselves, so rounding after clamping cannot carry a
    // factor outside them.
    return {x, RoundAsWritten(std::clamp(f.C1, kC1Min, kC1Max)),
            RoundAsWritten(std::clamp(f.C2, kC2Min, kC2Max))};
}

void ApplyPins(SpanLoad kind, GeneratedTable& table) {
    for (const PinnedValue& pin : std::span(kPinnedValues)) {
        if (pin.table != kind) continue;
        // The indices are not checked here, so a pin must name a row in 0..4 and a column in
        // 0..200.
        MomentFactorRecord& record = table[pin.row][pin.column];
        (pin.factor == Factor::C1 ? record.C1 : record.C2) = pin.value;
    }
}

void MirrorRow(std::array<MomentFactorRecord, kMomentFactorColumns>& row) {
    for (int c = 0; c < kCentreColumn; ++c) {
        // Column 0 takes its factors from 200 and column 50 from 150; column 100 is its own image
        // and is left alone. Only C1 and C2 are copied, while x comes from ColumnX so that it
        // keeps its negative sign.
        const MomentFactorRecord& image = row[2 * kCentreColumn - c];
        row[c] = {ColumnX(c), image.C1, image.C2};
    }
}

}  // namespace

double RowPsi(int row) { return 1.0 - 0.5 * row; }

// Columns 0 and 200 give exactly -1 and 1, the values at which RecordMomentDiagram drops the span
// load; column 150 gives 0.5.
double ColumnX(int column) { return (column - kCentreColumn) / 100.0; }

GeneratedTable GenerateMomentFactorTable(SpanLoad kind) {
    GeneratedTable table{};
    for (int r = 0; r < kMomentFactorRows; ++r) {
        // The left half of the mirrored row stays zero until MirrorRow fills it, which saves 100
        // eigenvalue solutions per table.
        const int first = r == kMirroredRow ? kCentreColumn : 0;
        for (int c = first; c < kMomentFactorColumns; ++c) table[r][c] = ComputeRecord(kind, r, c);
    }
    // Pins go in after the computed records, which would otherwise overwrite them, and before the
    // mirror, so that a row 4 pin at column 150 also reaches column 50.
    ApplyPins(kind, table);
    MirrorRow(table[kMirroredRow]);
    return table;
}

GeneratedTables GenerateMomentFactorTables() {
    return {GenerateMomentFactorTable(SpanLoad::Uniform),
            GenerateMomentFactorTable(SpanLoad::CentralPoint)};
}

}  // namespace nenlib::ltbgen
