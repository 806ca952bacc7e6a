// A module's detailed checks as its results object reaches them: the report of those checks,
// which the report slots answer while the detailed mode of the results object is on, the member
// length their input takes from the definition, and their input by the names of its fields for a
// host that runs them without their dialog (hostapi/refhost/detailed_checks.h).
#pragma once

#include <memory>
#include <string>

#include "platform/com/hresult.h"
#include "platform/com/types.h"

struct HostDataStream;

namespace codefw {

class RTF_Results;

class DetailedReport {
public:
    virtual ~DetailedReport() = default;

    // The report template of the detailed checks.
    virtual std::string TemplateName() const = 0;
    // The report-key protocol of MemberResults over the detailed report.
    virtual LONG GetTableKey(const std::string& key) = 0;
    virtual LONG GetConditionKey(std::string& text) = 0;
    virtual LONG GetTextKey(std::string& text) = 0;
    virtual LONG GetValueKey(const std::string& key, std::string& line, std::string& second) = 0;
    // The row of a repeated block the keys answer for (the host's report mode).
    virtual void SetReportRow(SHORT row) = 0;
    // The member length (m) of the definition bound to the results.
    virtual void SetMemberLength(double length) = 0;

    // The input by the names of its fields: a module whose checks take none keeps these (no
    // field, nothing to validate or run, and every slot of the interface E_NOTIMPL).
    virtual HRESULT DescribeInput(HostDataStream*) const { return E_NOTIMPL; }
    // Every check off and every value 0 but the member length.
    virtual HRESULT ClearInput() { return E_NOTIMPL; }
    // E_INVALIDARG and nothing stored for a name the input has not or values its field does not take.
    virtual HRESULT PutInput(const std::string&, HostDataStream*) { return E_NOTIMPL; }
    // 0 when the input may run, else the module's code of the first condition it fails, with the
    // fields that condition is about and its message.
    virtual LONG ValidateHeldInput(std::string&, std::string&) { return 0; }
    // Runs the switched-on checks on the input: 0, or the code of a refusal that stopped the run
    // with its message.
    virtual LONG RunHeldInput(std::string&) { return 0; }
    // Why the switched-on check of part (row: the opening) could not be evaluated by the last
    // run; empty when it was, or is off.
    virtual std::string NotCheckable(const std::string&, LONG) { return {}; }
    // The full ratio the last run gave the switched-on check of part (row: the opening) into
    // ratio: S_OK; S_FALSE and 0 when it is off, was not made or could not be evaluated.
    virtual HRESULT Ratio(const std::string&, LONG, double*) const { return E_NOTIMPL; }
    // The host's cause of a check of part (row: the opening) it could not give the data of, which
    // NotCheckable and the report say after the module's reason until the next run.
    virtual HRESULT PutHostCause(const std::string&, LONG, const std::string&) { return E_NOTIMPL; }
};

// Makes a module's detailed checks over its results, which outlive them.
using CreateDetailedReportFn = std::unique_ptr<DetailedReport> (*)(RTF_Results& results);

}  // namespace codefw
