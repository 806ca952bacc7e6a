#include "common/codefw/adjoin_model_reader.h"

#include <cmath>
#include <utility>
#include <vector>

#include "hostapi/host_adjoin_chain.h"
#include "hostapi/host_adjoin_model.h"
#include "platform/com/comptr.h"

namespace codefw {
namespace {

// Host axis codes of the plane of the first and second buckling axis.
constexpr LONG kHostAxisY = 1;
constexpr LONG kHostAxisZ = 2;

// Host slot numbers of the restraints of a support.
constexpr LONG kSupportDirectionX = 1;
constexpr LONG kSupportDirectionY = 2;
constexpr LONG kSupportRotation = 3;

// The long a call just gave into an int field (value is read after the call, not before), so
// that partial reads stay in the record.
bool ReadLong(HRESULT hr, const LONG& value, int& field)
{
    if (FAILED(hr)) return false;
    field = value;
    return true;
}

// The member's stiffness about the buckling axis: the principal second moment when the
// section's axes lie along the plane's axes, else their mix by the angle between them.
double AxisStiffness(int axis, bool aligned, double angle, const AdjoinMemberSection& member)
{
    if (aligned) return axis == 0 ? member.i21 : member.i22;
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    return member.i21 * c * c + member.i22 * s * s;
}

bool ReadElement(HostAdjoinChain* chain, LONG index, AdjoinElement& e)
{
    LONG v = 0;
    return SUCCEEDED(chain->SelectElement(index)) &&
           ReadLong(chain->GetChainEnd(&v), v, e.chainEnd) &&
           ReadLong(chain->GetAuxCode(&v), v, e.auxCode) &&
           SUCCEEDED(chain->GetModulus(&e.modulus)) && SUCCEEDED(chain->GetX(&e.x)) &&
           SUCCEEDED(chain->GetY(&e.y)) && SUCCEEDED(chain->GetInertia(&e.inertia)) &&
           ReadLong(chain->GetStartRelease(&v), v, e.startRelease) &&
           ReadLong(chain->GetEndRelease(&v), v, e.endRelease) &&
           ReadLong(chain->GetEndFixity(&v), v, e.endFixity) &&
           ReadLong(chain->GetSupport(kSupportDirectionX, &v), v, e.supportX) &&
           ReadLong(chain->GetSupport(kSupportDirectionY, &v), v, e.supportY) &&
           ReadLong(chain->GetSupport(kSupportRotation, &v), v, e.supportRotation);
}

// The adjoining members of one node: count, then each chain, appended when read whole.
template <class GetCount, class GetChain>
bool ReadMembers(GetCount getCount, GetChain getChain, std::vector<AdjoinChain>& members)
{
    LONG count = 0;
    if (FAILED(getCount(&count))) return false;
    for (LONG i = 1; i <= count; ++i) {
        platform::ComPtr<HostAdjoinChain> chain;
        if (FAILED(getChain(i, chain.Out())) || !chain) return false;
        AdjoinChain elements;
        if (!ReadAdjoinElements(chain.Get(), elements)) return false;
        members.push_back(std::move(elements));
    }
    return true;
}

}  // namespace

int ReadAdjoinElements(HostAdjoinChain* chain, AdjoinChain& elements)
{
    elements.clear();
    if (!chain) return 0;
    LONG count = 0;
    if (FAILED(chain->GetElementCount(&count))) return 0;
    // A negative count reads as none; elements are appended as they arrive, never reserved.
    for (LONG k = 1; k <= count; ++k) {
        AdjoinElement e;
        if (!ReadElement(chain, k, e)) return 0;
        elements.push_back(e);
    }
    return 1;
}

int ReadAdjoinData(int axis, const AdjoinMemberSection& member, HostAdjoinModel* model,
                   AdjoinData& data, bool readSpans)
{
    data.Clear();
    if (!model) return 0;
    if (FAILED(model->SelectMember(axis == 1 ? kHostAxisZ : kHostAxisY, member.memberNumber)))
        return 0;

    LONG aligned = 0;
    double angle = 0.0;
    LONG v = 0;
    const bool ends =
        SUCCEEDED(model->GetAligned(&aligned)) && SUCCEEDED(model->GetStartX(&data.startX)) &&
        SUCCEEDED(model->GetStartY(&data.startY)) && SUCCEEDED(model->GetEndX(&data.endX)) &&
        SUCCEEDED(model->GetEndY(&data.endY)) && SUCCEEDED(model->GetAngle(&angle)) &&
        ReadLong(model->GetStartRelease(&v), v, data.startRelease) &&
        ReadLong(model->GetEndRelease(&v), v, data.endRelease) &&
        ReadLong(model->GetStartSupport(&v), v, data.startSupport) &&
        ReadLong(model->GetEndSupport(&v), v, data.endSupport);
    if (!ends) return 0;
    if (readSpans && !ReadLong(model->GetSpanCount(&v), v, data.spans)) return 0;
    data.stiffness = AxisStiffness(axis, aligned != 0, angle, member);

    const bool start = ReadMembers(
        [model](LONG* n) { return model->GetStartMemberCount(n); },
        [model](LONG i, HostAdjoinChain** c) { return model->GetStartMember(i, c); },
        data.startMembers);
    if (!start) return 0;
    const bool end = ReadMembers(
        [model](LONG* n) { return model->GetEndMemberCount(n); },
        [model](LONG i, HostAdjoinChain** c) { return model->GetEndMember(i, c); },
        data.endMembers);
    return end ? 1 : 0;
}

}  // namespace codefw
