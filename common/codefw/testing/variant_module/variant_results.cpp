// The variant module's results schemas. Made up for the tests: each answer the tests expect is
// worked from these rows by hand.
#include "common/codefw/testing/variant_module/variant_results.h"

#include <array>

#include "common/codefw/results/mres_results.h"
#include "common/modulecore/data_stream_io.h"

namespace variantmodule {
namespace {

using Res = VariantResult;
using namespace results_text;

constexpr int kNone = 0;    // unit kind of ratios
constexpr int kLength = 1;  // unit kind of section dimensions

constexpr codefw::VerdictTexts kVerdicts{kPassed, kFailed, kLimitNotMet, kSlenderFailed};

// The table constructors, with those over the record's fields.
using Rows = codefw::FieldItemRows<VariantResult, &VariantRecordOf>;

// Written in the scope of the table constructors.
struct TwoTables : Rows {
    static constexpr Row kUltimate[] = {
        Heading(codefw::kItemKindHeading, Kept(Always()), Str(kUltimateHeading)),
        {codefw::kItemKindClause, Positive<&Res::width>(),
         {Lit("b"), Fld<&Res::width>(kLength), UnitOf(kLength), Str(kWidth), Lit("(3.1)")}},
        {codefw::kItemKindClause, Above<&Res::ratio>(),
         {Lit("UF"), Fld<&Res::ratio>(kNone), Judge<&Res::ratio>(codefw::Verdict::V1), Str(kRatio), Lit("(6.2)")}},
        {codefw::kItemKindForce, AbsAbove<&Res::stress>(), {Lit("s"), Dash(), Dash(), Dash(), Dash()}},
    };
    static constexpr Row kService[] = {
        Heading(codefw::kItemKindHeading, Always(), Str(kServiceHeading)),
        {codefw::kItemKindClause, NotZero<&Res::deflection>(),
         {Lit("w"), Fld<&Res::deflection>(kLength), UnitOf(kLength), Dash(), Lit("(7.1)")}},
    };
    static constexpr codefw::GridRow kGrid[] = {
        {Str(kGridWidth), Fld<&Res::width>(kLength), UnitOf(kLength), Dash()},
        {Dash(), Dash(), Dash(), Lit("end")},
    };
};


// Item k: a heading for k = 1, 21, ..., 101; a width row for even k; a stress row otherwise.
constexpr Rows::Row ChainRow(int k)
{
    using C = Rows;
    if (k % 20 == 1) return C::Heading(codefw::kItemKindHeading, C::Always(), C::Str(kChainHeadings + k / 20));
    if (k % 2 == 0)
        return {codefw::kItemKindClause, C::Positive<&Res::width>(),
                {C::Lit("b"), C::Fld<&Res::width>(kLength), C::UnitOf(kLength), C::Str(kWidth), C::Lit("(4.1)")}};
    return {codefw::kItemKindForce,
            C::AbsAbove<&Res::stress>(),
            {C::Lit("s"), C::Dash(), C::Dash(), C::Dash(), C::Dash()}};
}

constexpr std::array<Rows::Row, 102> ChainItems()
{
    std::array<Rows::Row, 102> rows{};
    for (int k = 1; k <= 102; ++k) rows[static_cast<std::size_t>(k - 1)] = ChainRow(k);
    return rows;
}

constexpr std::array<Rows::Row, 102> kChainItems = ChainItems();

constexpr codefw::GridRow kChainGrid[] = {
    {Rows::Str(kGridWidth), Rows::Fld<&Res::width>(kLength), Rows::UnitOf(kLength), Rows::Dash()},
};

// Columns 19 and 20 apply only while the two slendernesses differ.
LONG ChainColumnInfo(codefw::TAB_Record& results, LONG column, LONG& flag)
{
    const Res& r = VariantRecordOf(results);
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

namespace {

constinit const codefw::ResultsSchema kTwoTablesSchema{
    .shape = codefw::LatticeShape::TwoTables,
    .ultimateItems = TwoTables::kUltimate,
    .serviceItems = TwoTables::kService,
    .firstColumnTitle = kTwoTablesTitles,
    .verdicts = kVerdicts,
    .gridRows = TwoTables::kGrid,
    .gridFirstRow = 5,
};

constinit const codefw::ResultsSchema kChainSchema{
    .shape = codefw::LatticeShape::SingleChain,
    .ultimateItems = kChainItems,
    .serviceItems = {},
    .firstColumnTitle = kChainTitles,
    .verdicts = kVerdicts,
    .gridRows = kChainGrid,
    .gridFirstRow = 2,
    .gridColumnInfo = &ChainColumnInfo,
};

std::unique_ptr<codefw::ResultsRecord> CreateVariantResult()
{
    return std::make_unique<VariantResultRecord>(kVariantResultFields);
}

std::unique_ptr<codefw::RTF_Results> CreatePlainResults(const codefw::ResultsModule& module)
{
    return std::make_unique<codefw::RTF_Results>(module);
}

}  // namespace

// The host's point selection lies in the storage of textValue1 and textValue2; a check that threw
// gives reason 1.
constinit const codefw::ResultFields<VariantResult> kVariantResultFields{
    .status = &VariantResult::status,
    .flags = &VariantResult::flags,
    .values = {&VariantResult::slenderY, &VariantResult::slenderZ, &VariantResult::ratio, &VariantResult::limit},
    .resetFields = [](VariantResult& r) { r.Reset(); },
    .clearTexts = [](VariantResult& r) { r.text.Clear(); },
    .reason = [](const VariantResult& r) { return r.reason; },
    .setReason = [](VariantResult& r, LONG reason) { r.reason = reason; },
    .selection = [](VariantResult& r) { return std::array<double*, 2>{&r.text.textValue1, &r.text.textValue2}; },
    .read = &ReadVariantResult,
    .write = &WriteVariantResult,
    .thrownReason = 1,
};

VariantResult& VariantRecordOf(codefw::TAB_Record& results)
{
    return static_cast<VariantResultRecord&>(results.Record()).value;
}

constinit const codefw::ResultsModule kTwoTablesResults{
    .hostValues = &kVariantResultsHostValues,
    .createDefinition = &CreateVariantRecord,
    .createRecord = &CreateVariantResult,
    .schema = &kTwoTablesSchema,
    .createResults = &CreatePlainResults,
    .languageName = "codefw",
    .resultsDialogTemplate = 4242,
};

constinit const codefw::ResultsModule kChainResults{
    .hostValues = &kVariantResultsHostValues,
    .createDefinition = &CreateVariantRecord,
    .createRecord = &CreateVariantResult,
    .schema = &kChainSchema,
    .createResults = &CreatePlainResults,
    .languageName = "codefw",
    .resultsDialogTemplate = 4242,
};

std::unique_ptr<codefw::MemberResults> CreateVariantMemberResults()
{
    return std::make_unique<codefw::MRES_Results>(kChainResults);
}

}  // namespace variantmodule
