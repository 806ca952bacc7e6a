// The deflection checks against L / limit: the scaled check, the largest ratio and whether the
// switched-on checks can be evaluated.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>

#include "modules/woodpol/calc/pn_deflection.h"
#include "modules/woodpol/calc/pn_deflection_limit.h"
#include "modules/woodpol/calc/pn_deflection_rules.h"

namespace woodpol {
namespace {

// One check, in the order the largest ratio weighs them, with its place k among the states.
struct PN_DeflectionCheck {
    int k;
    bool PN_DeflectionSettings::*on;
    double PN_DeflectionSettings::*limit;
    double PN_DeflectionTextBlock::*value;
    bool PN_DeflectionWork::*taken;
};

constexpr PN_DeflectionCheck kPnDeflectionChecks[] = {
    {kPnCheckFinY, &PN_DeflectionSettings::DeflYOn, &PN_DeflectionSettings::DeflYLimit, &PN_DeflectionTextBlock::DeflFinY,
     &PN_DeflectionWork::TakenFinY},
    {kPnCheckInstY, &PN_DeflectionSettings::DeflInstYOn, &PN_DeflectionSettings::DeflInstYLimit, &PN_DeflectionTextBlock::DeflInstY,
     &PN_DeflectionWork::TakenInstY},
    {kPnCheckFinZ, &PN_DeflectionSettings::DeflZOn, &PN_DeflectionSettings::DeflZLimit, &PN_DeflectionTextBlock::DeflFinZ,
     &PN_DeflectionWork::TakenFinZ},
    {kPnCheckInstZ, &PN_DeflectionSettings::DeflInstZOn, &PN_DeflectionSettings::DeflInstZLimit, &PN_DeflectionTextBlock::DeflInstZ,
     &PN_DeflectionWork::TakenInstZ},
    {kPnCheckFinYZ, &PN_DeflectionSettings::DeflYZOn, &PN_DeflectionSettings::DeflYZLimit, &PN_DeflectionTextBlock::DeflFinYZ,
     &PN_DeflectionWork::TakenFinYZ},
    {kPnCheckDispX, &PN_DeflectionSettings::DispXOn, &PN_DeflectionSettings::DispXLimit, &PN_DeflectionTextBlock::DispX,
     &PN_DeflectionWork::TakenDispX},
    {kPnCheckDispY, &PN_DeflectionSettings::DispYOn, &PN_DeflectionSettings::DispYLimit, &PN_DeflectionTextBlock::DispY,
     &PN_DeflectionWork::TakenDispY},
};

// The allowed value L / limit; none when it cannot be formed (pn_deflection_limit.h): such a check
// is not checkable, neither passed nor failed.
std::optional<double> AllowedOf(const PN_DeflectionSettings& s, const PN_DeflectionCheck& check)
{
    return AllowedDeflection(s.MemberLength, s.*check.limit).Limit();
}

bool Founded(const PN_DeflectionTextBlock& block, const PN_DeflectionCheck& check)
{
    return !Unfounded(block.States[static_cast<std::size_t>(check.k)]);
}

// A check some combination could not give its value is decided by the combinations that could,
// where their value exceeds L / limit: whatever the others would add, it fails.
bool PartDecides(const PN_DeflectionSettings& s, const PN_DeflectionTextBlock& block, const PN_DeflectionCheck& check)
{
    const std::optional<double> allowed = AllowedOf(s, check);
    return allowed && ReadPartDecides(block.States[static_cast<std::size_t>(check.k)], block.ReadPart,
                                      block.*check.value, *allowed);
}

// The check has a value that decides it: one the load cases gave it, or the one of the
// combinations read whole that fails it.
bool Decided(const PN_DeflectionSettings& s, const PN_DeflectionTextBlock& block, const PN_DeflectionCheck& check)
{
    return Founded(block, check) || PartDecides(s, block, check);
}

// A switched-on check can be evaluated: it has a limit, took a value the load cases could give (or
// one that fails it), and the value is a number.
bool DeflectionCheckable(const PN_DeflectionSettings& s, const PN_DeflectionWork& w,
                         const PN_DeflectionTextBlock& block, const PN_DeflectionCheck& check)
{
    return AllowedOf(s, check) && w.*check.taken && Decided(s, block, check) && std::isfinite(block.*check.value);
}

bool AllDeflectionsCheckable(const PN_DeflectionSettings& s, const PN_DeflectionWork& w,
                             const PN_DeflectionTextBlock& block)
{
    for (const PN_DeflectionCheck& check : kPnDeflectionChecks)
        if (s.*check.on && !DeflectionCheckable(s, w, block, check)) return false;
    return true;
}

const PN_DeflectionCheck& CheckAt(int k)
{
    for (const PN_DeflectionCheck& check : kPnDeflectionChecks)
        if (check.k == k) return check;
    return kPnDeflectionChecks[0];
}

// Sets whether the deflections are checkable, and whether they have a ratio to answer: the host's
// four checks show the final deflections in y and z, not their resultant, so a resultant that
// cannot be evaluated beside two that can leaves the deflections without one, unless a check
// that was evaluated fails (the deflections then fail, whatever the resultant).
void JudgeCheckable(const PN_DeflectionSettings& s, PN_DeflectionWork& w, const PN_DeflectionTextBlock& block)
{
    const auto checkable = [&](int k) { return DeflectionCheckable(s, w, block, CheckAt(k)); };
    w.NotCheckable = w.ReadFailed || !AllDeflectionsCheckable(s, w, block);
    const bool resultantUnshown = s.DeflYZOn && !checkable(kPnCheckFinYZ) && (!s.DeflYOn || checkable(kPnCheckFinY)) &&
                                  (!s.DeflZOn || checkable(kPnCheckFinZ));
    w.NoRatio = w.ReadFailed || (resultantUnshown && std::fabs(MaxDeflectionRatio(s, block)) <= 1.0);
}


}  // namespace

void MarkDecidingParts(const PN_DeflectionSettings& s, const PN_DeflectionWork& w, PN_DeflectionTextBlock& block)
{
    block.ReadPart = w.PartsRead && std::ranges::any_of(kPnDeflectionChecks, [&](const PN_DeflectionCheck& check) {
        const std::optional<double> allowed = AllowedOf(s, check);
        return s.*check.on && allowed &&
               ReadPartDecides(block.States[static_cast<std::size_t>(check.k)], true, block.*check.value, *allowed);
    });
}

int DeflectionVerdict(const PN_DeflectionSettings& s, PN_DeflectionWork& w, const PN_DeflectionTextBlock& block)
{
    JudgeCheckable(s, w, block);
    if (w.NotCheckable) return 0;
    return MaxDeflectionRatio(s, block) <= 1.0 ? 1 : 0;
}

// The resultant keeps the y and z components of its governing case, each scaled by its factor.
int CheckDeflections(const PN_DeflectionSettings& s, PN_DeflectionWork& w, PN_DeflectionTextBlock& block, double a,
                     double b)
{
    if (s.DeflYOn) block.DeflFinY = b * w.KeptFinY;
    if (s.DeflZOn) block.DeflFinZ = a * w.KeptFinZ;
    if (s.DeflYZOn) block.DeflFinYZ = std::hypot(b * w.KeptFinYZy, a * w.KeptFinYZz);
    if (s.DeflInstYOn) block.DeflInstY = b * w.KeptInstY;
    if (s.DeflInstZOn) block.DeflInstZ = a * w.KeptInstZ;
    MarkDecidingParts(s, w, block);
    JudgeCheckable(s, w, block);
    if (w.NotCheckable) return 0;
    for (const PN_DeflectionCheck& check : kPnDeflectionChecks)
        if (s.*check.on && !(block.*check.value <= *AllowedOf(s, check))) return 0;
    return 1;
}

double MaxDeflectionRatio(const PN_DeflectionSettings& s, const PN_DeflectionTextBlock& block)
{
    double r = 0.0;
    for (const PN_DeflectionCheck& check : kPnDeflectionChecks) {
        const std::optional<double> allowed = AllowedOf(s, check);
        if (!(s.*check.on) || !allowed || !Decided(s, block, check)) continue;
        const double c = block.*check.value / *allowed;
        if (std::isfinite(c) && std::fabs(c) > std::fabs(r)) r = c;
    }
    return r;
}

}  // namespace woodpol
