#include "host/codecheck/read/section_view.h"

#include <cmath>

#include "host/codecheck/read/digits_apart.h"
#include "host/codecheck/read/field_table.h"
#include "host/objects/calc_member.h"
#include "host/objects/member_names.h"
#include "platform/text/text.h"

namespace codecheck {
namespace {

constexpr const char* kPowerSigns[] = {"", "", "²", "³", "⁴"};

// The names a view gives its values, by quantity: the COM path's property names (the host's, or
// its number where it has none) and steelnl's profile fields.
constexpr auto ViewNamesOf(std::string_view QuantityRow::*field)
{
    std::array<const char*, kQuantityCount> names{};
    for (std::size_t q = 0; q < kQuantityCount; ++q) names[q] = FieldName(kQuantities[q].*field);
    return names;
}

constexpr auto kPropertyNames = ViewNamesOf(&QuantityRow::property);
constexpr auto kProfileNames = ViewNamesOf(&QuantityRow::profile);

// Each view of a section of the COM path: the constant section's, and a variable section's.
std::vector<SectionView> PropertyViews(const host::SectionValues& section, SectionMaterial material, unsigned codeBit)
{
    const ShapeKind kind = AsCodeReads(HostShapeKind(section.shapeIndex, material), section.shapeIndex, codeBit);
    std::vector<SectionView> views;
    for (const auto& [mode, properties] : section.properties) {
        const std::string path =
            mode == 1 ? "section.properties."
                      : platform::text::Format("section.variableProperties.%ld.", static_cast<long>(mode));
        SectionView view{path, kPropertyNames.data(), {}, section.shapeIndex, kind, codeBit};
        for (std::size_t q = 0; q < kQuantityCount; ++q) {
            if (kQuantities[q].property.empty()) continue;
            const auto found = properties.find(PropertyCode(q));
            if (found == properties.end()) continue;
            view.values[q] = found->second;
            view.written[q] = true;
        }
        views.push_back(std::move(view));
    }
    return views;
}

SectionView ProfileView(const PROF_ProfData& profile)
{
    SectionView view{"profile.", kProfileNames.data(), {}, profile.ShapeCode, SteelnlShapeKind(profile.ShapeCode),
                     kSteelnl};
    // A profile's field left out reads as written 0: its second moments, fibre distances and area
    // are fields it requires.
    for (std::size_t q = 0; q < kQuantityCount; ++q) {
        if (!kQuantities[q].profileField) continue;
        view.values[q] = profile.*kQuantities[q].profileField;
        view.written[q] = true;
    }
    return view;
}

}  // namespace

LONG PropertyCode(std::size_t quantity)
{
    const char* name = kPropertyNames[quantity];
    const auto named = host::SectionPropertyNames().find(name);
    return named != host::SectionPropertyNames().end() ? named->second : std::stol(name);
}

std::vector<SectionView> SectionViews(const host::MemberModel& model, SectionMaterial material, unsigned codeBit)
{
    if (model.calcMember) return {ProfileView(model.calcMember->profile)};
    return PropertyViews(model.section, material, codeBit);
}

SectionMaterial SectionMaterialOf(const host::MemberModel& model, unsigned codeBit)
{
    if (model.calcMember || (codeBit & kSteelCodes) != 0) return SectionMaterial::Steel;
    if ((codeBit & kTimberCodes) != 0) return SectionMaterial::Timber;
    return host::MaterialKindOf(model.material);
}

RealSpan RealSpanOf(std::size_t quantity, SectionMaterial material)
{
    const unsigned materials = material == SectionMaterial::Steel    ? kSteelMaterial
                               : material == SectionMaterial::Timber ? kTimberMaterial
                                                                     : kEitherMaterial;
    if (kQuantities[quantity].property.empty()) return {};
    const std::optional<FieldRow> row = RowOf(kQuantities[quantity].property, kOtherCode, materials);
    if (!row || row->held != Held::Spanned) return {};
    const double highest = HighestOf(*row);
    return {row->span.floor, highest == kUnbounded ? 0.0 : highest};
}

const char* PowerSign(int power) { return kPowerSigns[power]; }

std::string Unit(const char* symbol, std::size_t quantity)
{
    return symbol + std::string(PowerSign(PowerOfMetre(quantity)));
}

bool Usable(double value) { return std::isfinite(value) && value > 0.0; }

double ValueOr(const SectionView& view, std::size_t quantity, double fallback)
{
    return Usable(view.values[quantity]) ? view.values[quantity] : fallback;
}

bool Repeats(double value, double twin) { return std::fabs(value - twin) <= 1e-3 * std::fabs(twin); }

double SecondWidth(const SectionView& view)
{
    return (view.kind.reads & kReadsB2) != 0 ? ValueOr(view, kB2, view.values[kB]) : view.values[kB];
}

double SecondThickness(const SectionView& view)
{
    return (view.kind.reads & kReadsTf2) != 0 ? ValueOr(view, kTf2, view.values[kTf]) : view.values[kTf];
}

bool PlateAtTip(const SectionView& view)
{
    const auto& v = view.values;
    const bool read = (view.kind.reads & kReadsB2) != 0 && (view.kind.reads & kReadsTf2) != 0;
    return read && Usable(v[kB2]) && Usable(v[kTf2]) && !(Repeats(v[kB2], v[kB]) && Repeats(v[kTf2], v[kTf]));
}

std::vector<std::size_t> GivenOf(const SectionView& view, std::initializer_list<std::size_t> quantities)
{
    std::vector<std::size_t> given;
    for (std::size_t quantity : quantities)
        if (Usable(view.values[quantity])) given.push_back(quantity);
    return given;
}

std::string ValueText(const SectionView& view, std::size_t quantity, int digits)
{
    return platform::text::Format("%s%s = %s %s", view.path.c_str(), view.names[quantity],
                                  WithDigits(view.values[quantity], digits).c_str(), Unit("m", quantity).c_str());
}

std::string ValuesText(const SectionView& view, const std::vector<std::size_t>& quantities)
{
    std::string text;
    for (std::size_t i = 0; i < quantities.size(); ++i) {
        if (i > 0) text += i + 1 == quantities.size() ? " and " : ", ";
        text += ValueText(view, quantities[i]);
    }
    return text;
}

std::string SumText(const SectionView& view, std::size_t first, std::size_t second, double sum, int digits)
{
    if (second == kNone) return ValueText(view, first, digits);
    return platform::text::Format("%s: %s + %s = %s m", ValuesText(view, {first, second}).c_str(), view.names[first],
                                  view.names[second], WithDigits(sum, digits).c_str());
}

}  // namespace codecheck
