// The filled report of one member as one RTF document, made as the member is checked: the code
// and member as its title, then each point under a heading of its own (place, status, ratio) with
// the module's report template filled with that point's answers, the member's detailed checks
// with their own report template filled, and the member's summary as the printout gives it (the
// governing point, check and ratio, what was not checked) ending with its verdict. It
// passes everything on to the printout, whose report fields it keeps out unless asked.
#pragma once

#include <string>

#include "host/codecheck/drive/detailed_checks_result.h"
#include "host/codecheck/output/rtf_writer.h"
#include "host/memberrun/check_run.h"

namespace codecheck {

class ReportDocument : public CheckListener {
public:
    // printReportFields: the printout shows each point's report fields too (--report).
    ReportDocument(CheckListener& printout, bool printReportFields);

    void Started(const CheckedMember& member) override;
    void PointChecked(const PointResult& point) override;
    void Finished(const std::vector<CheckMessage>& messages, const MemberSummary& summary) override;

    // The whole document, once the member is checked. Throws std::runtime_error when a point's
    // report could not be filled, so that nothing is written then.
    std::string Whole() const;

private:
    void AddDetailedChecks(const DetailedChecksResult& detailed);
    void AddSummary(const MemberSummary& summary);

    CheckListener& printout_;
    bool printReportFields_;
    CheckedMember member_;
    RtfDocument document_;
    std::string error_;  // the first point whose report could not be filled, and why
};

}  // namespace codecheck
