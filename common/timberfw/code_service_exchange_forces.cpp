// The forces of a manual verification: the host's six section forces and, per direction, a
// triple and a quintuple of values, against the data's section forces and direction values.
#include <array>
#include <cstddef>

#include "common/timberfw/code_service_exchange.h"

namespace timberfw {
namespace {

using Values = std::array<double, 9>;

// The host's N, Vy, Vz, Mx, My, Mz are F6, F4, F5, F1, F2, F3 of the data.
constexpr std::size_t kSectionForce[] = {5, 3, 4, 0, 1, 2};
// Values 1 to 3 travel as the triple, 4 to 7 and 9 as the quintuple; value 8 not at all.
constexpr std::size_t kTriple[] = {0, 1, 2};
constexpr std::size_t kQuintuple[] = {3, 4, 5, 6, 8};

constexpr LONG kDirectionY = 1;
constexpr LONG kDirectionZ = 2;

bool ReadDirection(HostManualForces* forces, LONG direction, const std::size_t (&at)[3], Values& v)
{
    return SUCCEEDED(forces->GetDirectionTriple(direction, &v[at[0]], &v[at[1]], &v[at[2]]));
}

bool ReadDirection(HostManualForces* forces, LONG direction, const std::size_t (&at)[5], Values& v)
{
    return SUCCEEDED(forces->GetDirectionQuintuple(direction, &v[at[0]], &v[at[1]], &v[at[2]], &v[at[3]], &v[at[4]]));
}

bool WriteDirection(HostManualForces* forces, LONG direction, const std::size_t (&at)[3], const Values& v)
{
    return SUCCEEDED(forces->PutDirectionTriple(direction, v[at[0]], v[at[1]], v[at[2]]));
}

bool WriteDirection(HostManualForces* forces, LONG direction, const std::size_t (&at)[5], const Values& v)
{
    return SUCCEEDED(forces->PutDirectionQuintuple(direction, v[at[0]], v[at[1]], v[at[2]], v[at[3]], v[at[4]]));
}

}  // namespace

int CodeService_ReadForces(HostManualForces* forces, DSNQ_ManualDataType& data)
{
    if (!forces) return 0;
    std::array<double, 6>& f = data.SectionForces;
    const std::size_t(&s)[6] = kSectionForce;
    Values& y = data.ExtMs.EFF_ExtY::Values;
    Values& z = data.ExtMs.EFF_ExtZ::Values;
    const bool read =
        SUCCEEDED(forces->GetSectionForces(&f[s[0]], &f[s[1]], &f[s[2]], &f[s[3]], &f[s[4]], &f[s[5]])) &&
        ReadDirection(forces, kDirectionY, kTriple, y) && ReadDirection(forces, kDirectionZ, kTriple, z) &&
        ReadDirection(forces, kDirectionY, kQuintuple, y) && ReadDirection(forces, kDirectionZ, kQuintuple, z);
    return read ? 1 : 0;
}

int CodeService_WriteForces(const DSNQ_ManualDataType& data, HostManualForces* forces)
{
    if (!forces) return 0;
    const std::array<double, 6>& f = data.SectionForces;
    const std::size_t(&s)[6] = kSectionForce;
    const Values& y = data.ExtMs.EFF_ExtY::Values;
    const Values& z = data.ExtMs.EFF_ExtZ::Values;
    const bool written = SUCCEEDED(forces->PutSectionForces(f[s[0]], f[s[1]], f[s[2]], f[s[3]], f[s[4]], f[s[5]])) &&
                         WriteDirection(forces, kDirectionY, kTriple, y) &&
                         WriteDirection(forces, kDirectionZ, kTriple, z) &&
                         WriteDirection(forces, kDirectionY, kQuintuple, y) &&
                         WriteDirection(forces, kDirectionZ, kQuintuple, z);
    return written ? 1 : 0;
}

}  // namespace timberfw
