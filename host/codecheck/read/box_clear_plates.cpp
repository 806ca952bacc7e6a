#include "host/codecheck/read/box_clear_plates.h"

#include <cmath>

#include "platform/text/text.h"

namespace codecheck {
namespace {

// A clear plate: the value held, the extent it spans, the plates it stands between.
struct ClearPlate {
    std::size_t value;
    std::size_t extent;
    std::size_t first;
    std::size_t second;  // the first's where not given
    const char* what;    // "a web depth", "a flange width between the webs"
    const char* between; // "its flanges"
};

constexpr ClearPlate kClearPlates[] = {
    {kHw, kH, kTf, kTf2, "a web depth", "its flanges"},
    {kB8, kB, kTw, kT12, "a flange width", "its webs"},
};

void AddClearPlateRefusal(const SectionView& view, const ClearPlate& plate, std::vector<std::string>& refusals)
{
    const auto& v = view.values;
    const char* const* n = view.names;
    const double value = v[plate.value];
    if (*n[plate.value] == '\0' || !Usable(value) || !Usable(v[plate.extent]) || !Usable(v[plate.first])) return;
    const double second = ValueOr(view, plate.second, v[plate.first]);
    const double radius = Usable(v[kR]) ? v[kR] : 0.0;
    const double clear = v[plate.extent] - v[plate.first] - second - 2.0 * radius;
    // Plates thicker than the box is deep or wide are the plate bounds' to refuse.
    if (!std::isfinite(clear) || !(clear > 0.0) || value * kRoundingRoom >= clear) return;
    std::vector<std::size_t> named{plate.extent, plate.first};
    std::string formula = std::string(n[plate.extent]) + " − " + n[plate.first] + " − ";
    if (Usable(v[plate.second])) {
        named.push_back(plate.second);
        formula += n[plate.second];
    } else {
        formula = std::string(n[plate.extent]) + " − 2·" + n[plate.first];
    }
    if (radius > 0.0) {
        named.push_back(kR);
        formula += std::string(" − 2·") + n[kR];
    }
    refusals.push_back(platform::text::Format(
        "%s cannot belong with %s: no steel box has %s (%s) below the clear span between %s, %s = %g m; the file "
        "takes m; --trust-units checks it as written",
        ValueText(view, plate.value).c_str(), ValuesText(view, named).c_str(), plate.what, n[plate.value],
        plate.between, formula.c_str(), clear));
}

}  // namespace

void AddBoxClearPlateRefusals(const SectionView& view, SectionMaterial material, std::vector<std::string>& refusals)
{
    if (!IsBoxShape(view.shapeIndex) || material == SectionMaterial::Timber) return;
    for (const ClearPlate& plate : kClearPlates) AddClearPlateRefusal(view, plate, refusals);
}

}  // namespace codecheck
