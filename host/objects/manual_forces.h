// The host's forces of a manual verification: the six section forces and, for each of the two
// directions, a triple and a quintuple of values. It stores what it is given and answers what
// it is asked; all values start at 0.
//
// A direction outside 1..2 answers E_INVALIDARG, a null out pointer E_POINTER; the reserved
// slot E_NOTIMPL.
#pragma once

#include <array>

#include "host/objects/call_log.h"
#include "hostapi/host_manual_forces.h"
#include "platform/com/comobject.h"

namespace host {

class ManualForces : public platform::ComClass<HostManualForces> {
public:
    using Interface = HostManualForces;
    enum Slot : int {
        SlotReserved7 = 7,
        SlotPutSectionForces,
        SlotGetSectionForces,
        SlotPutDirectionTriple,
        SlotGetDirectionTriple,
        SlotPutDirectionQuintuple,
        SlotGetDirectionQuintuple,
    };

    static constexpr int kDirectionCount = 2;

    struct Values {
        std::array<double, 6> section{};  // N, Vy, Vz, Mx, My, Mz
        std::array<std::array<double, 3>, kDirectionCount> triples{};
        std::array<std::array<double, 5>, kDirectionCount> quintuples{};

        bool operator==(const Values&) const = default;
    };

    CallLog& Log() { return log_; }
    // The host's values; not calls of the module, so not logged.
    Values& Data() { return values_; }

    HRESULT Reserved7() override;
    HRESULT PutSectionForces(double n, double vy, double vz, double mx, double my, double mz) override;
    HRESULT GetSectionForces(double* n, double* vy, double* vz, double* mx, double* my, double* mz) override;
    HRESULT PutDirectionTriple(LONG direction, double first, double second, double third) override;
    HRESULT GetDirectionTriple(LONG direction, double* first, double* second, double* third) override;
    HRESULT PutDirectionQuintuple(LONG direction, double first, double second, double third, double fourth,
                                  double fifth) override;
    HRESULT GetDirectionQuintuple(LONG direction, double* first, double* second, double* third, double* fourth,
                                  double* fifth) override;

private:
    Values values_;
    CallLog log_;
};

}  // namespace host
