// woodpol's detailed checks of one member (DTR_Results): the input block of its results, the
// four checks it runs on it (compression perpendicular to the grain, openings, a notch at a
// support, the apex zone), the validation of an input before a calculation, and the keys of
// the detailed report "woodpol_dr.rtf". It reads the host, the results record, the texts and the
// units through the member's results, which outlive it.
//
// A value whose divisor is not above the zero tolerance, or whose host data could not be read,
// is no number (NaN): its report value is empty and its ratio counts as above 1.0.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/codefw/results/detailed_report.h"
#include "common/codefw/results/report_keys.h"
#include "common/modulecore/detail_host_causes.h"
#include "common/timbercommon/dtr_openings.h"
#include "common/timbercommon/input_rules.h"
#include "modules/woodpol/calc/pn_code_result.h"
#include "modules/woodpol/host/pn_detail_data.h"
#include "modules/woodpol/host/pn_host_service.h"

namespace woodpol {

// The results of the compression perpendicular to the grain, the notch and the apex zone; all 0
// until their check runs.
struct PnDetailOutcome {
    // Compression perpendicular to the grain.
    double TcLengthL1 = 0.0, TcLengthL = 0.0, TcLoad = 0.0, TcDista = 0.0, TcAngle = 0.0;
    double TcWidth = 0.0, Kc90 = 0.0, SigC90d = 0.0, TcRatio = 0.0;
    // Notch.
    double CutLa = 0.0, CutLb = 0.0, CutHe = 0.0;
    SHORT CutCase = 0;
    double CutWidth = 0.0, CutDepth = 0.0, CutShear = 0.0, Kv = 0.0, CutTau = 0.0, CutRatio = 0.0;
    // Apex zone.
    SHORT CurType = 0;
    double CurMapd = 0.0, CurAlfa = 0.0, CurHap = 0.0, CurRin = 0.0, CurT = 0.0, CurVolumeRatio = 0.0;
    double Kl = 0.0, Kr = 0.0, SigMd = 0.0, Kdis = 0.0, Kp = 0.0, SigT90d = 0.0, CurRatio1 = 0.0, CurRatio2 = 0.0;
};

inline constexpr const char* kPnDetailTemplate = "woodpol_dr.rtf";

class PnDetailResults final : public codefw::DetailedReport {
public:
    // results: the member's results (host data, record, texts, units); they outlive this object.
    explicit PnDetailResults(codefw::RTF_Results& results);

    // The input block of the member's results: the dialog edits a copy and writes it back.
    DTR_Data& Data() { return data_; }
    const DTR_Data& Data() const { return data_; }

    // Clears the results and runs the enabled checks on the input block; validates nothing.
    void Calculate();
    // The first rule input fails: its code 1 to 24 (text PnRefusalText) and the fields the rule
    // reads; code 0 when input can be calculated.
    timbercommon::InputRefusal Refusal(const DTR_Data& input);
    // The code of Refusal.
    int ValidateInput(const DTR_Data& input);

    const PnDetailOutcome& Outcome() const { return outcome_; }
    const std::vector<timbercommon::DTR_OpeningResult>& OpeningResults() const { return openings_; }
    SHORT OpeningIndex() const { return openingIndex_; }
    void SetOpeningIndex(SHORT index) { openingIndex_ = index; }

    // codefw::DetailedReport: the keys of "woodpol_dr.rtf".
    std::string TemplateName() const override { return kPnDetailTemplate; }
    LONG GetTableKey(const std::string& key) override;
    LONG GetConditionKey(std::string& text) override;
    LONG GetTextKey(std::string& text) override;
    LONG GetValueKey(const std::string& key, std::string& line, std::string& second) override;
    void SetReportRow(SHORT row) override { SetOpeningIndex(row); }
    void SetMemberLength(double length) override { data_.Openings.MemberLength = length; }
    // The input by the names of its fields (pn_detail_fields.cpp).
    HRESULT DescribeInput(HostDataStream* fields) const override;
    HRESULT ClearInput() override;
    HRESULT PutInput(const std::string& name, HostDataStream* values) override;
    LONG ValidateHeldInput(std::string& fields, std::string& text) override;
    LONG RunHeldInput(std::string& text) override;
    // Why the check was not made, the host's cause of it after the module's words.
    std::string NotCheckable(const std::string& part, LONG row) override;
    HRESULT Ratio(const std::string& part, LONG row, double* ratio) const override;
    HRESULT PutHostCause(const std::string& part, LONG row, const std::string& cause) override;

    // What the report keys read.
    codefw::RTF_Results& Results() { return results_; }
    const CODE_Result& Record() const;
    // The result of the opening OpeningIndex; null when there is none.
    const timbercommon::DTR_OpeningResult* CurrentOpening() const;
    // The position (m) of the opening OpeningIndex; 0 when there is none.
    double CurrentOpeningPosition() const;
    // A value of a kind with its unit name; empty for no number.
    std::string Quantity(int kind, double value);
    // The number alone in a kind; empty for no number.
    std::string Number(int kind, double value);

private:
    void CheckCompressionPerpendicular();
    void CheckOpenings();
    timbercommon::DTR_OpeningResult CheckOpening(double position, double diameter);
    timbercommon::InputRefusal OpeningsRefusal(const timbercommon::DTR_Openings& in);
    void CheckNotches();
    void CheckCurvedMember();
    std::optional<double> SwitchedOnRatio(const std::string& part, LONG row) const;

    // Host reads; each leaves the error flag of the results set on failure. A section value
    // beyond the physical range is no number.
    double SectionValue(int id, int endFlag);
    double TaperedSectionValue(double x, int id);
    static double Physical(double value);
    double ShearAt(double x);
    bool HostFailed() const;

    codefw::RTF_Results& results_;
    PnHostService service_;
    DTR_Data data_;
    SHORT openingIndex_ = 0;
    PnDetailOutcome outcome_;
    std::vector<timbercommon::DTR_OpeningResult> openings_;
    modulecore::DetailHostCauses hostCauses_;
};

// woodpol's detailed checks over its member's results (ResultsModule::createDetailed).
std::unique_ptr<codefw::DetailedReport> CreatePnDetailReport(codefw::RTF_Results& results);

// The parts of the detailed checks, as the report's ratio keys and PnDetailResults::NotCheckable
// name them.
enum class PnDetailPart : unsigned char { kCompression, kOpenings, kNotch, kApex };

// A part as the last calculation left it: its ratios, one per line (the apex zone's two, one per
// opening), 0 for a check that did not run, no number for one not made. Switched-on openings have
// one per stored position, no number where the run left it no result. Named as NotCheckable
// names the part.
struct PnPartRatios {
    const char* name;
    std::vector<double> ratios;
};
// The parts, in the report's order; of one part alone.
std::vector<PnPartRatios> PnCalculatedParts(const PnDetailResults& d);
std::vector<double> PnCalculatedRatios(const PnDetailResults& d, PnDetailPart part);

// "IsNotOK" when a ratio that is a number is above 1.0; else "IsNotCheckable" when one is no
// number (its check was not made); else "IsOK".
const char* PnDetailCondition(const std::vector<double>& ratios);
// The verdict of the parts, as PnDetailCondition of all their ratios.
const char* PnDetailVerdict(const PnDetailResults& d);
// "Not checkable: " and why (language text 21700) of part's check (row: the opening), as
// NotCheckable says it, else the general reason of a value that is no number.
std::string PnNotCheckableLine(PnDetailResults& d, const char* part, LONG row);
// PnNotCheckableLine of the first check not made, while the verdict is "IsNotCheckable"; else
// empty.
std::string PnDetailNotCheckableLine(PnDetailResults& d);

// The text of validation code code: 24607 + code for 1 to 23, 24639 for 24, else 21419.
UINT PnRefusalText(int code);
// Every refusal PnDetailResults::Refusal can give, in the order of its rules.
std::vector<timbercommon::InputRefusal> PnDetailInputRefusals();

}  // namespace woodpol
