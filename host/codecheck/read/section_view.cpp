#include "host/codecheck/read/section_view.h"

#include <cmath>

#include "host/objects/calc_member.h"
#include "host/objects/member_names.h"
#include "platform/text/text.h"

namespace codecheck {
namespace {

constexpr int kPowersOfMetre[kQuantityCount] = {2, 4, 4, 4, 3, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1};

constexpr const char* kPowerSigns[] = {"", "", "²", "³", "⁴"};

// The COM path's property names (host::SectionPropertyNames), and steelnl's profile fields, by
// quantity.
constexpr const char* kPropertyNames[kQuantityCount] = {"A",   "Iy",  "Iz", "It", "Wply", "Wplz", "ey1", "ey2",
                                                        "ez1", "ez2", "h",  "b",  "tw",   "tf",   "r"};
constexpr const char* kProfileNames[kQuantityCount] = {
    "area",    "Iy",      "Iz",    "It",    "wplY",         "wplZ",            "fibreZ1", "fibreZ2",
    "fibreY1", "fibreY2", "depth", "width", "webThickness", "flangeThickness", "radius"};
constexpr double PROF_ProfData::*kProfileFields[kQuantityCount] = {
    &PROF_ProfData::Area,    &PROF_ProfData::Iy,      &PROF_ProfData::Iz,           &PROF_ProfData::It,
    &PROF_ProfData::WplY,    &PROF_ProfData::WplZ,    &PROF_ProfData::FibreZ1,      &PROF_ProfData::FibreZ2,
    &PROF_ProfData::FibreY1, &PROF_ProfData::FibreY2, &PROF_ProfData::Depth,        &PROF_ProfData::Width,
    &PROF_ProfData::WebThickness, &PROF_ProfData::FlangeThickness, &PROF_ProfData::Radius,
};

// Each view of a section of the COM path: the constant section's, and a variable section's.
std::vector<SectionView> PropertyViews(const host::SectionValues& section)
{
    std::vector<SectionView> views;
    for (const auto& [mode, properties] : section.properties) {
        const std::string path =
            mode == 1 ? "section.properties."
                      : platform::text::Format("section.variableProperties.%ld.", static_cast<long>(mode));
        SectionView view{path, kPropertyNames, {}, section.shapeIndex};
        for (std::size_t q = 0; q < kQuantityCount; ++q) {
            const auto found = properties.find(host::SectionPropertyNames().at(kPropertyNames[q]));
            if (found != properties.end()) view.values[q] = found->second;
        }
        views.push_back(std::move(view));
    }
    return views;
}

SectionView ProfileView(const PROF_ProfData& profile)
{
    SectionView view{"profile.", kProfileNames};
    for (std::size_t q = 0; q < kQuantityCount; ++q) view.values[q] = profile.*kProfileFields[q];
    return view;
}

}  // namespace

std::vector<SectionView> SectionViews(const host::MemberModel& model)
{
    if (model.calcMember) return {ProfileView(model.calcMember->profile)};
    return PropertyViews(model.section);
}

int PowerOfMetre(std::size_t quantity) { return kPowersOfMetre[quantity]; }

const char* PowerSign(int power) { return kPowerSigns[power]; }

std::string Unit(const char* symbol, std::size_t quantity)
{
    return symbol + std::string(PowerSign(kPowersOfMetre[quantity]));
}

bool Usable(double value) { return std::isfinite(value) && value > 0.0; }

std::string ValueText(const SectionView& view, std::size_t quantity)
{
    return platform::text::Format("%s%s = %g %s", view.path.c_str(), view.names[quantity], view.values[quantity],
                                  Unit("m", quantity).c_str());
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

std::string SumText(const SectionView& view, std::size_t first, std::size_t second, double sum)
{
    if (second == kNone) return ValueText(view, first);
    return platform::text::Format("%s: %s + %s = %g m", ValuesText(view, {first, second}).c_str(), view.names[first],
                                  view.names[second], sum);
}

}  // namespace codecheck
