// The forces of the manual verification between the host's forces object and forceValues, by
// the positions of the host's operations.
#include <array>
#include <cstddef>

#include "common/codeui/manual_veriv_dlg.h"

namespace codeui {
namespace {

// Entries of forceValues for the section forces N, Vy, Vz, Mx, My, Mz.
constexpr std::size_t kSectionIndexes[6] = {4, 2, 3, ManualVerivDlg::kTorsionIndex, 0, 1};
// Entries for the triple and the quintuple of directions 1 and 2.
constexpr std::size_t kTripleIndexes[2][3] = {{5, 7, 12}, {6, 8, 13}};
constexpr std::size_t kQuintupleIndexes[2][5] = {{14, 15, 9, 16, 17}, {18, 19, 10, 20, 21}};

template <std::size_t N>
using Indexes = const std::size_t (&)[N];

}  // namespace

// Each call reads into a copy, kept only when the call succeeded: a host that fails a call
// leaves the values it would have given as they were.
int ManualVerivDlg::ReadForces()
{
    if (!forcesData_) return 0;
    std::array<double, kForceCount> f = forceValues_;
    const auto at = [&f](std::size_t i) { return &f[i]; };
    const auto kept = [&](HRESULT hr) {
        if (FAILED(hr)) return false;
        forceValues_ = f;
        return true;
    };
    Indexes<6> s = kSectionIndexes;
    if (!kept(forcesData_->GetSectionForces(at(s[0]), at(s[1]), at(s[2]), at(s[3]), at(s[4]), at(s[5])))) return 0;
    if (!profile_.directionValues) return 1;
    for (LONG direction = 1; direction <= 2; ++direction) {
        Indexes<3> t = kTripleIndexes[direction - 1];
        if (!kept(forcesData_->GetDirectionTriple(direction, at(t[0]), at(t[1]), at(t[2])))) return 0;
    }
    for (LONG direction = 1; direction <= 2; ++direction) {
        Indexes<5> q = kQuintupleIndexes[direction - 1];
        if (!kept(forcesData_->GetDirectionQuintuple(direction, at(q[0]), at(q[1]), at(q[2]), at(q[3]), at(q[4]))))
            return 0;
    }
    return 1;
}

int ManualVerivDlg::WriteForces()
{
    if (!forcesData_) return 0;
    const auto& f = forceValues_;
    Indexes<6> s = kSectionIndexes;
    if (FAILED(forcesData_->PutSectionForces(f[s[0]], f[s[1]], f[s[2]], f[s[3]], f[s[4]], f[s[5]]))) return 0;
    if (!profile_.directionValues) return 1;
    for (LONG direction = 1; direction <= 2; ++direction) {
        Indexes<3> t = kTripleIndexes[direction - 1];
        if (FAILED(forcesData_->PutDirectionTriple(direction, f[t[0]], f[t[1]], f[t[2]]))) return 0;
    }
    for (LONG direction = 1; direction <= 2; ++direction) {
        Indexes<5> q = kQuintupleIndexes[direction - 1];
        if (FAILED(forcesData_->PutDirectionQuintuple(direction, f[q[0]], f[q[1]], f[q[2]], f[q[3]], f[q[4]])))
            return 0;
    }
    return 1;
}

}  // namespace codeui
