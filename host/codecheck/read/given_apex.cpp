#include "host/codecheck/read/given_apex.h"

#include <numbers>
#include <vector>

#include "host/codecheck/read/member_values.h"
#include "platform/text/text.h"

namespace codecheck::relation_rows {
namespace {

using platform::text::Format;

// The beam kinds by the code both forms give them: 1 double-tapered, 3 pitched cambered, any
// other curved.
struct ApexKindCode {
    double code;
    ApexKind kind;
    const char* words;
};

constexpr ApexKindCode kApexKindCodes[] = {
    {1.0, ApexKind::DoubleTapered, "a double-tapered beam"},
    {3.0, ApexKind::PitchedCambered, "a pitched cambered beam"},
};

GivenApex Apex(const host::MemberModel& model, double type, const std::string& typeField)
{
    GivenApex apex;
    std::string words = "a curved beam";
    for (const ApexKindCode& known : kApexKindCodes)
        if (type == known.code) {
            apex.geometry.kind = known.kind;
            words = known.words;
        }
    apex.kind = Format("%s (%s %g)", words.c_str(), typeField.c_str(), type);
    const GivenValue width = SectionWidth(model);
    apex.geometry.b = width.value;
    apex.width = width.text;
    apex.geometry.span = model.definition.memberLength;
    apex.span = Format("definition.memberLength = %g m", model.definition.memberLength);
    return apex;
}

}  // namespace

std::optional<GivenApex> DefinitionApex(const host::MemberModel& model)
{
    const host::DefinitionValues& d = model.definition;
    const std::optional<double> type = KeyValue(d, "CurveType", true);
    const double hap = KeyAboveZero(d, "CurveHap");
    if (!type || *type == 0.0 || !(hap > 0.0)) return std::nullopt;
    GivenApex apex = Apex(model, *type, "definition.parameters.CurveType");
    if (!(apex.geometry.b > 0.0)) return std::nullopt;
    apex.geometry.hap = hap;
    apex.hap = Format("definition.parameters.CurveHap = %g m", hap);
    apex.geometry.alpha = KeyAboveZero(d, "CurveAngle");
    apex.angle = Format("definition.parameters.CurveAngle = %g rad", apex.geometry.alpha);
    apex.geometry.rin = KeyAboveZero(d, "CurveRayon");
    apex.radius = Format("definition.parameters.CurveRayon = %g m", apex.geometry.rin);
    return apex;
}

std::optional<GivenApex> DetailedApex(const host::MemberModel& model, const host::DetailedPartValues& part)
{
    const host::DetailedFieldValues* hap = OneValueField(part, "hap");
    if (!hap || !(hap->values[0] > 0.0)) return std::nullopt;
    const std::string at = "detailedChecks." + part.name + ".";
    const host::DetailedFieldValues* type = OneValueField(part, "type");
    GivenApex apex = Apex(model, type ? type->values[0] : 1.0, at + (type ? "type" : "type left out:"));
    if (!(apex.geometry.b > 0.0)) return std::nullopt;
    apex.geometry.hap = hap->values[0];
    apex.hap = Format("%shap = %g m", at.c_str(), apex.geometry.hap);
    const auto above = [&](const char* name) {
        const host::DetailedFieldValues* field = OneValueField(part, name);
        return field && field->values[0] > 0.0 ? field->values[0] : 0.0;
    };
    const double degrees = above("alpha");
    apex.geometry.alpha = degrees * std::numbers::pi / 180.0;
    apex.angle = Format("%salpha = %g°", at.c_str(), degrees);
    apex.geometry.rin = above("rin");
    apex.radius = Format("%srin = %g m", at.c_str(), apex.geometry.rin);
    return apex;
}

std::string ApexValuesText(const GivenApex& apex, const ApexVolume& least)
{
    std::vector<const std::string*> read = {&apex.width, &apex.hap};
    if (least.readsAngle) read.push_back(&apex.angle);
    if (least.readsRadius) read.push_back(&apex.radius);
    if (least.readsSpan) read.push_back(&apex.span);
    std::string text;
    for (std::size_t i = 0; i < read.size(); ++i)
        text += (i == 0 ? "" : i + 1 == read.size() ? " and " : ", ") + *read[i];
    return text;
}

}  // namespace codecheck::relation_rows
