/*
 * Answers the host's points editor from four interval lists, numbered from 1 at the interface and
 * from 0 inside. FinalConstruct loads the lists, and the calls that name a list pass its number
 * through ListIndex, giving E_FAIL outside 1..4. GetInterval hands bitmaps over to the caller,
 * while modes, coefficients and the owner are plain values.
 */
#include "common/codeui/co_norm_int_ps_edit_service.h"

#include <cstddef>
#include <tuple>

#include "common/codefw/code_module.h"
#include "common/modulecore/com_guard.h"
#include "common/modulecore/out_value.h"

namespace codeui {
namespace {

// Lists 1 and 2 (about y and z) show the module's axis layouts, 3 and 4 those of the flanges;
// kind -1 (no list) for a module without them.
int ListPictureKind(int list)
{
    // The parameter is the zero-based index: 0 and 1 take the axis kind, 2 and 3 the flange kind.
    const codefw::PointsEditProfile* profile = codefw::ThisModuleDefinition().dialogProfiles.pointsEdit;
    if (!profile) return -1;
    return list < 2 ? profile->axisKind : profile->flangeKind;
}

}  // namespace

int CoNormIntPsEditService::ListIndex(LONG which)
{
    return which >= 1 && which <= kListCount ? static_cast<int>(which - 1) : -1;
}

HRESULT CoNormIntPsEditService::FinalConstruct()
{
    // Loading allocates and may throw, as when TakeOver passes on a failed reserve, so it runs
    // inside Guarded.
    return modulecore::Guarded([&] {
        for (int i = 0; i < kListCount; ++i) pictureSize_ = lists_[static_cast<std::size_t>(i)].Load(ListPictureKind(i));
        return S_OK;
    });
}

HRESULT CoNormIntPsEditService::PutMode(LONG which, LONG mode)
{
    const int i = ListIndex(which);
    if (i < 0) return E_FAIL;
    modes_[static_cast<std::size_t>(i)] = mode;
    return S_OK;
}

HRESULT CoNormIntPsEditService::GetMode(LONG which, LONG* mode)
{
    const int i = ListIndex(which);
    if (i < 0) return E_FAIL;
    return modulecore::Give(mode, modes_[static_cast<std::size_t>(i)]);
}

HRESULT CoNormIntPsEditService::GetIntervalCount(LONG which, LONG* count)
{
    const int i = ListIndex(which);
    if (i < 0) return E_FAIL;
    return modulecore::Give(count, lists_[static_cast<std::size_t>(i)].IntervalCount());
}

HRESULT CoNormIntPsEditService::GetInterval(LONG which, LONG index, HBITMAP* first, HBITMAP* second, LONG* width,
                                            LONG* height)
{
    const int i = ListIndex(which);
    if (i < 0) return E_FAIL;
    // All checks come before HandOver: it gives up ownership, so a failure after it would leave
    // the bitmaps with nobody to delete them. HandOver itself does not check the index.
    if (!first || !second) return E_POINTER;
    IntPsEditList& list = lists_[static_cast<std::size_t>(i)];
    if (!list.HasInterval(index)) return E_FAIL;
    const auto [normal, selected] = list.HandOver(index);
    *first = normal;
    *second = selected;
    // The size is optional: a null width or height is skipped, unlike the two bitmap pointers.
    if (width) *width = pictureSize_.cx;
    if (height) *height = pictureSize_.cy;
    return S_OK;
}

HRESULT CoNormIntPsEditService::GetIntervalData(LONG which, LONG index, double* first, double* second)
{
    const int i = ListIndex(which);
    if (i < 0) return E_FAIL;
    if (!first || !second) return E_POINTER;
    const IntPsEditList& list = lists_[static_cast<std::size_t>(i)];
    if (!list.HasInterval(index)) return E_FAIL;
    std::tie(*first, *second) = list.Coefficients(index);
    return S_OK;
}

HRESULT CoNormIntPsEditService::PutOwner(LONG member)
{
    owner_ = member;
    return S_OK;
}

HRESULT CoNormIntPsEditService::GetOwner(LONG* member)
{
    return modulecore::Give(member, owner_);
}

}  // namespace codeui
