/*
 * Traces a module's reason for an unchecked point back to the member file values behind it. A
 * constant table joins each code name and reason to the fields concerned. FileFieldsOfReasons
 * picks the entries that apply, EachField expands the mark for all section properties, Handed
 * looks a value up in the model and Takes judges it; RefusedField words the ones that fail. The
 * model is only read and nothing is kept between calls.
 */
#include "host/memberrun/file_fields.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "host/objects/member_names.h"
#include "platform/text/text.h"

namespace codecheck {
namespace {

// A value at or below this counts as zero, so rounding residue does not pass as a size. In m⁴ it
// is 1 mm⁴; an Iz of 1 cm⁴ is 1e-8 and passes.
constexpr double kLeastPositive = 1e-12;

constexpr FileField Section(LONG code) { return {FileFieldKind::SectionProperty, code, {}, true, 0.0, 0.0}; }
// Works as a mark because none of the section codes listed below is 0. EachField must replace it
// before a lookup, or Handed would search for a property with code 0.
constexpr LONG kEverySectionProperty = 0;
constexpr double kLargestSize = 1e12;
constexpr FileField Material(LONG code) { return {FileFieldKind::MaterialReal, code, {}, true, 0.0, 0.0}; }
constexpr FileField Key(std::string_view key) { return {FileFieldKind::Parameter, 0, key, true, 0.0, 0.0}; }
constexpr FileField KeyCodes(std::string_view key, double least, double most)
{
    return {FileFieldKind::Parameter, 0, key, false, least, most};
}
constexpr FileField Item(LONG item, double least, double most)
{
    return {FileFieldKind::PointInfo, item, {}, false, least, most};
}
constexpr FileField MaterialCodes(LONG code, double least, double most)
{
    return {FileFieldKind::MaterialInteger, code, {}, false, least, most};
}

// Host codes of the section properties and of the material.
enum : LONG {
    // SectionUnit tests ranges of these numbers, so kIt to kIz and kA to kAvz must stay unbroken
    // runs.
    kH = 1, kHw = 2, kB = 4, kB2 = 5, kTw = 9, kTf = 10, kTf2 = 12, kEz1 = 16, kEz2 = 17, kEy1 = 18, kEy2 = 19,
    kIt = 20, kIy = 21, kIz = 22, kA = 23, kAvy = 24, kAvz = 25,
};
constexpr LONG kFy = 4;
constexpr LONG kMaterialKind = 1;
constexpr LONG kWoodType = 3;
constexpr LONG kDurationClass = 8;
constexpr LONG kConstantSection = 1;  // the mode of the section's properties

constexpr FileField kPlateThickness[] = {Section(kTw), Section(kTf), Section(kTf2)};
constexpr FileField kPlateWidth[] = {Section(kHw), Section(kB), Section(kB2)};
constexpr FileField kBendingY[] = {Section(kIy), Section(kEz1), Section(kEz2)};
constexpr FileField kBendingZ[] = {Section(kIz), Section(kEy1), Section(kEy2)};
constexpr FileField kArea[] = {Section(kA)};
constexpr FileField kShearArea[] = {Section(kAvy), Section(kAvz)};
constexpr FileField kGyration[] = {Section(kIy), Section(kIz), Section(kA)};
constexpr FileField kLateralSection[] = {Section(kH), Section(kTf), Section(kIz), Section(kIt)};
constexpr FileField kYield[] = {Material(kFy)};
// Here 0 is acceptable, unlike in the lists above, which need a value above 0.
constexpr FileField kSectionSizes[] = {
    {FileFieldKind::SectionProperty, kEverySectionProperty, {}, false, 0.0, kLargestSize}};
// What a Eurocode 5 check refuses of the definition and the point before it starts.
constexpr FileField kTimberDefinition[] = {
    Item(kDurationClass, 0, 5), KeyCodes("TimbClass", 1, 3), Key("gammaM0"), Key("SystemCoeff"),
    MaterialCodes(kMaterialKind, 0, 2), MaterialCodes(kWoodType, 0, 2),
};

constexpr std::string_view kTimberCodes[] = {"EC5", "EC5 - Finnish NAD"};
constexpr std::string_view kTimberReason = "member data not valid";

// A reason is searched for as a substring of the verification lines, so its wording must match
// them letter for letter. The two timber entries end in false and apply whatever the lines say.
// The spans only point at the arrays above, which therefore have to be static data.
constexpr ReasonFields kReasonFields[] = {
    {"AIJ-ASD 05", "a plate of the section has no thickness", kPlateThickness},
    {"AIJ-ASD 05", "a plate of the section has a thickness and no width", kPlateWidth},
    {"AIJ-ASD 05", "bending about y needs Iy, ez1 and ez2 above 0", kBendingY},
    {"AIJ-ASD 05", "bending about z needs Iz, ey1 and ey2 above 0", kBendingZ},
    {"AIJ-ASD 05", "the section area is not above 0", kArea},
    {"AIJ-ASD 05", "a shear force needs a shear area above 0", kShearArea},
    {"AIJ-ASD 05", "compression needs a radius of gyration about each axis checked for buckling", kGyration},
    {"AIJ-ASD 05", "lateral-torsional buckling needs the section's depth, plates, Iz and torsion constant It above 0",
     kLateralSection},
    {"AIJ-ASD 05", "the yield strength of the material is missing or not above 0", kYield},
    {"AIJ-ASD 05", "a section value is negative or too large to be a physical size", kSectionSizes},
    {kTimberCodes[0], kTimberReason, kTimberDefinition, false},
    {kTimberCodes[1], kTimberReason, kTimberDefinition, false},
};

// The unit a member file writes a section property in.
const char* SectionUnit(LONG code)
{
    // Codes 20 to 22 give m⁴, 23 to 25 m² and those above 25 m³; the rest, such as tf2 with 12,
    // are lengths.
    if (code >= kIt && code <= kIz) return " m⁴";
    if (code >= kA && code <= kAvz) return " m²";
    if (code > kAvz) return " m³";
    return " m";
}

// The file's name of a code, else its number.
std::string NameOf(const std::map<std::string_view, LONG>& names, LONG code)
{
    for (const auto& [name, named] : names)
        if (named == code) return std::string(name);
    return std::to_string(code);
}

// A field as the file names it, and its value as the host hands it; none when the file leaves
// it to the module (a parameter it does not set).
struct HandedValue {
    std::string name;
    std::optional<double> value;  // none: not given, the host hands 0
    std::string unit;
};

template <class Map>
std::optional<double> Given(const Map& values, LONG code)
{
    const auto found = values.find(code);
    if (found == values.end()) return std::nullopt;
    return static_cast<double>(found->second);
}

// Absence takes two forms. A property, material value or point item the file lacks comes back with
// an empty value and is later judged as 0. A parameter it lacks gives no HandedValue at all and is
// not judged, so a missing TimbClass is passed over although 0 lies outside its 1 to 3.
std::optional<HandedValue> Handed(const host::MemberModel& model, const FileField& field)
{
    switch (field.kind) {
    case FileFieldKind::SectionProperty: {
        const auto constant = model.section.properties.find(kConstantSection);
        const std::optional<double> value =
            constant == model.section.properties.end() ? std::nullopt : Given(constant->second, field.code);
        return HandedValue{"section " + NameOf(host::SectionPropertyNames(), field.code), value, SectionUnit(field.code)};
    }
    case FileFieldKind::MaterialReal: {
        const auto named = model.material.realNames.find(field.code);
        const std::string name = named != model.material.realNames.end() ? named->second
                                                                          : NameOf(host::MaterialRealNames(), field.code);
        return HandedValue{"material " + name, Given(model.material.reals, field.code), " N/m²"};
    }
    case FileFieldKind::MaterialInteger:
        return HandedValue{"material " + NameOf(host::MaterialIntegerNames(), field.code),
                           Given(model.material.integers, field.code), ""};
    case FileFieldKind::PointInfo:
        return HandedValue{"pointInfo " + std::to_string(field.code), Given(model.pointInfo, field.code), ""};
    case FileFieldKind::Parameter:
        // A typed parameter is passed over even when its key matches, and the search goes on; the
        // first untyped match decides.
        for (const host::DefinitionParameter& parameter : model.definition.parameters)
            if (parameter.key == field.key && !parameter.typed) return HandedValue{"parameter " + std::string(field.key), parameter.value, ""};
        return std::nullopt;
    }
    return std::nullopt;
}

bool Takes(const FileField& field, double value)
{
    // Needed for the positive case, where infinity is above kLeastPositive and would otherwise
    // pass.
    if (!std::isfinite(value)) return false;
    if (field.positive) return value > kLeastPositive;
    return value >= field.least && value <= field.most;
}

std::string TakesText(const FileField& field)
{
    if (field.positive) return "takes a value above 0";
    return platform::text::Format("takes %g to %g", field.least, field.most);
}

// "section tf2 = 0 m (not given)"; "pointInfo 8 = 7 (takes 0 to 5)"; none when the module takes it.
std::optional<std::string> RefusedField(const host::MemberModel& model, const FileField& field)
{
    const std::optional<HandedValue> handed = Handed(model, field);
    if (!handed) return std::nullopt;
    // An absent value is tested as 0, so it is named only where 0 is refused: pointInfo 8 takes 0
    // to 5 and stays silent when absent, while an absent Iy is reported.
    const double value = handed->value.value_or(0.0);
    if (Takes(field, value)) return std::nullopt;
    // A tf2 written as 0 reads "(takes a value above 0)", which tells a bad entry from a forgotten
    // one.
    const std::string why = handed->value ? TakesText(field) : "not given";
    return handed->name + " = " + platform::text::Format("%g", value) + handed->unit + " (" + why + ")";
}

bool AnyLineGives(const std::vector<std::string>& lines, std::string_view reason)
{
    return std::any_of(lines.begin(), lines.end(),
                       [reason](const std::string& line) { return line.find(reason) != std::string::npos; });
}

// The fields, each section property the file gives in place of the mark of them all.
std::vector<FileField> EachField(const host::MemberModel& model, std::span<const FileField> fields)
{
    std::vector<FileField> each;
    for (const FileField& field : fields) {
        if (field.kind != FileFieldKind::SectionProperty || field.code != kEverySectionProperty) {
            each.push_back(field);
            continue;
        }
        const auto constant = model.section.properties.find(kConstantSection);
        if (constant == model.section.properties.end()) continue;
        for (const auto& [code, value] : constant->second) {
            // The copy keeps the mark's limits and takes the code found: a tf2 of -0.01 becomes
            // code 12 with 0 to 1e12 and reads "section tf2 = -0.01 m (takes 0 to 1e+12)".
            FileField property = field;
            property.code = code;
            each.push_back(property);
        }
    }
    return each;
}

}  // namespace

std::vector<std::string> FileFieldsOfReasons(const host::MemberModel& model, std::string_view codeName,
                                             const std::vector<std::string>& lines)
{
    std::vector<std::string> named;
    for (const ReasonFields& entry : kReasonFields) {
        // With no lines at all an "AIJ-ASD 05" point gives nothing, while an "EC5" point still has
        // its six fields tested.
        if (entry.codeName != codeName || (entry.inLines && !AnyLineGives(lines, entry.reason))) continue;
        // A field is reported once for each reason it belongs to, so a missing Iz can appear under
        // bending, compression and lateral-torsional buckling.
        for (const FileField& field : EachField(model, entry.fields))
            if (const std::optional<std::string> refused = RefusedField(model, field))
                named.push_back(*refused + ": " + std::string(entry.reason));
    }
    return named;
}

}  // namespace codecheck
