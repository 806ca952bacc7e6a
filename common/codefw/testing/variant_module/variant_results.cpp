// The variant module's results schemas. Made up for the tests: each answer the tests expect is
// worked from these rows by hand.
#include "common/codefw/testing/variant_module/variant_results.h"

#include <array>

#include "common/codefw/results/tab_record.h"
#include "common/modulecore/data_stream_io.h"

namespace variantmodule {
namespace {

using R = VariantResult;
using namespace results_text;

constexpr int kNone = 0;    // unit kind of ratios
constexpr int kLength = 1;  // unit kind of section dimensions

constexpr codefw::VerdictTexts kVerdicts{kPassed, kFailed, kLimitNotMet, kSlenderFailed};

// Written in the scope of the table constructors.
struct TwoTables : codefw::Rows<VariantTwoTables> {
    static constexpr Row kUltimate[] = {
        Heading(codefw::kItemKindHeading, Always(), Str(kUltimateHeading)),
        {codefw::kItemKindClause, Positive(&R::width),
         {Lit("b"), Fld(&R::width, kLength), UnitOf(kLength), Str(kWidth), Lit("(3.1)")}},
        {codefw::kItemKindClause, Above(&R::ratio),
         {Lit("UF"), Fld(&R::ratio, kNone), Judge(codefw::Verdict::V1, &R::ratio), Str(kRatio), Lit("(6.2)")}},
        {codefw::kItemKindForce, AbsAbove(&R::stress), {Lit("s"), Dash(), Dash(), Dash(), Dash()}},
    };
    static constexpr Row kService[] = {
        Heading(codefw::kItemKindHeading, Always(), Str(kServiceHeading)),
        {codefw::kItemKindClause, NotZero(&R::deflection),
         {Lit("w"), Fld(&R::deflection, kLength), UnitOf(kLength), Dash(), Lit("(7.1)")}},
    };
    static constexpr codefw::GridRow<VariantTwoTables> kGrid[] = {
        {Str(kGridWidth), Fld(&R::width, kLength), UnitOf(kLength), Dash()},
        {Dash(), Dash(), Dash(), Lit("end")},
    };
};

using ChainRows = codefw::Rows<VariantChain>;

// Item k: a heading for k = 1, 21, ..., 101; a width row for even k; a stress row otherwise.
constexpr ChainRows::Row ChainRow(int k)
{
    using C = ChainRows;
    if (k % 20 == 1) return C::Heading(codefw::kItemKindHeading, C::Always(), C::Str(kChainHeadings + k / 20));
    if (k % 2 == 0)
        return {codefw::kItemKindClause, C::Positive(&R::width),
                {C::Lit("b"), C::Fld(&R::width, kLength), C::UnitOf(kLength), C::Str(kWidth), C::Lit("(4.1)")}};
    return {codefw::kItemKindForce, C::AbsAbove(&R::stress), {C::Lit("s"), C::Dash(), C::Dash(), C::Dash(), C::Dash()}};
}

constexpr std::array<ChainRows::Row, 102> ChainItems()
{
    std::array<ChainRows::Row, 102> rows{};
    for (int k = 1; k <= 102; ++k) rows[static_cast<std::size_t>(k - 1)] = ChainRow(k);
    return rows;
}

constexpr std::array<ChainRows::Row, 102> kChainItems = ChainItems();

constexpr codefw::GridRow<VariantChain> kChainGrid[] = {
    {ChainRows::Str(kGridWidth), ChainRows::Fld(&R::width, kLength), ChainRows::UnitOf(kLength), ChainRows::Dash()},
};

// Columns 19 and 20 apply only while the two slendernesses differ.
LONG ChainColumnInfo(codefw::TAB_Record<VariantChain>& results, LONG column, LONG& flag)
{
    const R& r = results.GetResultRecord();
    const bool applies = (column != 19 && column != 20) || r.slenderY != r.slenderZ;
    flag = applies ? 0 : 1;
    return applies ? 1 : 0;
}

}  // namespace

int WriteVariantResult(const VariantResult& r, HostDataStream* stream)
{
    modulecore::StreamWriter writer(stream);
    writer.Long(r.status).Double(r.ratio).Double(r.limit).Double(r.slenderY).Double(r.slenderZ).Double(r.width);
    writer.Double(r.stress).Double(r.deflection);
    return writer.ok() ? 1 : 0;
}

int ReadVariantResult(HostDataStream* stream, VariantResult& record)
{
    VariantResult r = record;
    modulecore::StreamReader reader(stream);
    reader.Long(r.status).Double(r.ratio).Double(r.limit).Double(r.slenderY).Double(r.slenderZ).Double(r.width);
    reader.Double(r.stress).Double(r.deflection);
    if (!reader.ok()) return 0;
    record = r;
    return 1;
}

constinit const codefw::ResultsSchema<VariantTwoTables> VariantTwoTables::kSchema{
    .shape = codefw::LatticeShape::TwoTables,
    .ultimateItems = TwoTables::kUltimate,
    .serviceItems = TwoTables::kService,
    .firstColumnTitle = kTwoTablesTitles,
    .verdicts = kVerdicts,
    .gridRows = TwoTables::kGrid,
    .gridFirstRow = 5,
};

constinit const codefw::ResultsSchema<VariantChain> VariantChain::kSchema{
    .shape = codefw::LatticeShape::SingleChain,
    .ultimateItems = kChainItems,
    .serviceItems = {},
    .firstColumnTitle = kChainTitles,
    .verdicts = kVerdicts,
    .gridRows = kChainGrid,
    .gridFirstRow = 2,
    .gridColumnInfo = &ChainColumnInfo,
};

constinit const codefw::ResultsObjectSpec<VariantResult> VariantResultsBase::kObject{
    .read = &ReadVariantResult,
    .write = &WriteVariantResult,
    .status = &VariantResult::status,
    .values = {&VariantResult::slenderY, &VariantResult::slenderZ, &VariantResult::ratio, &VariantResult::limit},
    .languageName = "codefw",
    .resultsDialogTemplate = 4242,
};

}  // namespace variantmodule
