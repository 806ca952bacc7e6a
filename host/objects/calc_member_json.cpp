#include "host/objects/calc_member_json.h"

#include <algorithm>
#include <initializer_list>
#include <limits>
#include <span>
#include <utility>
#include <string>
#include <variant>
#include <vector>

#include "host/objects/calc_definition_text.h"
#include "host/objects/number_text.h"

namespace host {
namespace {

enum class Need { Optional, Required };

// The values a number may take; each names itself in the error of a value outside it.
enum class Bound { Any, NotNegative, Positive, Fraction, PoissonRatio };

struct BoundRange {
    double lowest;
    double highest;
    bool lowestIncluded;
    const char* expected;
};

constexpr double kHuge = std::numeric_limits<double>::max();

constexpr BoundRange kBoundRanges[] = {
    {-kHuge, kHuge, true, ""},
    {0.0, kHuge, true, "expected 0 or more"},
    {0.0, kHuge, false, "expected above 0"},
    {0.0, 1.0, true, "expected 0 to 1"},
    {0.0, 0.5, true, "expected 0 to 0.5"},
};

// The codes a coded whole number takes: the record's map of them, and their words in a refusal.
struct FieldCodes {
    bool (*known)(SHORT code);
    const char* takes;
};

// One field of a record: its key in the file, where it goes, whether the file must give it
// (else the record's default stays) and, for a number, its bound; for a code, its codes. Whole
// numbers are shorts.
template <class Record>
struct Field {
    std::string_view key;
    std::variant<double Record::*, SHORT Record::*, std::string Record::*> target;
    Need need = Need::Optional;
    Bound bound = Bound::Any;
    const FieldCodes* codes = nullptr;  // none: any short
};

constexpr Need kRequired = Need::Required;
constexpr Need kOptional = Need::Optional;

double BoundedNumber(const JsonField& field, Bound bound)
{
    const double number = field.Number();
    const BoundRange& range = kBoundRanges[static_cast<int>(bound)];
    const bool aboveLowest = range.lowestIncluded ? number >= range.lowest : number > range.lowest;
    if (!aboveLowest || number > range.highest) field.Fail(range.expected);
    return number;
}

template <class Record>
void ExpectKnownFields(const JsonField& field, std::span<const Field<Record>> fields,
                       std::initializer_list<std::string_view> others)
{
    std::vector<std::string_view> allowed(others);
    for (const Field<Record>& f : fields) allowed.push_back(f.key);
    field.ExpectObject(allowed);
}

template <class Record>
void ReadField(const JsonField& object, const Field<Record>& f, Record& record)
{
    if (!object.Has(f.key)) {
        if (f.need == Need::Required) object.Member(f.key);  // throws: a missing field
        return;
    }
    if (auto number = std::get_if<double Record::*>(&f.target)) {
        record.**number = BoundedNumber(object.Member(f.key), f.bound);
    } else if (auto whole = std::get_if<SHORT Record::*>(&f.target)) {
        constexpr LONG kLowest = std::numeric_limits<SHORT>::min();
        constexpr LONG kHighest = std::numeric_limits<SHORT>::max();
        record.**whole = static_cast<SHORT>(object.IntegerOr(f.key, record.**whole, kLowest, kHighest));
        if (f.codes && !f.codes->known(record.**whole))
            object.Member(f.key).Fail("the value " + std::to_string(record.**whole) + " is outside its codes (it takes " +
                                      f.codes->takes + ")");
    } else {
        record.*std::get<std::string Record::*>(f.target) = object.Member(f.key).Text();
    }
}

// The fields of the object into record; others are further keys the caller reads.
template <class Record>
void ReadFields(const JsonField& object, std::span<const Field<Record>> fields, Record& record,
                std::initializer_list<std::string_view> others = {})
{
    ExpectKnownFields(object, fields, others);
    for (const Field<Record>& f : fields) ReadField(object, f, record);
}

// The bits of the member's options (hostapi/memb_definition.h).
constexpr FieldCodes kOptionCodes{&KnownOptions, "0 to 3: 1 plastic design allowed, 2 full warping restraint, 3 both"};

using Definition = MEMB_CodeCalcData;
constexpr Field<Definition> kDefinitionFields[] = {
    {"lengthY", &Definition::LengthY, kRequired},
    {"lengthZ", &Definition::LengthZ, kRequired},
    {"bucklingTypeY", &Definition::BucklingTypeY, kRequired},
    {"bucklingTypeZ", &Definition::BucklingTypeZ, kRequired},
    {"bucklingCoefY", &Definition::BucklingCoefY, kRequired},
    {"bucklingCoefZ", &Definition::BucklingCoefZ, kRequired},
    {"latBuckType", &Definition::LatBuckType, kRequired},
    {"loadLevelType", &Definition::LoadLevelType},
    {"loadLevelValue", &Definition::LoadLevelValue},
    {"ltbCoefA", &Definition::LtbCoefA, kRequired, Bound::NotNegative},
    {"ltbCoefB", &Definition::LtbCoefB, kRequired, Bound::NotNegative},
    {"checkCoefficient", &Definition::CheckCoefficient, kRequired, Bound::NotNegative},
    {"axialForceY", &Definition::AxialForceY},
    {"axialForceZ", &Definition::AxialForceZ},
    {"bracingCoef1", &Definition::BracingCoef1, kOptional, Bound::NotNegative},
    {"bracingCoef2", &Definition::BracingCoef2, kOptional, Bound::NotNegative},
    {"options", &Definition::Options, kOptional, Bound::Any, &kOptionCodes},
    {"option1", &Definition::Option1},
    {"option2", &Definition::Option2},
    {"codeNumber", &Definition::CodeNumber},
    {"referenceLength", &Definition::ReferenceLength, kOptional, Bound::NotNegative},
};

constexpr Field<PROF_ProfData> kProfileFields[] = {
    {"sectionName", &PROF_ProfData::SectionName},
    {"shapeCode", &PROF_ProfData::ShapeCode, kRequired},
    {"depth", &PROF_ProfData::Depth, kRequired, Bound::NotNegative},
    {"webDepth", &PROF_ProfData::WebDepth, kOptional, Bound::NotNegative},
    {"width", &PROF_ProfData::Width, kRequired, Bound::NotNegative},
    {"width2", &PROF_ProfData::Width2, kOptional, Bound::NotNegative},
    {"webThickness", &PROF_ProfData::WebThickness, kOptional, Bound::NotNegative},
    {"flangeThickness", &PROF_ProfData::FlangeThickness, kOptional, Bound::NotNegative},
    {"flangeThickness2", &PROF_ProfData::FlangeThickness2, kOptional, Bound::NotNegative},
    {"radius", &PROF_ProfData::Radius, kOptional, Bound::NotNegative},
    {"radius2", &PROF_ProfData::Radius2, kOptional, Bound::NotNegative},
    {"fibreY1", &PROF_ProfData::FibreY1, kRequired, Bound::NotNegative},
    {"fibreY2", &PROF_ProfData::FibreY2, kRequired, Bound::NotNegative},
    {"fibreZ1", &PROF_ProfData::FibreZ1, kRequired, Bound::NotNegative},
    {"fibreZ2", &PROF_ProfData::FibreZ2, kRequired, Bound::NotNegative},
    {"It", &PROF_ProfData::It, kRequired, Bound::NotNegative},
    {"Iy", &PROF_ProfData::Iy, kRequired, Bound::NotNegative},
    {"Iz", &PROF_ProfData::Iz, kRequired, Bound::NotNegative},
    {"area", &PROF_ProfData::Area, kRequired, Bound::NotNegative},
    {"wplY", &PROF_ProfData::WplY, kOptional, Bound::NotNegative},
    {"wplZ", &PROF_ProfData::WplZ, kOptional, Bound::NotNegative},
    {"unitWeight", &PROF_ProfData::UnitWeight, kOptional, Bound::NotNegative},
};

// The forces at the calculation point (Fx positive in compression) and the moments along the
// member, each 0 when left out.
constexpr Field<EFF_EffData> kPointForceFields[] = {
    {"Fx", &EFF_EffData::PointFx}, {"Fy", &EFF_EffData::PointFy}, {"Fz", &EFF_EffData::PointFz},
    {"Mx", &EFF_EffData::PointMx}, {"My", &EFF_EffData::PointMy}, {"Mz", &EFF_EffData::PointMz},
};

constexpr Field<EFF_EffData> kMomentYFields[] = {
    {"start", &EFF_EffData::MyStart}, {"quarter1", &EFF_EffData::MyQuarter1}, {"span", &EFF_EffData::MySpan},
    {"quarter3", &EFF_EffData::MyQuarter3}, {"end", &EFF_EffData::MyEnd},
};

constexpr Field<EFF_EffData> kMomentZFields[] = {
    {"start", &EFF_EffData::MzStart}, {"span", &EFF_EffData::MzSpan}, {"end", &EFF_EffData::MzEnd},
};

// The storey's total vertical loads for the sway-frame rule of flexural buckling (kN).
constexpr Field<EFF_EffData> kVerticalLoadFields[] = {
    {"y", &EFF_EffData::Fvtoty}, {"z", &EFF_EffData::Fvtotz},
};

constexpr Field<MAT_MatData> kMaterialFields[] = {
    {"name", &MAT_MatData::Name},
    {"kind", &MAT_MatData::MaterialKind, kRequired},
    {"E", &MAT_MatData::E, kRequired, Bound::Positive},
    {"G", &MAT_MatData::G, kRequired, Bound::Positive},
    {"fy", &MAT_MatData::Fy, kRequired, Bound::Positive},
    {"nu", &MAT_MatData::Nu, kRequired, Bound::PoissonRatio},
};

EFF_EffData ReadForces(const JsonField& field)
{
    field.ExpectObject({"point", "momentsY", "momentsZ", "verticalLoads"});
    EFF_EffData forces;
    ReadFields<EFF_EffData>(field.Member("point"), kPointForceFields, forces);
    if (field.Has("momentsY")) ReadFields<EFF_EffData>(field.Member("momentsY"), kMomentYFields, forces);
    if (field.Has("momentsZ")) ReadFields<EFF_EffData>(field.Member("momentsZ"), kMomentZFields, forces);
    if (field.Has("verticalLoads"))
        ReadFields<EFF_EffData>(field.Member("verticalLoads"), kVerticalLoadFields, forces);
    return forces;
}

// The host's defaults where the file is silent: the calculation point at the start, no
// slenderness limit, no stop on it, no verification kind.
CalcStateValues ReadState(const JsonField& field)
{
    field.ExpectObject({"pointPosition", "limitValue", "stopOnLimit", "verifKind"});
    CalcStateValues state;
    if (field.Has("pointPosition")) state.pointPosition = BoundedNumber(field.Member("pointPosition"), Bound::Fraction);
    if (field.Has("limitValue")) state.limitValue = BoundedNumber(field.Member("limitValue"), Bound::NotNegative);
    if (field.Has("stopOnLimit")) state.stopOnLimit = field.Member("stopOnLimit").Boolean();
    state.verifKind = field.IntegerOr("verifKind", state.verifKind, 0, 31);
    return state;
}

// A field's value as the record holds it: whole numbers as they stand, others as the host prints them.
template <class Record>
std::string FieldValueText(const Field<Record>& f, const Record& record)
{
    if (auto number = std::get_if<double Record::*>(&f.target)) return NumberText(record.**number);
    if (auto whole = std::get_if<SHORT Record::*>(&f.target)) return std::to_string(record.**whole);
    return record.*std::get<std::string Record::*>(f.target);
}

}  // namespace

std::string CalcDefinitionText(const MEMB_CodeCalcData& definition)
{
    std::string text;
    for (const Field<Definition>& f : kDefinitionFields)
        text += (text.empty() ? "" : ", ") + std::string(f.key) + " " + FieldValueText(f, definition);
    return text;
}

CalcMemberValues ReadCalcMember(const JsonField& root)
{
    root.ExpectObject({"code", "definition", "profile", "forces", "material", "state"});
    CalcMemberValues member;
    const JsonField definition = root.Member("definition");
    ReadFields<Definition>(definition, kDefinitionFields, member.definition, {"name"});
    member.name = definition.Member("name").Text();
    ReadFields<PROF_ProfData>(root.Member("profile"), kProfileFields, member.profile);
    member.forces = ReadForces(root.Member("forces"));
    ReadFields<MAT_MatData>(root.Member("material"), kMaterialFields, member.material);
    if (root.Has("state")) member.state = ReadState(root.Member("state"));
    return member;
}

}  // namespace host
