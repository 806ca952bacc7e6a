#include "host/objects/member_json.h"

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/objects/adjoin_frame_json.h"
#include "host/objects/adjoin_tool_items_json.h"
#include "host/objects/calc_member_json.h"
#include "host/objects/deflection_limits_json.h"
#include "host/objects/detailed_checks_json.h"
#include "host/objects/json_error_path.h"
#include "host/objects/json_fields.h"
#include "host/objects/json_nesting.h"
#include "host/objects/load_cases_json.h"
#include "host/objects/member_names.h"
#include "host/objects/member_points_json.h"
#include "host/objects/member_value_ranges.h"

namespace host {

namespace {

// A field error is shortened only when a key or path in it is beyond reason.
constexpr std::size_t kFieldErrorLimit = 4 * kErrorTextLimit;

// The lists "longs" and "doubles" of an object, either left out when empty.
StreamValues ReadStreamLists(const JsonField& field)
{
    StreamValues values;
    if (field.Has("longs")) {
        const JsonField longs = field.Member("longs");
        longs.ExpectArray();
        for (std::size_t i = 0; i < longs.Size(); ++i) values.longs.push_back(longs.Element(i).Integer());
    }
    if (field.Has("doubles")) {
        const JsonField doubles = field.Member("doubles");
        doubles.ExpectArray();
        for (std::size_t i = 0; i < doubles.Size(); ++i) values.doubles.push_back(doubles.Element(i).Number());
    }
    return values;
}

// {"longs": [...], "doubles": [...]}.
StreamValues ReadStreamValues(const JsonField& field)
{
    field.ExpectObject({"longs", "doubles"});
    return ReadStreamLists(field);
}

// The module's configuration data: its lists by type, and settings by name (each a number, kept
// as a whole number too when written as one), which codecheck places by the code's layout.
void ReadConfiguration(const JsonField& field, CaseValues& values, std::vector<DefinitionParameter>& settings)
{
    field.ExpectObject();
    values.moduleData = ReadStreamLists(field);
    for (const auto& [key, value] : field.Value().items()) {
        if (key == "longs" || key == "doubles") continue;
        const JsonField setting = field.Member(key);
        DefinitionParameter named{key, setting.Number()};
        if (setting.Value().is_number_integer()) named.whole = setting.Integer();
        settings.push_back(std::move(named));
    }
}

// A number, kept as a whole number too when the file writes it as one (7, not 7.0), or the
// values of the key by type.
DefinitionParameter ReadParameter(const JsonField& field, const std::string& key)
{
    if (field.Value().is_object()) return {key, ReadStreamValues(field)};
    DefinitionParameter parameter{key, field.Number()};
    if (field.Value().is_number_integer()) parameter.whole = field.Integer();
    return parameter;
}

DefinitionValues ReadDefinition(const JsonField& field)
{
    field.ExpectObject(
        {"name", "memberLength", "memberType", "bucklingLengthY", "bucklingLengthZ", "parameters", "deflectionLimits"});
    DefinitionValues definition;
    definition.name = field.Member("name").Text();
    const JsonField length = field.Member("memberLength");
    definition.memberLength = length.Number();
    if (definition.memberLength < 0.0) length.Fail("a length below 0");
    definition.memberType = field.IntegerOr("memberType", definition.memberType, 1, kMemberTypeCount);
    definition.bucklingLengthY = field.NumberOr("bucklingLengthY", definition.bucklingLengthY);
    definition.bucklingLengthZ = field.NumberOr("bucklingLengthZ", definition.bucklingLengthZ);
    if (field.Has("parameters")) {
        const JsonField parameters = field.Member("parameters");
        parameters.ExpectObject();
        for (const auto& [key, value] : parameters.Value().items())
            definition.parameters.push_back(ReadParameter(parameters.Member(key), key));
    }
    if (field.Has("deflectionLimits"))
        definition.deflectionLimits = ReadDeflectionLimits(field.Member("deflectionLimits"));
    return definition;
}

SectionValues ReadSection(const JsonField& field)
{
    field.ExpectObject({"shapeIndex", "kind", "properties", "variableProperties"});
    SectionValues section;
    section.shapeIndex = field.Member("shapeIndex").Integer();
    section.kind = field.IntegerOr("kind", section.kind);
    if (field.Has("properties"))
        section.properties[1] = NumbersByCode(field.Member("properties"), SectionPropertyNames());
    if (field.Has("variableProperties")) {
        const JsonField modes = field.Member("variableProperties");
        modes.ExpectObject();
        for (const auto& [key, value] : modes.Value().items()) {
            const JsonField mode = modes.Member(key);
            const LONG number = CodeOfKey(mode, key, NoNames());
            if (number < 2 || number > kSectionModeCount) mode.Fail("a mode outside 2 to 7");
            section.properties[number] = NumbersByCode(mode, SectionPropertyNames());
        }
    }
    return section;
}

MaterialValues ReadMaterial(const JsonField& field)
{
    field.ExpectObject({"name", "reals", "integers"});
    MaterialValues material;
    material.name = field.Member("name").Text();
    if (field.Has("reals")) {
        material.reals = NumbersByCode(field.Member("reals"), MaterialRealNames());
        ExpectMaterialRealRanges(field.Member("reals"));
        for (const auto& [key, value] : field.Member("reals").Value().items()) {
            const auto named = MaterialRealNames().find(key);
            if (named != MaterialRealNames().end()) material.realNames[named->second] = key;
        }
    }
    if (field.Has("integers")) material.integers = IntegersByCode(field.Member("integers"), MaterialIntegerNames());
    return material;
}

// Each case integer the host gives a meaning within its codes (read by IntegersByCode before).
void ExpectCaseIntegerCodes(const JsonField& integers)
{
    for (const auto& [key, value] : integers.Value().items()) {
        const JsonField entry = integers.Member(key);
        const CodeRange* codes = CaseIntegerCodes(CodeOfKey(entry, key, CaseIntegerNames()));
        const LONG code = entry.Integer();
        if (codes && (code < codes->lowest || code > codes->highest))
            entry.Fail("the value " + std::to_string(code) + " is outside its codes (it takes " +
                       std::to_string(codes->lowest) + " to " + std::to_string(codes->highest) + ")");
    }
}

void ReadCaseObject(const JsonField& field, CaseValues& values)
{
    field.ExpectObject({"kind", "integers", "reals"});
    // 1 a simple load case, 2 a load combination: the host knows no other kind of case.
    values.kind = field.IntegerOr("kind", values.kind, 1, 2);
    if (field.Has("integers")) {
        const JsonField integers = field.Member("integers");
        values.integers = IntegersByCode(integers, CaseIntegerNames());
        ExpectCaseIntegerCodes(integers);
    }
    if (field.Has("reals")) {
        values.reals = NumbersByCode(field.Member("reals"), CaseRealNames());
        ExpectCaseRealRanges(field.Member("reals"));
    }
}

// The five moments along the segment; the host derives its extremes and end-moment ratio from
// them, so a largest moment written beside them would be a second answer that may disagree.
void ReadMoments(const JsonField& field, SegmentValues& segment)
{
    if (field.Has("max"))
        field.Member("max").Fail("no longer read: the host derives the largest and smallest moment and the "
                                 "end-moment ratio from \"start\", \"quarter\", \"mid\", \"threeQuarter\" and "
                                 "\"end\"; write those instead");
    field.ExpectObject({"start", "quarter", "mid", "threeQuarter", "end"});
    segment.startMoment = field.NumberOr("start", 0.0);
    segment.quarterMoment = field.NumberOr("quarter", 0.0);
    segment.midMoment = field.NumberOr("mid", 0.0);
    segment.threeQuarterMoment = field.NumberOr("threeQuarter", 0.0);
    segment.endMoment = field.NumberOr("end", 0.0);
    segment.momentsGiven = true;
}

SegmentValues ReadSegment(const JsonField& field)
{
    if (field.Has("coded"))
        field.Member("coded").Fail("no longer read: the host derives the moments in a segment's middle third from its "
                                   "\"moments\"");
    field.ExpectObject({"from", "to", "factor", "moments"});
    SegmentValues segment;
    segment.from = field.Member("from").Number();
    const JsonField to = field.Member("to");
    segment.to = to.Number();
    if (segment.from < 0.0 || segment.to > 1.0 || segment.from > segment.to)
        to.Fail("a segment must lie within 0 to 1 and end after it starts");
    segment.factor = field.NumberOr("factor", -1.0);
    if (field.Has("moments")) ReadMoments(field.Member("moments"), segment);
    return segment;
}

void ReadSubjects(const JsonField& field, MemberModel& model)
{
    field.ExpectObject();
    for (const auto& [key, value] : field.Value().items()) {
        const JsonField segments = field.Member(key);
        const LONG subject = CodeOfKey(segments, key, SubjectNames());
        if (subject > kSubjectCount) segments.Fail("a subject outside 1 to 6");
        segments.ExpectArray();
        std::vector<SegmentValues>& list = model.subjects[subject];
        for (std::size_t i = 0; i < segments.Size(); ++i) list.push_back(ReadSegment(segments.Element(i)));
    }
}

// Counts the keys of each object as the parser reads them: an object that ends with fewer
// members than keys was given one twice, which the document would silently take the last of.
class RepeatedKeyWatch {
public:
    void Parsed(nlohmann::ordered_json::parse_event_t event, const nlohmann::ordered_json& parsed)
    {
        using Event = nlohmann::ordered_json::parse_event_t;
        if (event == Event::object_start) counts_.push_back(0);
        if (event == Event::key && !counts_.empty()) ++counts_.back();
        if (event != Event::object_end || counts_.empty()) return;
        if (parsed.size() != counts_.back()) repeated_ = true;
        counts_.pop_back();
    }
    bool Repeated() const { return repeated_; }

private:
    std::vector<std::size_t> counts_;
    bool repeated_ = false;
};

// Thrown by the parser's callback at a level beyond the limit, before anything recurses into it.
struct NestedTooDeep {};

bool OpensLevel(nlohmann::ordered_json::parse_event_t event)
{
    using Event = nlohmann::ordered_json::parse_event_t;
    return event == Event::object_start || event == Event::array_start;
}

// Case reals the host answers when the file does not give them: admissible ratio (2) 1.
constexpr std::pair<LONG, double> kCaseRealDefaults[] = {{2, 1.0}};

// The host always binds its calculation parameters, given in the file or not.
void ReadCalcParams(const JsonField& root, MemberModel& model)
{
    CaseValues& values = model.calcParams.emplace();
    if (root.Has("case")) ReadCaseObject(root.Member("case"), values);
    if (root.Has("configuration"))
        ReadConfiguration(root.Member("configuration"), values, model.configurationSettings);
    for (const auto& [code, value] : kCaseRealDefaults) values.reals.try_emplace(code, value);
}

// A member of a code checked through a factory export: its own records, named and measured for
// the printout.
MemberModel ReadCalcMemberModel(const JsonField& root, std::string code)
{
    auto member = std::make_shared<const CalcMemberValues>(ReadCalcMember(root));
    MemberModel model;
    model.code = std::move(code);
    model.definition.name = member->name;
    model.definition.memberLength = CalcMemberLength(member->definition);
    model.calcMember = std::move(member);
    return model;
}

MemberModel ReadMember(const JsonField& root, MemberPointsReader& points)
{
    root.ExpectObject();
    if (root.Has("code")) {
        std::string code = root.Member("code").Text();
        if (FindCalcModuleCode(code)) return ReadCalcMemberModel(root, std::move(code));
    }
    root.ExpectObject({"code", "definition", "memberNumber", "itemNumber", "pointInfo", "section", "material", "case",
                       "configuration", "subjects", "points", "frame", "bucklingData", "loadCases", "detailedChecks"});
    MemberModel model;
    if (root.Has("code")) model.code = root.Member("code").Text();
    model.definition = ReadDefinition(root.Member("definition"));
    model.memberNumber = root.IntegerOr("memberNumber", model.memberNumber);
    model.itemNumber = root.IntegerOr("itemNumber", model.memberNumber);
    if (root.Has("pointInfo")) model.pointInfo = IntegersByCode(root.Member("pointInfo"), NoNames());
    model.section = ReadSection(root.Member("section"));
    model.material = ReadMaterial(root.Member("material"));
    ReadCalcParams(root, model);
    if (root.Has("subjects")) ReadSubjects(root.Member("subjects"), model);
    model.points = points.Take(root.Member("points"));
    if (root.Has("frame")) model.frame = ReadAdjoinFrame(root.Member("frame"));
    if (root.Has("bucklingData")) model.bucklingData = ReadAdjoinToolData(root.Member("bucklingData"));
    if (root.Has("loadCases")) model.loadCases = ReadLoadCases(root.Member("loadCases"));
    if (root.Has("detailedChecks")) model.detailedChecks = ReadDetailedChecks(root.Member("detailedChecks"));
    return model;
}

}  // namespace

MemberModel ParseMemberJson(std::string_view text, std::string_view source)
{
    const std::string prefix = std::string(source) + ": ";
    nlohmann::ordered_json document;
    MemberPointsReader points(text);
    RepeatedKeyWatch keys;
    try {
        document = nlohmann::ordered_json::parse(
            text, [&points, &keys](int depth, nlohmann::ordered_json::parse_event_t event, nlohmann::ordered_json& parsed) {
                if (depth >= kJsonNestingLimit && OpensLevel(event)) throw NestedTooDeep{};
                keys.Parsed(event, parsed);
                return points.Parsed(depth, event, parsed);
            });
    } catch (const NestedTooDeep&) {
        throw MemberFileError(prefix + "nested too deep at " + LineAndColumn(text, JsonNestingBeyond(text)) +
                              ": an object or array more than " + std::to_string(kJsonNestingLimit) +
                              " levels within others (a member file needs fewer than ten)");
    } catch (const nlohmann::ordered_json::exception& error) {
        const std::string path = JsonErrorPath(text);
        throw MemberFileError(prefix + (path.empty() ? "" : path + ": ") + "not valid JSON (" +
                              ShortenedInMiddle(error.what()) + ")");
    }
    if (keys.Repeated()) throw MemberFileError(prefix + JsonRepeatedKey(text));
    try {
        auto log = std::make_shared<ReadingLog>();
        points.LogFirst(*log);
        MemberModel model = ReadMember(JsonField(document, "", log.get()), points);
        model.reading = std::move(log);
        return model;
    } catch (const JsonFieldError& error) {
        throw MemberFileError(prefix + ShortenedInMiddle(error.what(), kFieldErrorLimit));
    }
}

MemberModel LoadMemberFile(const std::filesystem::path& file)
{
    // Read into one string of the file's size: a long member's text is held once.
    std::error_code error;
    std::ifstream in;
    std::uintmax_t size = 0;
    if (std::filesystem::is_regular_file(file, error)) {
        size = std::filesystem::file_size(file, error);
        if (!error && size > kMemberFileSizeLimit)
            throw MemberFileError(file.string() + ": " + std::to_string(size) +
                                  " bytes, larger than a member file may be (" +
                                  std::to_string(kMemberFileSizeLimit >> 20) + " MiB, " +
                                  std::to_string(kMemberFileSizeLimit) + " bytes)");
        if (!error) in.open(file, std::ios::binary);
    }
    std::string text(in.is_open() ? size : 0, '\0');
    if (in.is_open()) in.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (!in.is_open() || in.bad() || in.gcount() != static_cast<std::streamsize>(text.size())) {
        const auto type = std::filesystem::status(file, error).type();
        const bool special = type != std::filesystem::file_type::regular && type != std::filesystem::file_type::not_found;
        throw MemberFileError(file.string() + (special ? ": not a regular file, cannot be read" : ": cannot be read"));
    }
    return ParseMemberJson(text, file.string());
}

}  // namespace host
