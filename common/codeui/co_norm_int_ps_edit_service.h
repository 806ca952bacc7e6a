// The module's internal-points edit service: what the host's points editor shows for each of
// the four point lists (the interval pictures and their coefficient pairs, of the kinds the
// module's points-edit profile names about y and z and for the flanges), the editing mode of
// each list and the member it edits. The editor takes over the bitmaps it asks for; the service
// deletes the others when it goes.
#pragma once

#include <array>

#include "common/codeui/co_norm_int_ps_edit_service_list.h"
#include "hostapi/iqdsn_int_ps_edit_service.h"
#include "platform/com/comobject.h"

namespace codeui {

class CoNormIntPsEditService : public platform::ComClass<IQDsnIntPsEditService> {
public:
    static constexpr int kListCount = 4;
    static constexpr LONG kInitialMode = 1;

    // Loads the pictures of the four lists, in list order.
    HRESULT FinalConstruct();

    HRESULT PutMode(LONG which, LONG mode) override;
    HRESULT GetMode(LONG which, LONG* mode) override;
    HRESULT GetIntervalCount(LONG which, LONG* count) override;
    HRESULT GetInterval(LONG which, LONG index, HBITMAP* first, HBITMAP* second, LONG* width,
                        LONG* height) override;
    HRESULT GetIntervalData(LONG which, LONG index, double* first, double* second) override;
    HRESULT PutOwner(LONG member) override;
    HRESULT GetOwner(LONG* member) override;

private:
    // Index 0..3 of list which (1..4), or -1.
    static int ListIndex(LONG which);

    LONG owner_ = 0;
    std::array<LONG, kListCount> modes_{kInitialMode, kInitialMode, kInitialMode, kInitialMode};
    SIZE pictureSize_;
    std::array<IntPsEditList, kListCount> lists_;
};

}  // namespace codeui
