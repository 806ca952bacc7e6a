#include <cmath>

#include "modules/steeljp/results/aij_items_rules.h"
#include "modules/steeljp/results/result_item.h"
#include "modules/steeljp/tables/value_ids.h"

namespace steeljp::aij {

namespace {

bool Counts(double value) { return std::fabs(value) > kPresentAbove; }
const CODE_Result& Record(TAB_Record& results) { return AijRecord(results); }
bool FlagY(TAB_Record& results) { return Record(results).buckY == 1; }
bool FlagZ(TAB_Record& results) { return Record(results).buckZ == 1; }
bool Compression(TAB_Record& results) { return Record(results).sigN > 0.0; }

}  // namespace

double AxialForce(TAB_Record& results) { return results.GetValue(kValueN); }
double MomentY(TAB_Record& results) { return results.GetValue(kValueMy); }
double MomentZ(TAB_Record& results) { return results.GetValue(kValueMz); }
double ShearY(TAB_Record& results) { return results.GetValue(kValueQy); }
double ShearZ(TAB_Record& results) { return results.GetValue(kValueQz); }

bool WidthThicknessChecked(TAB_Record& results)
{
    return Record(results).webRatioMax > 0.0 || Record(results).flangeRatioMax > 0.0;
}

bool LateralBucklingChecked(TAB_Record& results)
{
    return AijMembDef(results).latBuckType != 0 && (Record(results).flags & kFlagNoLateralBuckling) == 0;
}

bool CompressionBuckled(TAB_Record& results)
{
    return Compression(results) && (FlagY(results) || FlagZ(results));
}
bool CompressionBuckledY(TAB_Record& results) { return Compression(results) && FlagY(results); }
bool CompressionBuckledZ(TAB_Record& results) { return Compression(results) && FlagZ(results); }

bool CompressionUnbuckled(TAB_Record& results)
{
    return Compression(results) && Record(results).buckY == 0 && Record(results).buckZ == 0;
}

bool AxialBuckledY(TAB_Record& results) { return HasAxialForce(results) && FlagY(results); }
bool AxialBuckledZ(TAB_Record& results) { return HasAxialForce(results) && FlagZ(results); }

bool AnyForce(TAB_Record& results)
{
    return HasAxialForce(results) || HasMomentY(results) || HasMomentZ(results) || HasShearY(results) ||
           HasShearZ(results);
}

bool HasAxialForce(TAB_Record& results) { return Counts(AxialForce(results)); }
bool AxialCompression(TAB_Record& results) { return AxialForce(results) > kPresentAbove; }
bool HasMomentY(TAB_Record& results) { return Counts(MomentY(results)); }
bool HasMomentZ(TAB_Record& results) { return Counts(MomentZ(results)); }
bool HasShearY(TAB_Record& results) { return Counts(ShearY(results)); }
bool HasShearZ(TAB_Record& results) { return Counts(ShearZ(results)); }
bool HasShear(TAB_Record& results) { return HasShearY(results) || HasShearZ(results); }

bool HasSectionCase(TAB_Record& results) { return Record(results).sectionCase != 0; }

bool HasAnyCheckCase(TAB_Record& results)
{
    return HasSectionOrShearCase(results) || Record(results).memberCase != 0;
}

bool HasSectionOrShearCase(TAB_Record& results)
{
    return Record(results).sectionCase != 0 || Record(results).shearCase != 0;
}

bool HasStabilityCheck(TAB_Record& results)
{
    return Record(results).memberCase != 0 || Record(results).slenderLimitChecked != 0;
}

bool SlendernessChecked(TAB_Record& results) { return Record(results).slenderLimitChecked != 0; }

double WebDepth(TAB_Record& results) { return Record(results).webRatio * Record(results).tw; }
double FlangeWidth(TAB_Record& results) { return Record(results).flangeRatio * Record(results).tf; }
double BuckLengthY(TAB_Record& results) { return AijMembDef(results).buckLengthY; }
double BuckLengthZ(TAB_Record& results) { return AijMembDef(results).buckLengthZ; }

}  // namespace steeljp::aij
