// The host's bodies of the detailed-design presentation base: what its copies answer.
#include "hostapi/fwc/det_des_presentation.h"

SHORT CALC_DetDesPresentationInterface::ProfileCODE() { return Param.Profile.ShapeCode; }
CString CALC_DetDesPresentationInterface::ProfileName() { return CString(Param.Profile.SectionName); }

PROF_ProfData* CALC_DetDesPresentationInterface::GetProfData()
{
    return ProfData ? ProfData.get() : &Param.Profile;
}
