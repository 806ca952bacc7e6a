/*
 * Divides each second moment by its two fibre distances, then picks one modulus per axis by the
 * sign of the moment.
 */
#include "modules/steelru/calc/section_moduli.h"

#include "modules/steelru/formulas/numeric.h"

namespace steelru {
namespace {

double SectionModuliQuotient(double secondMoment, double fibre)
{
    return formulas::IsDivisor(fibre) ? secondMoment / fibre : 0.0;
}

}  // namespace

void SectionModuli(const PointForces& f, const SectionValues& s, CODE_Result& r)
{
    r.ModulusY1 = SectionModuliQuotient(s[kSecIy], s[kSecFibreY1]);
    r.ModulusY2 = SectionModuliQuotient(s[kSecIy], s[kSecFibreY2]);
    r.ModulusZ1 = SectionModuliQuotient(s[kSecIz], s[kSecFibreZ1]);
    r.ModulusZ2 = SectionModuliQuotient(s[kSecIz], s[kSecFibreZ2]);
    // The axes have opposite signs: positive my takes fibre 1, positive mz fibre 2.
    r.ModulusY = f.my > formulas::kAbsent ? r.ModulusY1 : r.ModulusY2;
    r.ModulusZ = f.mz >= -formulas::kAbsent ? r.ModulusZ2 : r.ModulusZ1;
}

}  // namespace steelru
