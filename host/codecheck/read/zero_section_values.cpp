#include "host/codecheck/read/zero_section_values.h"

#include "platform/text/text.h"

namespace codecheck {
namespace {

struct NeverZero {
    std::size_t quantity;
    const char* what;
};

constexpr NeverZero kNeverZero[] = {
    {kIy, "a second moment about y"},   {kIz, "a second moment about z"},   {kZ1, "a fibre distance along z"},
    {kZ2, "a fibre distance along z"}, {kY1, "a fibre distance along y"}, {kY2, "a fibre distance along y"},
};

// "I or H", "tee", "channel or angle": a shape of plates; null for another.
const char* PlatesWord(const SectionView& view)
{
    if (view.flanges == 2) return "I or H";
    if (view.flanges == 1) return "tee";
    return view.openPlates ? "channel or angle" : nullptr;
}

}  // namespace

void AddZeroValueRefusals(const SectionView& view, SectionMaterial material, std::vector<std::string>& refusals)
{
    if (material != SectionMaterial::Steel) return;
    const char* plates = PlatesWord(view);
    const bool sized = Usable(view.values[kH]) && Usable(view.values[kB]);
    if (!plates && !sized) return;
    for (const NeverZero& value : kNeverZero) {
        if (!view.written[value.quantity] || view.values[value.quantity] != 0.0) continue;
        const std::string said = ValueText(view, value.quantity);
        refusals.push_back(
            plates ? platform::text::Format("%s: every steel %s has %s above 0; --trust-units checks it as written",
                                            said.c_str(), plates, value.what)
                   : platform::text::Format("%s cannot belong with %s: every steel section of a depth and a width has "
                                            "%s above 0; --trust-units checks it as written",
                                            said.c_str(), ValuesText(view, {kH, kB}).c_str(), value.what));
    }
}

}  // namespace codecheck
