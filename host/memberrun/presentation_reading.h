// What the host asks the presentation a framework-C calculation object gives of its results
// (CreateDetailedResults): the lines of its results table, its section-property and material
// lines, and the answers to the fields of a report template. Every line from 0 to the last
// number the presentation answers is asked, shown or not; a negative last number asks none.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/memberrun/check_run.h"
#include "host/memberrun/code_readings.h"
#include "host/memberrun/report_template.h"
#include "host/memberrun/slenderness_limit_check.h"

class CALC_ResultsPresentationInterface;

namespace codecheck {

class FwcResultsDialog;

// Lines 0 to GetMaxLineNo: whether each is shown, its type and columns 1 to 5.
std::vector<ItemRow> ReadPresentationLines(CALC_ResultsPresentationInterface& presentation);
// The same of the section-property lines (GetMaxProfLineNo ...) and the material lines.
std::vector<ItemRow> ReadProfileLines(CALC_ResultsPresentationInterface& presentation);
std::vector<ItemRow> ReadMaterialLines(CALC_ResultsPresentationInterface& presentation);

// Each field in the template's order: a condition "Name=Value" through IsStatement, a value or
// text key through RecognizedPQ (its result and text), a table through BlockCount.
std::vector<ReportAnswer> ReadPresentationReport(CALC_ResultsPresentationInterface& presentation,
                                                 const ReportTemplate& report);
// The same into answers, whose storage is kept.
void ReadPresentationReport(CALC_ResultsPresentationInterface& presentation, const ReportTemplate& report,
                            std::vector<ReportAnswer>& answers);

// What --items shows of a presentation: its lines, section-property and material lines, and the
// host's results dialog as the presentation fills it, into the point's lists (their storage
// kept, as a host refills its lists for each presentation).
void ReadPresentationItems(CALC_ResultsPresentationInterface& presentation, FwcResultsDialog& dialog,
                           PointResult& point);

// The governing check as the presentation's lines name it: the formula, and the standard and
// clause; none when the lines are not shown or give no formula.
std::optional<NamedCheck> ReadGoverningCheck(CALC_ResultsPresentationInterface& presentation,
                                             const GoverningLines& lines);

// The slenderness about y and z as the presentation's lines show it, where they are shown.
std::vector<AxisSlendernessShown> ReadPresentationSlenderness(CALC_ResultsPresentationInterface& presentation,
                                                              const SlendernessItems& lines);

// The file name of the report template: the one the presentation names (RtfFileName), else the
// host's template of the code.
std::string ReportTemplateOf(CALC_ResultsPresentationInterface& presentation, const std::string& codeTemplate);

}  // namespace codecheck
