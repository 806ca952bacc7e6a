#include "host/codecheck/read/plates_left_out.h"

#include <memory>

#include "host/codecheck/read/field_table.h"
#include "host/codecheck/read/plate_twins.h"
#include "host/codecheck/read/section_view.h"
#include "host/objects/calc_member.h"

namespace codecheck {
namespace {

// A value given: any but 0, the host's "not given" (a negative one, trusted, reaches the module).
bool Given(const std::map<LONG, double>& values, LONG code)
{
    const auto found = values.find(code);
    return found != values.end() && found->second != 0.0;
}

// Calls fill(plate, twin) for each plate of the family that a twin answers where it is left out:
// of a tube's one wall, tw and tf each the other's.
template <class Fill>
void TwinsOf(Family family, Fill fill)
{
    for (const PlateTwin& twin : kPlateTwins) {
        if ((Bit(family) & twin.families) == 0) continue;
        fill(twin.plate, twin.twin);
        if (twin.both) fill(twin.twin, twin.plate);
    }
}

void TwinsOf(std::map<LONG, double>& values, Family family)
{
    TwinsOf(family, [&values](std::size_t plateQuantity, std::size_t twinQuantity) {
        const LONG plate = PropertyCode(plateQuantity);
        const LONG of = PropertyCode(twinQuantity);
        if (!Given(values, plate) && Given(values, of) && values.at(of) > 0.0) values[plate] = values.at(of);
    });
}

// steelnl's profile: the same twins, by its own fields.
void TwinsOf(PROF_ProfData& profile, Family family)
{
    TwinsOf(family, [&profile](std::size_t plateQuantity, std::size_t twinQuantity) {
        const auto plate = kQuantities[plateQuantity].profileField;
        const auto of = kQuantities[twinQuantity].profileField;
        if (plate && of && profile.*plate == 0.0 && profile.*of > 0.0) profile.*plate = profile.*of;
    });
}

}  // namespace

host::MemberModel PlatesAsDescribed(host::MemberModel model, unsigned codeBit)
{
    if (model.calcMember) {
        auto member = std::make_shared<host::CalcMemberValues>(*model.calcMember);
        TwinsOf(member->profile, SteelnlShapeKind(member->profile.ShapeCode).family);
        model.calcMember = std::move(member);
        return model;
    }
    if ((codeBit & kSteelCodes) == 0) return model;
    const Family family = HostShapeKind(model.section.shapeIndex, host::MaterialKind::Steel).family;
    for (auto& [mode, values] : model.section.properties) TwinsOf(values, family);
    return model;
}

}  // namespace codecheck
