// Section and material queries of INT_Data.
#include "common/codefw/int_data.h"

#include "common/codefw/int_host_codes.h"
#include "platform/com/bstr.h"

namespace codefw {

namespace {
constexpr int kErrIdShape = 1;
constexpr int kErrIdKind = 0;
constexpr int kErrIdMaterialName = 0;
}  // namespace

SHORT INT_Data::GetSectionShape()
{
    if (!section_) return 0;
    LONG index = 0;
    if (FAILED(section_->GetShapeIndex(&index))) {
        SetError(kErrSection, kErrIdShape);
        return 0;
    }
    return ShapeCodeOfHostIndex(index);
}

int INT_Data::GetSectionKind()
{
    LONG kind = 0;
    if (!section_ || FAILED(section_->GetSectionKind(&kind))) return 0;
    return kind;
}

double INT_Data::GetSectionValue(int id, int flag1, int flag2)
{
    const LONG code = HostPropertyCode(id);
    if (!section_ || code == 0) return 0.0;
    LONG kind = 0;
    if (FAILED(section_->GetSectionKind(&kind))) {
        SetError(kErrSection, kErrIdKind);
        return 0.0;
    }
    // A constant section has one view; a variable one is asked for its end or its point.
    const LONG mode = kind == 0 ? 1 : (flag2 == 0 ? 2 : 4) + (flag1 != 0 ? 1 : 0);
    double value = 0.0;
    if (FAILED(section_->GetProperty(mode, code, &value))) {
        SetError(kErrSection, id);
        return 0.0;
    }
    return value;
}

std::string INT_Data::GetMaterialName()
{
    if (!member_) return {};
    platform::BStr name;
    if (FAILED(member_->GetMaterialName(name.Out()))) {
        SetError(kErrMember, kErrIdMaterialName);
        return {};
    }
    return name.ToUtf8();
}

double INT_Data::GetMaterialValue(int item)
{
    const std::optional<MaterialQuery> query = MaterialQueryOf(item);
    if (!member_ || !query) return 0.0;
    double value = 0.0;
    HRESULT hr = S_OK;
    if (query->integer) {
        LONG number = 0;
        hr = member_->GetMaterialInt(query->code, &number);
        value = number;
    } else {
        hr = member_->GetMaterialReal(query->code, &value);
    }
    if (FAILED(hr)) {
        SetError(kErrMember, item);
        return 0.0;
    }
    return value;
}

}  // namespace codefw
