#include "host/codecheck/output/check_output.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <ostream>

#include "host/codecheck/output/calc_state_flags.h"
#include "host/codecheck/output/detailed_output.h"
#include "host/codecheck/output/json_texts.h"
#include "host/codecheck/output/member_summary.h"
#include "host/codecheck/output/report_output.h"
#include "host/codecheck/output/summary_output.h"
#include "platform/text/text.h"

namespace codecheck {
namespace {

using CheckJson = nlohmann::ordered_json;

const char* PassWord(LONG passed) { return passed == 1 ? "passed" : "failed"; }

std::string DeflectionStateWord(const DeflectionChecks& checks)
{
    if (checks.state == DeflectionState::NotAsked) return "not asked";
    return "not checkable (" + checks.reason + ")";
}

// A verdict that says again why its line could not be evaluated ("Not checkable: R" beside a
// line that gives R): the reason is printed once.
bool VerdictRepeatsLine(const DeflectionLine& line)
{
    const std::size_t colon = line.verdict.find(": ");
    if (colon == std::string::npos) return false;
    const std::string reason = line.verdict.substr(colon + 2);
    return !reason.empty() && line.line.find(reason) != std::string::npos;
}

// "    u inst,y = 6 mm  >  u inst,max,y = L/800 = 5 mm: Deflection check not satisfied; governing
// load case 1*2", under the deflections line.
void PrintDeflectionLines(const DeflectionChecks& checks, std::ostream& out)
{
    for (const DeflectionLine& line : checks.lines) {
        out << "    " << line.line;
        if (!line.verdict.empty() && !VerdictRepeatsLine(line)) out << ": " << line.verdict;
        if (!line.governingCase.empty()) out << "; governing load case " << line.governingCase;
        out << '\n';
    }
}

CheckJson DeflectionLinesJson(const DeflectionChecks& checks)
{
    CheckJson lines = CheckJson::array();
    for (const DeflectionLine& line : checks.lines)
        lines.push_back({{"line", line.line}, {"verdict", line.verdict}, {"governingCase", line.governingCase}});
    return lines;
}

// "  deflections over load-case set 1: ratio 0.4375; ratio limit passed; limits L/n passed",
// "  deflections over load-case set 1: not asked", "  deflections: not checkable (no load cases)";
// failed deflections beside a check that could not be evaluated end "; besides, not checkable
// (...)".
void PrintDeflections(const DeflectionChecks& checks, std::ostream& out)
{
    out << "  deflections";
    if (checks.caseSet != 0 || checks.state == DeflectionState::Checked)
        out << " over load-case set " << checks.caseSet;
    if (checks.state != DeflectionState::Checked) {
        out << ": " << DeflectionStateWord(checks) << '\n';
    } else {
        out << ": ratio " << RatioText(checks.ratio) << "; ratio limit " << PassWord(checks.passedSet)
            << "; limits L/n " << PassWord(checks.passedLimits);
        if (!checks.notCheckable.empty()) out << "; besides, not checkable (" << checks.notCheckable << ")";
        out << '\n';
    }
    PrintDeflectionLines(checks, out);
}

CheckJson DeflectionsJson(const DeflectionChecks& checks)
{
    if (checks.state != DeflectionState::Checked) {
        const bool asked = checks.state == DeflectionState::NotCheckable;
        CheckJson json{{"caseSet", checks.caseSet}, {"state", asked ? "not checkable" : "not asked"}};
        if (!checks.reason.empty()) json["reason"] = checks.reason;
        if (!checks.lines.empty()) json["lines"] = DeflectionLinesJson(checks);
        return json;
    }
    CheckJson json{{"caseSet", checks.caseSet}, {"ratio", checks.ratio}, {"ratioLimit", PassWord(checks.passedSet)},
                   {"limits", PassWord(checks.passedLimits)}};
    if (!checks.notCheckable.empty()) json["notCheckable"] = checks.notCheckable;
    if (!checks.lines.empty()) json["lines"] = DeflectionLinesJson(checks);
    return json;
}

// The words of a message's kind; none for a module that gives no kinds.
const char* MessageKindWord(LONG kind)
{
    switch (kind) {
    case 0: return nullptr;
    case 2: return "stopped";
    default: return "note";
    }
}

void PrintMessage(const CheckMessage& message, std::ostream& out)
{
    const char* kind = MessageKindWord(message.kind);
    out << "message" << (kind ? std::string(" (") + kind + ")" : std::string()) << ": " << message.text << '\n';
}

// Every message in one form, its text and its kind: null where the module gives it none (every
// message of a module of framework A, steelnl's messages other than its notes).
CheckJson MessageJson(const CheckMessage& message)
{
    const char* kind = MessageKindWord(message.kind);
    return {{"text", message.text}, {"kind", kind ? CheckJson(kind) : CheckJson(nullptr)}};
}

CheckJson MessagesJson(const std::vector<CheckMessage>& messages)
{
    CheckJson json = CheckJson::array();
    for (const CheckMessage& message : messages) json.push_back(MessageJson(message));
    return json;
}

void PrintBucklingLength(const BucklingLength& length, std::ostream& out)
{
    out << "  buckling about y: l,y = " << length.length << ", l,ky = " << length.effective;
    if (length.factor) out << platform::text::Format(", factor %.4f", *length.factor);
    out << '\n';
}

CheckJson BucklingLengthJson(const BucklingLength& length)
{
    CheckJson json{{"length", length.length}, {"effective", length.effective}};
    json["factor"] = length.factor ? CheckJson(*length.factor) : CheckJson(nullptr);
    return json;
}

CheckJson LoadDurationJson(const LoadDuration& duration)
{
    CheckJson json{{"class", duration.used}, {"name", DurationClassName(duration.used)},
                   {"given", duration.given ? CheckJson(*duration.given) : CheckJson(nullptr)}};
    if (!duration.kmod.empty()) json["kmod"] = duration.kmodNumber ? CheckJson(*duration.kmodNumber) : CheckJson(duration.kmod);
    return json;
}

// A heading gives its text in every column; it is printed once.
bool IsHeading(const ItemRow& row)
{
    return std::all_of(row.columns.begin(), row.columns.end(),
                       [&row](const std::string& column) { return column == row.columns.front(); });
}

// "  items:" and a row a line: "    12 [3] | My;s;d | 45.0 | kNm | ...", with "active 1" after the
// kind for a line whose presentation was asked whether it is shown.
void PrintItems(const char* title, const std::vector<ItemRow>& rows, std::ostream& out)
{
    out << "  " << title << ":\n";
    for (const ItemRow& row : rows) {
        out << platform::text::Format("    %3d [%d]", static_cast<int>(row.item), static_cast<int>(row.kind));
        if (row.active) out << " active " << *row.active;
        if (IsHeading(row)) out << " | " << row.columns.front();
        else
            for (const std::string& column : row.columns) out << " | " << column;
        out << '\n';
    }
}

// "buckling about y from the adjoining members: factor 0.727446", once per axis before the points.
void PrintAdjoiningFactors(const std::vector<AdjoiningFactor>& factors, std::ostream& out)
{
    for (const AdjoiningFactor& entry : factors) {
        out << "buckling about " << entry.axis << " from the adjoining members: ";
        out << (entry.factor ? "factor " + NumberText(*entry.factor) : std::string("no factor reported")) << '\n';
    }
}

CheckJson AdjoiningFactorsJson(const std::vector<AdjoiningFactor>& factors)
{
    CheckJson json = CheckJson::object();
    for (const AdjoiningFactor& entry : factors)
        json[std::string(1, entry.axis)] = entry.factor ? CheckJson(*entry.factor) : CheckJson(nullptr);
    return json;
}

// "  place x = 0.5 L = 2 m; forces N = 200000 N, Vy = 0 N, ..."
void PrintPlaceAndForces(const PointResult& point, double memberLength, std::ostream& out)
{
    out << "  place x = " << NumberText(point.position) << " L = " << NumberText(point.position * memberLength)
        << " m; forces";
    const char* separator = " ";
    for (const host::ForceField& field : host::kForceFields) {
        out << separator << field.name << " = " << NumberText(point.forces.*field.value) << ' ' << field.unit;
        separator = ", ";
    }
    out << '\n';
}

CheckJson ForcesJson(const host::ForceValues& forces)
{
    CheckJson json = CheckJson::object();
    for (const host::ForceField& field : host::kForceFields) json[field.name] = forces.*field.value;
    return json;
}

// "  status -3; flags 0x00000004 (no compression or no flexural buckling checked); unsupported 0"
void PrintCalcState(LONG status, const CalcStateReport& state, std::ostream& out)
{
    out << "  status " << status << "; flags " << FlagsHex(state.flags) << " (";
    const std::vector<std::string> meanings = StateFlagMeanings(state.flags);
    if (meanings.empty()) out << "none";
    for (std::size_t i = 0; i < meanings.size(); ++i) out << (i ? "; " : "") << meanings[i];
    out << "); unsupported " << state.unsupported << '\n';
}

CheckJson CalcStateJson(const CalcStateReport& state)
{
    return {{"flags", state.flags}, {"flagsHex", FlagsHex(state.flags)}, {"flagMeanings", StateFlagMeanings(state.flags)},
            {"unsupported", state.unsupported}};
}

CheckJson ItemsJson(const std::vector<ItemRow>& rows)
{
    CheckJson items = CheckJson::array();
    for (const ItemRow& row : rows) {
        CheckJson json{{"item", row.item}, {"kind", row.kind}};
        if (row.active) json["active"] = *row.active;
        json["columns"] = row.columns;
        items.push_back(json);
    }
    return items;
}

// "  results dialog:" and a control a line: "    2465 Object_N: Nc;s;d=...", "    1996: ..." for a
// field of the module's own.
void PrintDialog(const std::vector<DialogControlText>& controls, std::ostream& out)
{
    out << "  results dialog:\n";
    for (const DialogControlText& control : controls)
        out << "    " << control.control << (control.field.empty() ? "" : " " + control.field) << ": " << control.text
            << '\n';
}

CheckJson DialogJson(const std::vector<DialogControlText>& controls)
{
    CheckJson json = CheckJson::array();
    for (const DialogControlText& control : controls) {
        CheckJson field{{"control", control.control}};
        if (!control.field.empty()) field["field"] = control.field;
        field["text"] = control.text;
        json.push_back(field);
    }
    return json;
}

// Each verification line with the ratio, comparison and clause it shows (null where it shows none).
CheckJson VerificationJson(const std::vector<std::string>& lines)
{
    CheckJson json = CheckJson::array();
    for (const std::string& line : lines) {
        const LineReading reading = ReadLine(line);
        const auto textOrNull = [](const std::string& text) { return text.empty() ? CheckJson(nullptr) : CheckJson(text); };
        json.push_back({{"text", line},
                        {"ratio", reading.ratio ? CheckJson(*reading.ratio) : CheckJson(nullptr)},
                        {"comparison", textOrNull(reading.comparison)},
                        {"clause", textOrNull(reading.clause)}});
    }
    return json;
}

CheckJson PointJson(const PointResult& point, const CheckedMember& member)
{
    CheckJson json{{"point", point.index + 1}, {"position", point.position}, {"forces", ForcesJson(point.forces)},
              {"status", point.status},
              {"verdict", PointWord(point, member)}, {"outcome", OutcomeWord(OutcomeOf(point, member))},
              {"ratio", ShownRatioJson(point, member)}, {"lines", point.lines}, {"verification", VerificationJson(point.lines)}};
    if (!point.notGiven.empty()) json["notGiven"] = point.notGiven;
    if (!point.fromFile.empty()) json["fromFile"] = point.fromFile;
    if (point.governingCheck)
        json["governingCheck"] = {{"text", point.governingCheck->text}, {"clause", point.governingCheck->clause}};
    if (point.calcState) json["state"] = CalcStateJson(*point.calcState);
    if (point.deflections) json["deflections"] = DeflectionsJson(*point.deflections);
    if (point.loadDuration) json["loadDuration"] = LoadDurationJson(*point.loadDuration);
    if (point.bucklingY) json["bucklingY"] = BucklingLengthJson(*point.bucklingY);
    if (!point.items.empty()) json["items"] = ItemsJson(point.items);
    if (!point.profileLines.empty()) json["profileLines"] = ItemsJson(point.profileLines);
    if (!point.materialLines.empty()) json["materialLines"] = ItemsJson(point.materialLines);
    if (!point.dialog.empty()) json["dialog"] = DialogJson(point.dialog);
    if (!point.report.empty()) json["report"] = ReportJson(point.report);
    return json;
}

// What the numbers of the JSON printout are in.
CheckJson Units()
{
    return {{"memberLength", "m"}, {"position", "fraction of memberLength (0 start, 1 end)"}, {"force", "N"},
            {"moment", "N·m"}};
}

class TextCheckPrinter : public CheckListener {
public:
    explicit TextCheckPrinter(std::ostream& out) : out_(out) {}

    void Started(const CheckedMember& member) override
    {
        member_ = member;
        out_ << "code: " << member.code << '\n'
             << "member: " << member.name << '\n'
             << "length: L = " << NumberText(member.length) << " m; a point's place is a fraction of L (0 start, 1 end)\n";
        if (!member.parameters.empty()) out_ << "parameters: " << member.parameters << '\n';
        if (!member.limitSlenderness.empty()) out_ << "limit slenderness: " << member.limitSlenderness << '\n';
        if (!member.deflectionLimits.empty()) out_ << "deflection limits: " << member.deflectionLimits << '\n';
        PrintAdjoiningFactors(member.adjoiningFactors, out_);
    }
    void PointChecked(const PointResult& point) override
    {
        out_ << platform::text::Format("point %zu at %g: %s\n", point.index + 1, point.position,
                                       StatusAndRatioText(point, member_).c_str());
        if (point.calcState) PrintCalcState(point.status, *point.calcState, out_);
        if (point.deflections) PrintDeflections(*point.deflections, out_);
        if (point.bucklingY) PrintBucklingLength(*point.bucklingY, out_);
        for (const std::string& note : point.notGiven) out_ << "  not given: " << note << '\n';
        if (point.loadDuration) out_ << "  " << LoadDurationText(*point.loadDuration) << '\n';
        for (const std::string& line : point.lines) out_ << "  " << line << '\n';
        for (const std::string& field : point.fromFile) out_ << "  from the file: " << field << '\n';
        PrintPlaceAndForces(point, member_.length, out_);
        if (!point.items.empty()) PrintItems("items", point.items, out_);
        if (!point.profileLines.empty()) PrintItems("profile lines", point.profileLines, out_);
        if (!point.materialLines.empty()) PrintItems("material lines", point.materialLines, out_);
        if (!point.dialog.empty()) PrintDialog(point.dialog, out_);
        if (!point.report.empty()) PrintReport("report", point.report, out_);
    }
    void Finished(const std::vector<CheckMessage>& messages, const MemberSummary& summary) override
    {
        for (const CheckMessage& message : messages) PrintMessage(message, out_);
        if (summary.Detailed()) PrintDetailedChecks(*summary.Detailed(), out_);
        PrintSummary(summary, out_);
    }

private:
    std::ostream& out_;
    CheckedMember member_;
};

// The members of the top object written one by one; each point dumped alone and indented to its
// place in the "points" array. Texts that are not UTF-8 are written escaped (json_texts.h).
class JsonCheckPrinter : public JsonMemberPrinter {
public:
    JsonCheckPrinter(std::ostream& out, std::string file, JsonTexts* texts, const std::vector<std::string>* warnings)
        : out_(out), file_(std::move(file)), texts_(texts ? *texts : ownTexts_), warnings_(warnings)
    {
    }

    void Started(const CheckedMember& member) override
    {
        member_ = member;
        open_ = true;
        out_ << "{\n";
        if (!file_.empty()) out_ << "  \"file\": " << texts_.Dump(file_) << ",\n";
        out_ << "  \"code\": " << texts_.Dump(member.code) << ",\n  \"member\": " << texts_.Dump(member.name)
             << ",\n  \"memberLength\": " << texts_.Dump(member.length);
        if (!member.limitSlenderness.empty())
            out_ << ",\n  \"limitSlenderness\": " << texts_.Dump(member.limitSlenderness);
        if (!member.adjoiningFactors.empty())
            out_ << ",\n  \"adjoiningFactors\": "
                 << IndentedJson(texts_.Dump(AdjoiningFactorsJson(member.adjoiningFactors), 2), 2);
        out_ << ",\n  \"units\": " << IndentedJson(texts_.Dump(Units(), 2), 2) << ",\n  \"points\": [";
    }
    void PointChecked(const PointResult& point) override
    {
        out_ << (points_++ ? ",\n    " : "\n    ") << IndentedJson(texts_.Dump(PointJson(point, member_), 2), 4);
    }
    void Finished(const std::vector<CheckMessage>& messages, const MemberSummary& summary) override
    {
        open_ = false;
        out_ << (points_ ? "\n  ]" : "]") << ",\n  \"messages\": "
             << IndentedJson(texts_.Dump(MessagesJson(messages), 2), 2);
        if (warnings_) out_ << ",\n  \"warnings\": " << IndentedJson(texts_.Dump(CheckJson(*warnings_), 2), 2);
        if (summary.Detailed())
            out_ << ",\n  \"detailedChecks\": " << IndentedJson(texts_.Dump(DetailedChecksJson(*summary.Detailed()), 2), 2);
        const CheckJson members = SummaryJson(summary);
        for (const auto& [key, value] : members.items())
            out_ << ",\n  " << texts_.Dump(key) << ": " << IndentedJson(texts_.Dump(value, 2), 2);
        out_ << "\n}\n";
    }
    void Stop(const std::string& why) override
    {
        if (!open_) return;
        open_ = false;
        out_ << (points_ ? "\n  ]" : "]");
        if (warnings_) out_ << ",\n  \"warnings\": " << IndentedJson(texts_.Dump(CheckJson(*warnings_), 2), 2);
        out_ << ",\n  \"error\": " << texts_.Dump(why) << "\n}\n";
    }

private:
    std::ostream& out_;
    std::string file_;
    JsonTexts ownTexts_;  // when the caller keeps none
    JsonTexts& texts_;
    bool open_ = false;  // begun, and neither finished nor stopped
    const std::vector<std::string>* warnings_;
    std::size_t points_ = 0;
    CheckedMember member_;
};

}  // namespace

// A host value that overflowed on its way into the printout's units is said to be so, never "inf".
std::string NumberText(double value)
{
    return std::isfinite(value) ? platform::text::Format("%g", value) : std::string("out of range");
}

// Every line after the first indented by depth spaces: a value dumped on its own, placed where
// the whole document's dump would put it. Dumped strings hold no raw line break.
std::string IndentedJson(const std::string& dumped, std::size_t depth)
{
    std::string placed;
    placed.reserve(dumped.size());
    for (char c : dumped) {
        placed += c;
        if (c == '\n') placed.append(depth, ' ');
    }
    return placed;
}

std::unique_ptr<CheckListener> TextPrinter(std::ostream& out) { return std::make_unique<TextCheckPrinter>(out); }

std::unique_ptr<JsonMemberPrinter> JsonPrinter(std::ostream& out, const std::string& file, JsonTexts* texts,
                                               const std::vector<std::string>* warnings)
{
    return std::make_unique<JsonCheckPrinter>(out, file, texts, warnings);
}

// Prints nothing: the member's summary alone is kept.
class SilentListener : public CheckListener {
public:
    void Started(const CheckedMember&) override {}
    void PointChecked(const PointResult&) override {}
    void Finished(const std::vector<CheckMessage>&, const MemberSummary&) override {}
};

std::unique_ptr<CheckListener> SilentPrinter() { return std::make_unique<SilentListener>(); }

}  // namespace codecheck
