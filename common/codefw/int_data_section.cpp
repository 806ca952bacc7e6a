// Section and material queries of INT_Data.
#include "common/codefw/int_data.h"

#include "common/codefw/int_host_codes.h"
#include "platform/com/bstr.h"

namespace codefw {

namespace {
constexpr int kErrIdShape = 1;
constexpr int kErrIdKind = 0;
constexpr int kErrIdMaterialName = 0;
// The host's views of a property about y and about z (modes 6 and 7).
constexpr LONG kAxisModeY = 6;

// A constant section has one view; a variable one is asked for its end or its point.
LONG SectionMode(LONG kind, int flag1, int flag2)
{
    // The result is 1 for a constant section whatever the flags, and 2 to 5 for a variable one:
    // flag1 = 1 with flag2 = 0 gives 2 + 1 = 3, both set give 4 + 1 = 5.
    return kind == 0 ? 1 : (flag2 == 0 ? 2 : 4) + (flag1 != 0 ? 1 : 0);
}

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
    // A failed call leaves the error flag alone here, unlike in ReadSectionKind, and its 0 is also
    // the kind of a constant section.
    if (!section_ || FAILED(section_->GetSectionKind(&kind))) return 0;
    return kind;
}

bool INT_Data::ReadSectionKind(LONG& kind)
{
    if (SUCCEEDED(section_->GetSectionKind(&kind))) return true;
    SetError(kErrSection, kErrIdKind);
    // Dropping also changes the version, so values read under the old version no longer match it.
    constantSection_.Drop();
    return false;
}

bool INT_Data::ReadSectionProperty(LONG mode, LONG code, int id, double& value)
{
    if (SUCCEEDED(section_->GetProperty(mode, code, &value))) return true;
    SetError(kErrSection, id);
    constantSection_.Drop();
    // A failed property counts as 0.0, whatever the call left in value.
    value = 0.0;
    return false;
}

double INT_Data::GetSectionValue(int id, int flag1, int flag2)
{
    const LONG code = tables_->sectionProperties.CodeOf(id);
    // A property that is not asked gives 0.0 before any host call, so the error flag stays as it
    // was.
    if (!section_ || !SectionPropertyMap::IsAsked(code)) return 0.0;
    LONG kind = 0;
    if (!ReadSectionKind(kind)) return 0.0;
    double value = 0.0;
    ReadSectionProperty(SectionMode(kind, flag1, flag2), code, id, value);
    return value;
}

double INT_Data::AskSectionValue(int id, int flag1, int flag2)
{
    const LONG code = tables_->sectionProperties.CodeOf(id);
    if (!section_ || !SectionPropertyMap::IsAsked(code)) return 0.0;
    // Nothing is kept while a call of this point has failed: the next point asks afresh.
    if (GetError()) return GetSectionValue(id, flag1, flag2);
    if (!constantSection_.IsConstant()) {
        LONG kind = 0;
        if (!ReadSectionKind(kind)) return 0.0;
        // The mode of a variable section depends on the flags, while the cache is keyed by id
        // alone, so this value is returned without being kept.
        if (kind != 0) {
            double value = 0.0;
            ReadSectionProperty(SectionMode(kind, flag1, flag2), code, id, value);
            return value;
        }
        // Marked before the property is read: if that read fails, its Drop takes the mark back and
        // the kind is asked again.
        constantSection_.MarkConstant();
    }
    double value = 0.0;
    // Keep ignores an id outside 1 to 39, so such a property is asked at every call.
    if (ReadSectionProperty(SectionMode(0, flag1, flag2), code, id, value)) constantSection_.Keep(id, value);
    return value;
}

double INT_Data::GetSectionAxisValue(int id, int axis)
{
    const LONG code = tables_->sectionProperties.CodeOf(id);
    if (!section_ || !SectionPropertyMap::IsAsked(code)) return 0.0;
    // Only the two axes have a view: another axis reads no value at all.
    if (axis != 0 && axis != 1) {
        SetError(kErrSection, id);
        return 0.0;
    }
    double value = 0.0;
    // Axis 0 gives mode 6 and axis 1 mode 7; the section kind is not needed.
    ReadSectionProperty(kAxisModeY + axis, code, id, value);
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
    const std::optional<MaterialQuery> query = tables_->materialItems.QueryOf(item);
    if (!member_ || !query || query->code == 0) return 0.0;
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
        // The error carries the module's item number, not the host code it was translated to.
        SetError(kErrMember, item);
        return 0.0;
    }
    return value;
}

}  // namespace codefw
