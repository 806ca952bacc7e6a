// Texts of the AIJ-ASD 05 result items that depend on the check: the axial force's sign, the
// governing side of the equivalent stress, the buckling axes and the status.
#include <string_view>

#include "common/codefw/results/not_checkable_result.h"
#include "modules/steeljp/results/aij_items_rules.h"
#include "modules/steeljp/results/result_item.h"

namespace steeljp::aij {

namespace {

// Language strings.
constexpr int kTextTension = 21567;
constexpr int kTextCompression = 21568;
constexpr int kTextFlangeRatio = 21297;
constexpr int kTextWebRatio = 21262;

// The axial term of the buckling interactions, by the axes whose buckling is checked.
std::string_view AxialTerm(TAB_Record& results)
{
    const CODE_Result& r = AijRecord(results);
    const bool y = r.buckY == 1;
    const bool z = r.buckZ == 1;
    if (y && z) return "Sig,c/MinVal(f,cy;f,cz)";
    if (y) return "Sig,c/f,cy";
    if (z) return "Sig,c/f,cz";
    return "Sig,c/f,c";
}

std::string WithAxialTerm(TAB_Record& results, std::string_view bending)
{
    std::string text(AxialTerm(results));
    text += bending;
    return text;
}

}  // namespace

std::string AxialSymbol(TAB_Record& results) { return AxialCompression(results) ? "N,c" : "N,t"; }

std::string AxialDescription(TAB_Record& results)
{
    return results.LoadText(AxialCompression(results) ? kTextCompression : kTextTension);
}

std::string FlangeCheckDescription(TAB_Record& results)
{
    return results.LoadText(kTextFlangeRatio) + "(b/tf)/(b/tf),max";
}

std::string WebCheckDescription(TAB_Record& results)
{
    return results.LoadText(kTextWebRatio) + "(d/tw)/(d/tw),max";
}

std::string EquivalentStressFormula(TAB_Record& results)
{
    return AijRecord(results).eqStressSide != 0 ? "sqrt(Sig,fl^2 + 3.0*Tau,y^2)/f,t"
                                                       : "sqrt(Sig,fl^2 + 3.0*Tau,z^2)/f,t";
}

std::string AxialBucklingFormula(TAB_Record& results)
{
    const CODE_Result& r = AijRecord(results);
    if (r.buckY == 1 && r.buckZ == 1) return "Sig,c/MinVal(f,cy;f,cz)";
    return r.buckY == 1 ? "Sig,c/f,cy" : "Sig,c/f,cz";
}

std::string BiaxialBendingFormula(TAB_Record& results)
{
    if (!(AijRecord(results).ufbMyMz > 0.0)) return {};
    return "MaxVal(c,Sig,by/f,by + c,Sig,bz/f,bz ; t,Sig,by/f,t + t,Sig,bz/f,t)";
}

std::string AxialMomentYFormula(TAB_Record& results) { return WithAxialTerm(results, " + c,Sig,by/f,by"); }
std::string AxialMomentZFormula(TAB_Record& results) { return WithAxialTerm(results, " + c,Sig,bz/f,bz"); }

std::string AxialBiaxialFormula(TAB_Record& results)
{
    return WithAxialTerm(results, " + c,Sig,by/f,by + c,Sig,bz/f,bz");
}

std::string UnityVerdict(TAB_Record& results)
{
    switch (AijRecord(results).status) {
    case kStatusPassed: return results.LoadText(verdict_text::kPassed);
    case kStatusFailed: return results.LoadText(verdict_text::kFailed);
    case kStatusSlendernessLimit: return results.LoadText(verdict_text::kSlenderFailed);
    case kStatusNotCheckable: return codefw::NotCheckableResult(results);
    default: return {};
    }
}

}  // namespace steeljp::aij
