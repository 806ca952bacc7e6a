#include "host/codecheck/drive/detailed_checks_run.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/codecheck/drive/detailed_report_reading.h"
#include "host/codecheck/drive/detailed_shear_source.h"
#include "host/codecheck/output/check_output.h"
#include "host/codecheck/output/report_filling.h"
#include "host/codemodules/require.h"
#include "host/memberrun/com_member.h"
#include "host/memberrun/governing_check.h"
#include "host/objects/data_stream.h"
#include "host/objects/host_object.h"
#include "host/objects/stream_channel.h"
#include "hostapi/refhost/detailed_checks.h"
#include "platform/com/bstr.h"

namespace codecheck {
namespace {

using platform::BStr;
using platform::ComPtr;

constexpr const char* kField = "detailedChecks";
constexpr const char* kFromTheFile = "from the file: ";
constexpr LONG kSectionDepthCode = 1;  // the host's property codes of the depth h and the width b
constexpr LONG kSectionWidthCode = 4;
constexpr LONG kConstantSectionMode = 1;

// What the module's input takes, as it describes it.
struct FieldInfo {
    std::string name;
    LONG kind = kDetailedNumber;
    LONG low = 0;
    LONG high = 0;
    std::string readWith;  // the code field choosing the kind of check that reads it; empty: every kind
    LONG readWhen = 0;
};

std::vector<FieldInfo> FieldsOf(IDetailedChecks* checks, const std::string& file, const std::string& code)
{
    auto stream = host::MakeHostObject<host::DataStream>();
    const auto none = [&] { return std::runtime_error(file + ": " + kField + ": " + code + " has no detailed checks"); };
    if (FAILED(checks->GetInputFields(stream.Get()))) throw none();
    LONG count = 0;
    stream->GetCount(STREAM_CHANNEL_STRINGS, &count);
    std::vector<FieldInfo> fields;
    // Two texts a field: its name and the code field it is read with.
    for (LONG i = 0; i + 1 < count; i += 2) {
        BStr name, with;
        FieldInfo info;
        if (FAILED(stream->ReadString(name.Out())) || FAILED(stream->ReadLong(&info.kind)) ||
            FAILED(stream->ReadLong(&info.low)) || FAILED(stream->ReadLong(&info.high)) ||
            FAILED(stream->ReadString(with.Out())) || FAILED(stream->ReadLong(&info.readWhen)))
            throw std::runtime_error(file + ": " + kField + ": " + code + " described its detailed checks' input unreadably");
        info.name = name.ToUtf8();
        info.readWith = with.ToUtf8();
        fields.push_back(std::move(info));
    }
    if (fields.empty()) throw none();
    return fields;
}

const FieldInfo* Find(const std::vector<FieldInfo>& fields, const std::string& name)
{
    const auto found = std::find_if(fields.begin(), fields.end(), [&name](const FieldInfo& f) { return f.name == name; });
    return found == fields.end() ? nullptr : &*found;
}

// "compression, openings, notch": the checks; "a, l, l1, F": the fields of part.
std::string NamesOf(const std::vector<FieldInfo>& fields, const std::string& part)
{
    std::string names;
    for (const FieldInfo& field : fields) {
        const bool check = field.kind == kDetailedSwitch;
        if (part.empty() ? !check : (check || !field.name.starts_with(part + "."))) continue;
        names += (names.empty() ? "" : ", ") + (part.empty() ? field.name : field.name.substr(part.size() + 1));
    }
    return names;
}

std::string ValuesText(const std::vector<double>& values)
{
    if (values.size() == 1) return NumberText(values.front());
    std::string text = "[";
    for (std::size_t i = 0; i < values.size(); ++i) text += (i ? ", " : "") + NumberText(values[i]);
    return text + "]";
}

std::string TakesText(const FieldInfo& field)
{
    switch (field.kind) {
    case kDetailedCode:
        return "it takes a whole number from " + std::to_string(field.low) + " to " + std::to_string(field.high);
    case kDetailedList: return "it takes a list of numbers, each at most 1e+12 in magnitude";
    default: return "it takes one number, at most 1e+12 in magnitude";
    }
}

// The member file's fields behind a name the module gives a refusal: its own input's, the
// definition's member length, the section's depth or width (constant and by view).
std::string FileFieldsOf(const std::string& name, const host::MemberModel& model)
{
    const auto sectionFields = [&model](LONG code, const char* property) {
        std::string text = std::string("section.properties.") + property;
        for (const auto& [mode, values] : model.section.properties)
            if (mode != kConstantSectionMode && values.contains(code))
                text += ", section.variableProperties." + std::to_string(mode) + "." + property;
        return text;
    };
    if (name == kDetailedMemberLength) return "definition.memberLength";
    if (name == kDetailedSectionDepth) return sectionFields(kSectionDepthCode, "h");
    if (name == kDetailedSectionWidth) return sectionFields(kSectionWidthCode, "b");
    return std::string(kField) + "." + name;
}

std::string FileFieldsOfRefusal(const std::string& names, const host::MemberModel& model)
{
    std::string fields;
    for (std::size_t at = 0; at < names.size();) {
        std::size_t end = names.find(", ", at);
        if (end == std::string::npos) end = names.size();
        fields += (fields.empty() ? "" : ", ") + FileFieldsOf(names.substr(at, end - at), model);
        at = end + 2;
    }
    return fields.empty() ? std::string(kField) : fields;
}

// A value the file writes that no field of its kind takes, whatever the module makes of it: a list
// where one number is read, a code written with a fraction or exponent (1.0 for 1).
void RefuseUnmeantValue(const FieldInfo& field, const host::DetailedFieldValues& value, const std::string& at)
{
    const bool one = field.kind == kDetailedNumber || field.kind == kDetailedCode;
    if (one && value.list) throw std::runtime_error(at + "the value " + value.written + " is a list: " + TakesText(field));
    if (field.kind == kDetailedCode && !value.whole)
        throw std::runtime_error(at + "the value " + value.written + " is not written as a whole number: " +
                                 TakesText(field) + ", written without a fraction or exponent");
}

// The code a part's field holds as the file writes it; 0, as on a new page, when left out.
double WrittenCode(const host::DetailedPartValues& part, const std::string& name)
{
    for (const host::DetailedFieldValues& value : part.fields)
        if (part.name + "." + value.name == name && value.values.size() == 1) return value.values.front();
    return 0.0;
}

// A value the chosen kind of its check does not read would be silently dropped: refused. A 0, what
// a new page holds, changes nothing.
void RefuseUnreadFields(const std::vector<FieldInfo>& fields, const host::DetailedPartValues& part, const std::string& file)
{
    for (const host::DetailedFieldValues& value : part.fields) {
        const FieldInfo* field = Find(fields, part.name + "." + value.name);
        if (!field || field->readWith.empty()) continue;
        if (std::all_of(value.values.begin(), value.values.end(), [](double v) { return v == 0.0; })) continue;
        const double chosen = WrittenCode(part, field->readWith);
        if (chosen == static_cast<double>(field->readWhen)) continue;
        throw std::runtime_error(file + ": " + kField + "." + field->name + ": not read with " + field->readWith + " " +
                                 NumberText(chosen) + ": the check reads it only with " + field->readWith + " " +
                                 std::to_string(field->readWhen) + "; leave it out, or set " + field->readWith + " " +
                                 std::to_string(field->readWhen));
    }
}

HRESULT Put(IDetailedChecks* checks, const std::string& name, const std::vector<double>& values)
{
    auto stream = host::MakeHostObject<host::DataStream>();
    host::WriteValues(stream.Get(), host::StreamValues{{}, values});
    return checks->PutInput(BStr(name).Get(), stream.Get());
}

// The file's input into checks, part by part, each switched on before its fields. Throws naming
// the field the module has not or refuses.
void HandOver(IDetailedChecks* checks, const ComMember& member)
{
    const std::string& file = member.Options().file;
    const std::string& code = member.CodeName();
    const std::vector<FieldInfo> fields = FieldsOf(checks, file, code);
    Require(checks->ClearInput(), "clearing the detailed checks' input");
    for (const host::DetailedPartValues& part : member.Model()->detailedChecks) {
        const std::string at = file + ": " + kField + "." + part.name + ": ";
        const FieldInfo* check = Find(fields, part.name);
        if (!check || check->kind != kDetailedSwitch)
            throw std::runtime_error(at + code + " has no such detailed check (its checks: " + NamesOf(fields, "") + ")");
        Require(Put(checks, part.name, {}), "switching on the detailed check " + part.name);
        for (const host::DetailedFieldValues& value : part.fields) {
            const std::string name = part.name + "." + value.name;
            const FieldInfo* field = Find(fields, name);
            if (!field || field->kind == kDetailedSwitch)
                throw std::runtime_error(file + ": " + kField + "." + name + ": the check takes no such field (its fields: " +
                                         NamesOf(fields, part.name) + ")");
            RefuseUnmeantValue(*field, value, file + ": " + kField + "." + name + ": ");
            if (FAILED(Put(checks, name, value.values)))
                throw std::runtime_error(file + ": " + kField + "." + name + ": the module refused the value " +
                                         ValuesText(value.values) + ": " + TakesText(*field));
        }
        RefuseUnreadFields(fields, part, file);
    }
}

// The module's validation of the input handed over; throws its refusal naming the fields.
void Validate(IDetailedChecks* checks, const ComMember& member)
{
    LONG refusal = 0;
    BStr fields, text;
    Require(checks->ValidateInput(&refusal, fields.Out(), text.Out()), "validating the detailed checks' input");
    if (refusal == 0) return;
    throw std::runtime_error(member.Options().file + ": " + FileFieldsOfRefusal(fields.ToUtf8(), *member.Model()) +
                             ": the module refused the detailed input: " + text.ToUtf8());
}

ComPtr<IDetailedChecks> DetailedChecksOf(IQDsnMembRes* results, const ComMember& member)
{
    ComPtr<IDetailedChecks> checks;
    if (FAILED(results->QueryInterface(IDetailedChecks::iid, checks.OutVoid())) || !checks)
        throw std::runtime_error(member.Options().file + ": " + kField + ": " + member.CodeName() +
                                 " has no detailed checks");
    return checks;
}

// A detailed check of the detailed report: the member file's name of it, the condition key of
// its switch, its title, its verification lines with the condition keys of their ratios, and for
// the openings the count of their rows.
struct ReportedCheck {
    const char* part;
    const char* title;
    const char* lines[2];
    const char* ratios[2];
    const char* rows;
};

constexpr ReportedCheck kReportedChecks[] = {
    {"compression", "TransCompTitle", {"TC_VerLine"}, {"TransCompRat"}, nullptr},
    {"openings", "OP_NumName", {"OP_VerLine"}, {"OpeningsRat"}, "OpeningsCount"},
    {"notch", "CutsTitle", {"CUT_VerLine"}, {"CutsRat"}, nullptr},
    {"apex", "CurvesTitle", {"CUR_VerLine1", "CUR_VerLine2"}, {"CurvesRat1", "CurvesRat2"}, nullptr},
};

class ReportReader {
public:
    // ratios: null for a module that gives no full ratios.
    ReportReader(IQDsnMembRes* results, IDetailedChecks* checks, IDetailedCheckRatios* ratios)
        : results_(results), checks_(checks), ratios_(ratios)
    {
    }

    std::string Value(const std::string& key) const
    {
        BStr first, second;
        LONG handled = 0;
        results_->GetReportValue(BStr(key).Get(), first.Out(), second.Out(), &handled);
        return handled ? first.ToUtf8() : std::string();
    }
    bool Holds(const std::string& condition) const
    {
        LONG answer = 0, handled = 0;
        results_->GetReportCondition(BStr(condition).Get(), &answer, &handled);
        return answer == 1;
    }
    void Set(LONG row) const { results_->SetReportMode(row); }
    LONG Rows(const std::string& key) const
    {
        LONG count = 0, present = 0;
        results_->GetReportCount(BStr(key).Get(), &count, &present);
        return std::clamp<LONG>(count, 0, kMostReportTableRows);
    }

    // The check's lines and ratio keys; not checked, with the module's reason, when a line shows
    // no ratio. A line fails where its ratio key says so and the line itself compares its ratio
    // above the limit: woodpol's key of the openings answers for the largest of them. Where the
    // module gives the check's full ratio, that ratio and its comparison with 1 stand in for the
    // six figures of the lines.
    DetailedCheck Read(const ReportedCheck& reported, std::optional<LONG> row, std::string title) const
    {
        DetailedCheck check;
        check.part = reported.part;
        check.row = row;
        check.title = std::move(title);
        bool failed = false, shown = true;
        for (int i = 0; i < 2 && reported.lines[i]; ++i) {
            std::string line = Value(reported.lines[i]);
            const LineReading reading = ReadLine(line);
            if (!reading.ratio) {
                shown = false;
                continue;
            }
            if (!check.ratio || *reading.ratio > *check.ratio) check.ratio = reading.ratio;
            check.lines.push_back(std::move(line));
            failed = failed || (reading.comparison.starts_with('>') && Holds(std::string(reported.ratios[i]) + "=IsNotOK"));
        }
        if (!shown) {
            check.outcome = Outcome::NotChecked;
            check.ratio.reset();
            check.reason = Reason(reported.part, row.value_or(0));
            return check;
        }
        check.outcome = failed ? Outcome::Failed : Outcome::Passed;
        if (const std::optional<double> full = FullRatio(reported.part, row.value_or(0))) {
            check.ratio = full;
            check.outcome = *full > 1.0 ? Outcome::Failed : Outcome::Passed;
        }
        return check;
    }

private:
    std::optional<double> FullRatio(const char* part, LONG row) const
    {
        double ratio = 0.0;
        if (!ratios_ || ratios_->GetRatio(BStr(part).Get(), row, &ratio) != S_OK || !std::isfinite(ratio))
            return std::nullopt;
        return ratio;
    }

    std::string Reason(const char* part, LONG row) const
    {
        BStr reason;
        checks_->GetNotCheckable(BStr(part).Get(), row, reason.Out());
        const std::string text = reason.ToUtf8();
        return text.empty() ? "the module shows no ratio" : text;
    }

    IQDsnMembRes* results_;
    IDetailedChecks* checks_;
    IDetailedCheckRatios* ratios_;
};

bool IsAsked(const ReportedCheck& reported, const host::MemberModel& model)
{
    return std::any_of(model.detailedChecks.begin(), model.detailedChecks.end(),
                       [&reported](const host::DetailedPartValues& p) { return p.name == reported.part; });
}

// The checks the file asks for when none could run, in the report's order, each by its name in
// the file and not checked for why.
std::vector<DetailedCheck> ChecksNotRun(const host::MemberModel& model, const std::string& why)
{
    std::vector<DetailedCheck> checks;
    for (const ReportedCheck& reported : kReportedChecks) {
        if (!IsAsked(reported, model)) continue;
        DetailedCheck& check = checks.emplace_back();
        check.part = check.title = reported.part;
        check.reason = why;
    }
    return checks;
}

// What of the file the host misses for each check asked (an opening each): handed to the module,
// which says it after its own reason of a check it could not make. False where the module takes
// none: the printout adds them itself then.
bool HandCauses(IQDsnMembRes* results, const host::MemberModel& model)
{
    ComPtr<IDetailedCheckCauses> causes;
    if (FAILED(results->QueryInterface(IDetailedCheckCauses::iid, causes.OutVoid())) || !causes) return false;
    for (const host::DetailedPartValues& part : model.detailedChecks) {
        const host::DetailedFieldValues* positions = nullptr;
        for (const host::DetailedFieldValues& field : part.fields)
            if (field.name == "positions") positions = &field;
        const LONG rows = part.name == "openings" && positions ? static_cast<LONG>(positions->values.size()) : 1;
        for (LONG row = 0; row < rows; ++row) {
            const std::string missing = MissingShearSource(model, part.name, row);
            if (missing.empty()) continue;
            if (FAILED(causes->PutHostCause(BStr(part.name).Get(), row, BStr(kFromTheFile + missing).Get())))
                return false;
        }
    }
    return true;
}

// The checks the file asks for, in the report's order, an opening each; the module's reasons of
// those not made carry the host's causes, or the printout adds them (causesHanded false).
std::vector<DetailedCheck> ReadChecks(const ReportReader& reader, const host::MemberModel& model, bool causesHanded)
{
    std::vector<DetailedCheck> checks;
    for (const ReportedCheck& reported : kReportedChecks) {
        if (!IsAsked(reported, model)) continue;
        if (!reported.rows) {
            checks.push_back(reader.Read(reported, std::nullopt, reader.Value(reported.title)));
            continue;
        }
        for (LONG row = 0, rows = reader.Rows(reported.rows); row < rows; ++row) {
            reader.Set(row);
            const std::string title =
                reader.Value(reported.title) + " (" + reader.Value("OP_PosLiName") + " " + reader.Value("OP_PosLiVal") + ")";
            checks.push_back(reader.Read(reported, row, title));
        }
    }
    // A check the points give no shear force says what of the file is missing.
    for (DetailedCheck& check : checks) {
        if (causesHanded || check.outcome != Outcome::NotChecked) continue;
        const std::string missing = MissingShearSource(model, check.part, check.row);
        if (!missing.empty()) check.reason += std::string("; ") + kFromTheFile + missing;
    }
    return checks;
}

}  // namespace

DetailedChecksRun::DetailedChecksRun(ComMember& member) : member_(member), points_(CheckedMember{}) {}

bool DetailedChecksRun::Asked() const { return !member_.Model()->detailedChecks.empty(); }

void DetailedChecksRun::Probe()
{
    if (!Asked()) return;
    ComPtr<IQDsnMembRes> probe;
    Require(member_.Calc()->CreateResults(probe.Out()), "creating the results for the detailed checks");
    member_.PrepareResults(probe.Get());
    const ComPtr<IDetailedChecks> checks = DetailedChecksOf(probe.Get(), member_);
    HandOver(checks.Get(), member_);
    Validate(checks.Get(), member_);
}

void DetailedChecksRun::Offer(const PointResult& point, IQDsnMembRes* results)
{
    if (!Asked()) return;
    points_.Add(point);
    const std::optional<GoverningPoint>& governing = points_.Largest();
    if (!governing || governing->index != point.index) return;
    results_ = ComPtr<IQDsnMembRes>(results);
    point_ = point.index;
    position_ = point.position;
}

std::optional<DetailedChecksResult> DetailedChecksRun::Run()
{
    if (!Asked()) return std::nullopt;
    DetailedChecksResult result;
    if (!results_) {
        result.notRun = "no point of the member was checked, whose design strengths the detailed checks take";
        result.checks = ChecksNotRun(*member_.Model(), result.notRun);
        return result;
    }
    result.point = point_;
    result.position = position_;
    member_.Objects().forces->SelectPoint(point_);
    const ComPtr<IDetailedChecks> checks = DetailedChecksOf(results_.Get(), member_);
    Require(checks->SetDetailedMode(1), "switching the results to their detailed report");
    HandOver(checks.Get(), member_);
    Validate(checks.Get(), member_);
    LONG refusal = 0;
    BStr stopped;
    Require(checks->RunChecks(&refusal, stopped.Out()), "running the detailed checks");
    if (refusal != 0) result.stopped = stopped.ToUtf8();
    ComPtr<IDetailedCheckRatios> ratios;
    if (FAILED(results_->QueryInterface(IDetailedCheckRatios::iid, ratios.OutVoid()))) ratios.Reset();
    const bool causesHanded = HandCauses(results_.Get(), *member_.Model());
    const ReportReader reader(results_.Get(), checks.Get(), ratios.Get());
    result.checks = ReadChecks(reader, *member_.Model(), causesHanded);
    if (member_.Options().report) {
        BStr name;
        Require(results_->GetReportTemplate(name.Out()), "asking for the detailed report's template");
        FilledDetailedReport filled =
            FillDetailedReport(results_.Get(), reports_.Read(member_.Options().languageDirectory + name.ToUtf8()));
        result.report = std::move(filled.answers);
        result.reportTexts = std::move(filled.texts);
        result.reportProblem = std::move(filled.problem);
    }
    checks->SetDetailedMode(0);
    return result;
}

}  // namespace codecheck
