// Texts of the SNiP result items that depend on the check: clauses by force case and axial force,
// formulas by the governing point, the shear factor, the reduced area and the buckling axes, and
// the verdicts that are more than a ratio against 1.0.
#include <string>
#include <string_view>

#include "common/codefw/not_checkable.h"
#include "common/codefw/results/result_item.h"
#include "modules/steelru/results/snip_fields.h"
#include "modules/steelru/results/snip_items_rules.h"
#include "modules/steelru/results/snip_results.h"

namespace steelru::items {

namespace {

// Language strings.
constexpr int kTextLowerFlange = 21251;
constexpr int kTextUpperFlange = 21252;
constexpr int kTextLoadLower = 21102;
constexpr int kTextLoadUpper = 21103;
constexpr int kTextWebLabel = 21262;
constexpr int kTextFlangeLabel = 21297;
constexpr int kTextSlendernessBoth = 21256;
constexpr int kTextTableEqualFlanges = 21213;
constexpr int kTextTableUnequalFlanges = 21230;
constexpr int kTextTablePlasticFactors = 21223;

// Plastic factor rows: c1 with plastic bending, c otherwise.
struct TextPlasticRow {
    int symbolC1;
    int descriptionC1;
    int symbolC;
    int descriptionC;
};
constexpr TextPlasticRow kTextPlasticY{21237, 21238, 21073, 21074};
constexpr TextPlasticRow kTextPlasticZ{21239, 21240, 21075, 21076};

const CODE_Result& TextRecord(TAB_Record& results) { return SnipRecord(results); }
bool TextPlasticY(TAB_Record& results) { return snip::UfsMypl(TextRecord(results)) > 0.0; }
bool TextPlasticZ(TAB_Record& results) { return snip::UfsMzpl(TextRecord(results)) > 0.0; }

std::string TextOf(TAB_Record& results, bool first, int whenFirst, int otherwise)
{
    return results.LoadText(first ? whenFirst : otherwise);
}

// The plastic interaction formula: its axial term raised to the exponent n, then the bending
// terms; n is shown as a number without unit (nothing for an n that is no finite number).
std::string TextPlasticInteraction(TAB_Record& results, std::string_view bending)
{
    std::string text = "(N/An*Ry*gc1/gn)^";
    text += codefw::ValueText(results, 0, snip::PlasticExponent(TextRecord(results)));
    text += bending;
    return text;
}

// The stability formulas over the area the checks divided by: Ared when it was reduced, else A.
struct TextAreaFormula {
    const char* reduced;
    const char* gross;
};
constexpr TextAreaFormula kTextAxialBuckling{"(N/(min(Fiy,Fiz)*Ared)) / (Ry*gc2/gn)",
                                             "(N/(min(Fiy,Fiz)*A)) / (Ry*gc2/gn)"};
constexpr TextAreaFormula kTextEccentricY{"(N/(Fiey*Ared)) / (Ry*gc2/gn)", "(N/(Fiey*A)) / (Ry*gc2/gn)"};
constexpr TextAreaFormula kTextEccentricZ{"(N/(Fiez*Ared)) / (Ry*gc2/gn)", "(N/(Fiez*A)) / (Ry*gc2/gn)"};
constexpr TextAreaFormula kTextOutOfPlaneYz{"(N/(Fiz*Ared)) / (Ry*gc2/gn)", "(N/(Fiz*A)) / (Ry*gc2/gn)"};
constexpr TextAreaFormula kTextOutOfPlaneZy{"(N/(Fiy*Ared)) / (Ry*gc2/gn)", "(N/(Fiy*A)) / (Ry*gc2/gn)"};
constexpr TextAreaFormula kTextBiaxial{"(N/(Fieyz*Ared)) / (Ry*gc2/gn)", "(N/(Fieyz*A)) / (Ry*gc2/gn)"};

std::string TextWithArea(TAB_Record& results, const TextAreaFormula& formula)
{
    return WorkedWithReducedArea(results) ? formula.reduced : formula.gross;
}

// The plastic shear formulas: without the factor alfa when it is 1.0 or more (no reduction).
struct TextShearFormula {
    const char* plain;
    const char* reduced;
};
constexpr TextShearFormula kTextShearY{"Ty,max / (Rs*gc1/gn)", "(alfa*Ty,max) / (Rs*gc1/gn)"};
constexpr TextShearFormula kTextShearZ{"Tz,max / (Rs*gc1/gn)", "(alfa*Tz,max) / (Rs*gc1/gn)"};

std::string TextShearPlastic(TAB_Record& results, const TextShearFormula& formula)
{
    return SnipMembDef(results).ShearAlfa >= 1.0 ? formula.plain : formula.reduced;
}

}  // namespace

std::string LoadLevelValue(TAB_Record& results)
{
    return TextOf(results, SnipMembDef(results).LoadLevel != 0, kTextUpperFlange, kTextLowerFlange);
}

std::string LoadLevelDescription(TAB_Record& results)
{
    return TextOf(results, SnipMembDef(results).LoadLevel != 0, kTextLoadUpper, kTextLoadLower);
}

std::string PlasticSymbolY(TAB_Record& r) { return TextOf(r, TextPlasticY(r), kTextPlasticY.symbolC1, kTextPlasticY.symbolC); }
std::string PlasticDescriptionY(TAB_Record& r)
{
    return TextOf(r, TextPlasticY(r), kTextPlasticY.descriptionC1, kTextPlasticY.descriptionC);
}
std::string PlasticReferenceY(TAB_Record& r)
{
    return TextPlasticY(r) ? std::string("[5.18]") : r.LoadText(kTextTablePlasticFactors);
}
std::string PlasticSymbolZ(TAB_Record& r) { return TextOf(r, TextPlasticZ(r), kTextPlasticZ.symbolC1, kTextPlasticZ.symbolC); }
std::string PlasticDescriptionZ(TAB_Record& r)
{
    return TextOf(r, TextPlasticZ(r), kTextPlasticZ.descriptionC1, kTextPlasticZ.descriptionC);
}
std::string PlasticReferenceZ(TAB_Record& r)
{
    return TextPlasticZ(r) ? std::string("[5.18]") : r.LoadText(kTextTablePlasticFactors);
}

std::string WebClause(TAB_Record& results)
{
    return snip::ForceCase(TextRecord(results)) == 1 ? "[7.3]" : "[7.14-7.18]";
}

std::string LateralBucklingTable(TAB_Record& results)
{
    return TextOf(results, UnequalFlanges(results), kTextTableUnequalFlanges, kTextTableEqualFlanges);
}

std::string SlendernessClause(TAB_Record& results) { return Compression(results) ? "[6.15]" : "[6.16]"; }

std::string LocalStabilityFormula(TAB_Record& results)
{
    return results.LoadText(kTextWebLabel) + ": (hef/t)/Lam,uw;    " + results.LoadText(kTextFlangeLabel) +
           ": (bef/tf)/Lam,uf";
}

// Below 1.0 passes; a flange over its limit (but for the families the checks let through), a web
// far over it in bending or a web of a singly symmetric I over it reaches the limit; any other
// web over it is accepted with a reduced section.
std::string LocalStabilityVerdict(TAB_Record& results)
{
    const CODE_Result& r = TextRecord(results);
    const double web = snip::LocStabWeb(r);
    const double flange = snip::LocStabFlange(r);
    const SHORT family = r.SectionFamily;
    if (LocalStabilityRatio(results) < 1.0) return results.LoadText(kTextPasses);
    if (flange > 1.0 && family != 11 && family != 14 && family != 15) return results.LoadText(kTextLimitReached);
    const bool webBending = web > 6.0 && snip::ForceCase(r) == 1;
    const bool webUnequal = web > 1.0 && (family == 6 || family == 7 || family == 20);
    if (webBending || webUnequal) return results.LoadText(kTextLimitReached);
    if (web > 1.0) return results.LoadText(kTextLimitExceeded);
    return {};
}

std::string MisesFormula(TAB_Record& results)
{
    return snip::MisesUsesTauY(TextRecord(results)) ? "sqrt(Sig^2 + 3.0*Ty,max^2)/(1.15*Ry*gc1/gn)"
                                                    : "sqrt(Sig^2 + 3.0*Tz,max^2)/(1.15*Ry*gc1/gn)";
}

std::string PlasticNMyFormula(TAB_Record& results)
{
    return TextPlasticInteraction(results, " + My/(cy*Wyn,min*Ry*gc1/gn)");
}

std::string PlasticNMzFormula(TAB_Record& results)
{
    return TextPlasticInteraction(results, " + Mz/(cz*Wzn,min*Ry*gc1/gn)");
}

std::string PlasticNMyMzFormula(TAB_Record& results)
{
    return TextPlasticInteraction(results, " + My/(cy*Wyn,min*Ry*gc1/gn) + Mz/(cz*Wzn,min*Ry*gc1/gn)");
}

std::string ShearYplFormula(TAB_Record& results) { return TextShearPlastic(results, kTextShearY); }
std::string ShearZplFormula(TAB_Record& results) { return TextShearPlastic(results, kTextShearZ); }

std::string SlendernessFormula(TAB_Record& results)
{
    const CODE_Result& r = TextRecord(results);
    if (!Compression(results) || (r.BucklingOnY == 1 && r.BucklingOnZ == 1))
        return results.LoadText(kTextSlendernessBoth);
    return r.BucklingOnY == 1 ? "Lamy/Lamy,max" : "Lamz/Lamz,max";
}

// A slenderness at or over its limit, no finite ratio or no limit reaches the limit, as the
// check's status says.
std::string SlendernessVerdict(TAB_Record& results)
{
    const SlendernessSelection s = SelectSlenderness(results);
    return results.LoadText(s.ratio < 1.0 && !s.limitMissing ? kTextPasses : kTextLimitReached);
}

std::string AxialBucklingFormula(TAB_Record& results) { return TextWithArea(results, kTextAxialBuckling); }
std::string EccentricYFormula(TAB_Record& results) { return TextWithArea(results, kTextEccentricY); }
std::string EccentricZFormula(TAB_Record& results) { return TextWithArea(results, kTextEccentricZ); }
std::string OutOfPlaneYzFormula(TAB_Record& results) { return TextWithArea(results, kTextOutOfPlaneYz); }
std::string OutOfPlaneZyFormula(TAB_Record& results) { return TextWithArea(results, kTextOutOfPlaneZy); }
std::string BiaxialFormula(TAB_Record& results) { return TextWithArea(results, kTextBiaxial); }

// By the status: a failed limit check, a ratio over the allowed one, a pass; a point that could
// not be checked says so and why.
std::string FinalVerdict(TAB_Record& results)
{
    const CODE_Result& r = TextRecord(results);
    switch (r.Status) {
    case kStatusLimitFailed: return results.LoadText(kTextLimitReached);
    case kStatusFailed: return results.LoadText(kTextFails);
    case kStatusPassed: return results.LoadText(kTextPasses);
    case kStatusNotCheckable: return results.NotCheckableText(r.NotCheckableReason());
    default: return {};
    }
}

}  // namespace steelru::items
