// woodfr's value keys of the main report where they differ from woodeu's: its torsion and kr
// lines, its initial-deflection title, its own verification lines and the member's verdict.
// Every other key is woodeu's, its rows read in woodfr's table and its deflection lines woodfr's
// through its catalogues.
#include <cmath>
#include <string>

#include "common/modulecore/value_line.h"
#include "common/timbercommon/match_sign.h"
#include "common/timberfw/ec5_calc_record.h"
#include "common/timberfw/ec5_context.h"
#include "common/timberfw/ec5_report_sources.h"
#include "common/timberfw/ec5_results_table.h"
#include "modules/woodeu/catalogue/ec5_main_report_lines.h"
#include "modules/woodeu/catalogue/ec5_main_report_tables.h"
#include "modules/woodfr/results/fr_deflection_lines.h"
#include "modules/woodfr/results/fr_main_report_keys.h"
#include "modules/woodfr/results/fr_verification_lines.h"

namespace woodfr {
namespace {

using timberfw::EC5_Context;
using timberfw::mainreport::ValueKey;

// The annex's library gives the initial deflection's title its own id.
constexpr UINT kFrTextInitialDeflection = 24616;

constexpr SHORT kFrRowTorsionY = 55;
constexpr SHORT kFrRowTorsionZ = 56;
constexpr SHORT kFrRowKr = 78;
constexpr SHORT kFrRowKrOther = 77;
constexpr SHORT kFrRowKrFire = 74;

bool FrRowShown(const EC5_Context& context, SHORT row) { return timberfw::IsResultRowVisible(context, row) != 0; }

// "symbol = value unit" of a row, shown or not.
std::string FrCellsLine(const EC5_Context& context, SHORT row)
{
    return modulecore::ValueLine(timberfw::ResultCellText(context, row, 1), timberfw::ResultCellText(context, row, 2),
                                 timberfw::ResultCellText(context, row, 3));
}

// The torsion shear stresses: both when both act, joined by a comma, else the one that acts.
std::string FrTorsionStressLine(const EC5_Context& context)
{
    if (!FrRowShown(context, kFrRowTorsionY) && !FrRowShown(context, kFrRowTorsionZ)) return {};
    const timberfw::EC5_CalcRecord& record = timberfw::ReportRecord(context);
    const bool aboutY = std::fabs(record.TauTorYd) > timbercommon::kZeroTolerance;
    const bool aboutZ = std::fabs(record.TauTorZd) > timbercommon::kZeroTolerance;
    if (aboutY && aboutZ) return FrCellsLine(context, kFrRowTorsionY) + ",  " + FrCellsLine(context, kFrRowTorsionZ);
    return FrCellsLine(context, aboutY ? kFrRowTorsionY : kFrRowTorsionZ);
}

// kr of the fire design, else of a curved beam's row or, without it, of the other kr row.
std::string FrKrLine(const EC5_Context& context)
{
    if (timberfw::ReportRecord(context).IsFire != 0) return timberfw::mainreport::FireRowLine(context, kFrRowKrFire);
    return timberfw::RowLine2(context, FrRowShown(context, kFrRowKr) ? kFrRowKr : kFrRowKrOther);
}

std::string FrDeflInitY(const EC5_Context& context)
{
    return timberfw::ReportLineDeflInit(context, kFrTextInitialDeflection, true);
}

std::string FrDeflInitZ(const EC5_Context& context)
{
    return timberfw::ReportLineDeflInit(context, kFrTextInitialDeflection, false);
}

using timberfw::mainreport::S;
using timberfw::mainreport::V;

constexpr ValueKey kFrValueKeys[] = {
    S("StresSig_mod", FrTorsionStressLine),
    S("CoefKr", FrKrLine),
    V("VerifLine1", BendingAxialLines),
    V("VerifLine2", StabilityLines),
    V("VerifLine3", ShearLines),
    V("VerifLine4", TaperedCurvedLines),
    V("MemPassOrFail", MaxDeflectionLine),
    S("DeflInitY", FrDeflInitY),
    S("DeflInitZ", FrDeflInitZ),
};

}  // namespace

int FrFillReportKeys(const EC5_Context& context, const std::string& key, std::string& first, std::string&)
{
    static const timberfw::mainreport::ValueKeyTable table(kFrValueKeys);
    return table.Fill(context, key, first);
}

}  // namespace woodfr
