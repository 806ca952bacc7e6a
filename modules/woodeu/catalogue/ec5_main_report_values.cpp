// Value keys of the main report: each key names the form of its line and what the form reads.
#include <algorithm>
#include <span>
#include <string_view>

#include "common/modulecore/value_line.h"
#include "common/timberfw/ec5_calc_record.h"
#include "common/timberfw/ec5_context.h"
#include "common/timberfw/ec5_deflection_lines.h"
#include "modules/woodeu/catalogue/ec5_main_report_keys.h"
#include "modules/woodeu/catalogue/ec5_main_report_lines.h"
#include "modules/woodeu/catalogue/ec5_main_report_tables.h"
#include "modules/woodeu/catalogue/ec5_main_report_texts.h"
#include "common/timberfw/ec5_report_sources.h"
#include "common/timberfw/ec5_results_table.h"
#include "modules/woodeu/catalogue/ec5_verification_lines.h"

namespace timberfw {

namespace {

using mainreport::D;
using mainreport::F;
using mainreport::FireRowLine;
using mainreport::KeyForm;
using mainreport::R2;
using mainreport::R3;
using mainreport::S;
using mainreport::T;
using mainreport::V;
using mainreport::ValueKey;

constexpr ValueKey kValueKeys[] = {
    R2("MatGammaM", 1),
    R2("MatBetaC", 13),
    R3("MatFm0k", 2),
    R3("MatFt0k", 3),
    R3("MatFc0k", 4),
    R3("MatFv0k", 5),
    R3("MatFt90k", 6),
    R3("MatFc90k", 7),
    R3("MatEmean", 8),
    R3("MatE005", 9),
    R3("MatGmean", 10),
    S("ServClass", ReportLineServClass),
    T("CompStresses", kTextReportStresses),
    T("AllowStresses", kTextReportStrengths),
    S("StresSigN", ReportLineStresSigN),
    S("StresSigFy", ReportLineStresSigFy),
    S("StresSigFyval", ReportLineStresSigFyval),
    S("StresSigFz", ReportLineStresSigFz),
    S("StresSigFzval", ReportLineStresSigFzval),
    T("Fire", kTextReportFire),
    S("Methode", ReportLineMethode),
    S("MoisFull", ReportLineMoisFull),
    R3("BurnSpeed", 16),
    R3("ResistTime", 17),
    R3("SurfProtTime", 18),
    S("ProtSides", ReportLineProtSides),
    R3("dchar", 25),
    R3("def", 26),
    R3("r", 24),
    R3("perim", 35),
    R3("b", 27),
    R3("h", 30),
    R3("S", 32),
    R3("Iy", 33),
    R3("Iz", 34),
    S("Wy", ReportLineWy),
    S("Wz", ReportLineWz),
    T("MsgRadius50", kTextNoteRadius50),
    T("MsgKmodForResin", kTextNoteHardwood),
    T("MsgNoAddCalcWhenFire", kTextNoteNoTaperInFire),
    S("StresTauY", ReportLineStresTauY),
    S("StresTauZ", ReportLineStresTauZ),
    R3("StresSig_mod", 48),
    R3("StresSig_mad", 49),
    R3("StresSig_t90d", 50),
    T("Coefficients", kTextReportCoefficients),
    R3("CoefKm", 68),
    F("CoefKh", 69, 64),
    F("CoefKmod", 71, 67),
    F("CoefKls", 72, 78),
    F("CoefKr", 70, 73),
    R2("CoefKl", 74),
    R2("CoefKdis", 75),
    R2("CoefKvol", 76),
    R2("CoefKp", 77),
    R3("Hap", 79),
    R3("Rini", 80),
    R3("Alfa", 81),
    R3("StresBSigN", 56),
    R3("StresBSigFy", 57),
    R3("StresBSigFz", 58),
    R3("StresBTau", 59),
    R3("StresF_mad", 60),
    R3("StresF_t90d", 62),
    R3("StresF_c90d", 61),
    R3("LatBuckLd", 100),
    R3("LatBuckSigcr", 101),
    R2("LatBuckLambda", 102),
    R2("LatBuckKinst", 103),
    R3("BuckLy", 84),
    R3("BuckLfy", 85),
    R2("BuckLay", 86),
    R2("BuckLey", 88),
    R2("BuckKy", 89),
    R3("BuckSigcry", 87),
    R2("BuckKcy", 90),
    R3("BuckLz", 92),
    R3("BuckLfz", 93),
    R2("BuckLaz", 94),
    R2("BuckLez", 96),
    R2("BuckKz", 97),
    R3("BuckSigcrz", 95),
    R2("BuckKcz", 98),
    V("VerifLine1", BendingAxialLines),
    V("VerifLine2", StabilityLines),
    V("VerifLine3", ShearLines),
    V("VerifLine4", TaperedCurvedLines),
    V("VerifLine5", LeftOutLineY),
    V("VerifLine6", LeftOutLineZ),
    V("MemPassOrFail", MaxDeflectionLine),
    D("DefInstNotAnalysed", 24),
    D("DeflInstLineY", 27),
    D("DefInstYPass", 28),
    T("DeflInstYCase", kTextReportCase),
    D("DeflInstYCaseNo", 20),
    D("DeflInstLineZ", 31),
    D("DefInstZPass", 32),
    T("DeflInstZCase", kTextReportCase),
    D("DeflInstZCaseNo", 21),
    D("DeflLineY", 25),
    D("DefYPass", 26),
    T("DeflYCase", kTextReportCase),
    D("DeflYCaseNo", 18),
    D("DeflLineZ", 29),
    D("DefZPass", 30),
    T("DeflZCase", kTextReportCase),
    D("DeflZCaseNo", 19),
    S("DeflInitY", ReportLineDeflInitY),
    S("DeflInitZ", ReportLineDeflInitZ),
    D("DisNotAnalysed", 33),
    D("DispLineX", 34),
    D("DispXPass", 35),
    T("DispXCase", kTextReportCase),
    D("DispXCaseNo", 22),
    D("DispLineY", 36),
    D("DispYPass", 37),
    T("DispYCase", kTextReportCase),
    D("DispYCaseNo", 23),
};

// The line of a key into line, which is emptied first.
void KeyLine(const EC5_Context& context, const ValueKey& key, std::string& line)
{
    // Rows by woodeu's codes, read in the module's table.
    const SHORT row = RowOfBaseCode(static_cast<SHORT>(key.number));
    line.clear();
    switch (key.form) {
    case KeyForm::Row3: return RowLine3(context, row, line);
    case KeyForm::Row2: return RowLine2(context, row, line);
    case KeyForm::Text: line.assign(context.ResTextView(static_cast<UINT>(key.number))); return;
    case KeyForm::FireRow:
        if (ReportRecord(context).IsFire != 0) line = FireRowLine(context, RowOfBaseCode(key.fireRow));
        else RowLine2(context, row, line);
        return;
    case KeyForm::Deflection: ModuleDeflectionLines(context, key.number, line); return;
    case KeyForm::Verify: key.verify(context, line); return;
    case KeyForm::Special: line = key.special(context); return;
    }
}

}  // namespace

std::string mainreport::FireRowLine(const EC5_Context& context, SHORT row)
{
    return modulecore::ValueLine(ResultCellText(context, row, 1), ResultCellText(context, row, 2));
}

mainreport::ValueKeyTable::ValueKeyTable(std::span<const ValueKey> own)
    : byName_(mainreport::IndexKeys<ValueKey>(own, kValueKeys))
{
}

int mainreport::ValueKeyTable::Fill(const EC5_Context& context, const std::string& key, std::string& first) const
{
    const ValueKey* found = FindKey(byName_, key);
    if (found == nullptr) return 0;
    KeyLine(context, *found, first);
    return 1;
}

int FillReportKeys(const EC5_Context& context, const std::string& key, std::string& first, std::string&)
{
    static const mainreport::ValueKeyTable table({});
    return table.Fill(context, key, first);
}

}  // namespace timberfw
