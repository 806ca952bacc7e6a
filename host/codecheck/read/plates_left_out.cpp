#include "host/codecheck/read/plates_left_out.h"

#include "host/codecheck/read/field_table.h"
#include "host/codecheck/read/plate_twins.h"
#include "host/objects/member_names.h"

namespace codecheck {
namespace {

// The host's code of a quantity of the COM path: its name's, or the number it is.
LONG PropertyCode(std::size_t quantity)
{
    std::string_view name = kQuantities[quantity].property;
    name.remove_prefix(std::string_view("section.properties.").size());
    const auto named = host::SectionPropertyNames().find(name);
    return named != host::SectionPropertyNames().end() ? named->second : std::stol(std::string(name));
}

// A value given: any but 0, the host's "not given" (a negative one, trusted, reaches the module).
bool Given(const std::map<LONG, double>& values, LONG code)
{
    const auto found = values.find(code);
    return found != values.end() && found->second != 0.0;
}

void TwinsOf(std::map<LONG, double>& values, Family family)
{
    for (const PlateTwin& twin : kPlateTwins) {
        if (twin.both || (Bit(family) & twin.families) == 0) continue;
        const LONG plate = PropertyCode(twin.plate);
        const LONG of = PropertyCode(twin.twin);
        if (!Given(values, plate) && Given(values, of) && values.at(of) > 0.0) values[plate] = values.at(of);
    }
}

}  // namespace

host::MemberModel PlatesAsDescribed(host::MemberModel model, unsigned codeBit)
{
    if (model.calcMember || (codeBit & kSteelCodes) == 0) return model;
    const Family family = HostShapeKind(model.section.shapeIndex, host::MaterialKind::Steel).family;
    for (auto& [mode, values] : model.section.properties) TwinsOf(values, family);
    return model;
}

}  // namespace codecheck
