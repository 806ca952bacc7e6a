#include "common/codefw/int_data.h"

#include "common/codefw/not_checkable.h"

namespace codefw {

namespace {
constexpr LONG kItemMemberNumber = 3;
constexpr LONG kItemHostItem = 9;
constexpr int kErrIdMemberNumber = 64;
constexpr int kErrIdHostItem = 65;
const RecordParts kNoParts{};

// The record keeps its parts; the data access points at them, so a new record costs no copy.
const RecordParts* PartsOf(DefinitionRecord* record) { return record ? &record->Parts() : &kNoParts; }

}  // namespace

INT_Data::INT_Data(const HostValueTables& tables, CreateDefinitionRecordFn createRecord)
    : tables_(&tables), record_(createRecord ? createRecord() : nullptr), parts_(PartsOf(record_.get()))
{
}

void INT_Data::SwapDefinition(std::unique_ptr<DefinitionRecord>& other)
{
    record_.swap(other);
    parts_ = PartsOf(record_.get());
}

void INT_Data::ReleaseHostData()
{
    forces_.Reset();
    member_.Reset();
    section_.Reset();
    constantSection_.Drop();
    Clear();
}

void INT_Data::CopyHostData(const INT_Data& other)
{
    SetPointData(other.forces_.Get());
    SetSection(other.section_.Get());
    SetMaterial(other.member_.Get());
    if (record_ && other.record_) record_->Assign(*other.record_);
    memberLength_ = other.memberLength_;
}

int INT_Data::GetPointInt(LONG item, int errorId)
{
    if (!forces_) return 0;
    LONG value = 0;
    if (FAILED(forces_->GetPointInfo(item, &value))) {
        SetError(kErrForces, errorId);
        return 0;
    }
    return value;
}

int INT_Data::GetMemberNumber() { return GetPointInt(kItemMemberNumber, kErrIdMemberNumber); }
int INT_Data::GetPointInt9() { return GetPointInt(kItemHostItem, kErrIdHostItem); }

double INT_Data::GetValue(unsigned id)
{
    if (!forces_ || id >= tables_->values.size()) return 0.0;
    const ValueQuery& query = tables_->values[id];
    double value = 0.0;
    if (FAILED(Query(query, value))) {
        SetError(kErrForces, static_cast<int>(id));
        return query.failureValue;
    }
    if (query.kind == ValueQuery::Kind::SegmentLength && IsRelativeWithoutMember(query.first))
        SetError(kErrRelativeLength, static_cast<int>(id));
    return value;
}

// A system length still relative (-f) when it is asked for: the member has no length to take
// f times of, so the value is no length at all.
bool INT_Data::IsRelativeWithoutMember(LONG subject) const
{
    return (subject == 1 || subject == 2) && SubjectLength(subject) < 0.0 && !HasMemberLength(memberLength_);
}

HRESULT INT_Data::Query(const ValueQuery& query, double& value)
{
    HostForcesData& forces = *forces_.Get();
    switch (query.kind) {
    case ValueQuery::Kind::Plain: return (forces.*query.plain)(&value);
    case ValueQuery::Kind::OneArg: return (forces.*query.one)(query.first, &value);
    case ValueQuery::Kind::TwoArgs: return (forces.*query.two)(query.first, query.second, &value);
    case ValueQuery::Kind::PointPlace: return ReadPointPlace(forces, value);
    case ValueQuery::Kind::PointItem: {
        LONG item = 0;
        const HRESULT hr = forces.GetPointInfo(query.first, &item);
        value = item;
        return hr;
    }
    case ValueQuery::Kind::SegmentLength:
    case ValueQuery::Kind::SegmentFactor: break;
    }
    double from = 0.0, to = 0.0, factor = 0.0;
    const HRESULT hr = forces.GetSegment(query.first, &from, &to, &factor);
    if (FAILED(hr)) return hr;
    if (query.kind == ValueQuery::Kind::SegmentLength)
        value = (to - from) * SubjectLength(query.first);
    else
        value = factor > 0.0 ? factor : SubjectFactor(query.first);
    return hr;
}

// Buckling about y and z spans the system lengths of the definition, the flanges the member.
// A record without a length or factor of the subject gives 0.0. A system length still relative
// (-f) is f times the member length; without a member length it stays -f (no length at all).
double INT_Data::SubjectLength(LONG subject) const
{
    if (subject != 1 && subject != 2) return memberLength_;
    const double* length = parts_->lengths[static_cast<std::size_t>(subject - 1)];
    if (!length) return 0.0;
    double resolved = *length;
    ResolveRelativeLength(resolved, memberLength_);
    return resolved;
}

double INT_Data::SubjectFactor(LONG subject) const
{
    const std::size_t index = subject >= 1 && subject <= 3 ? static_cast<std::size_t>(subject - 1) : 3;
    const double* factor = parts_->lengthFactors[index];
    return factor ? *factor : 0.0;
}

LONG INT_Data::FailedReadReason() const
{
    if (!GetError()) return kReasonNone;
    const bool segment = GetErrorKind() == kErrForces && IsSegmentValue(static_cast<unsigned>(GetErrorId()));
    return ReasonOfAccessError(GetErrorKind(), segment);
}

SHORT INT_Data::GetPointListCount(int n) const
{
    if (n < 1 || n > modulecore::kPointListCount || !parts_->pointLists) return 0;
    return static_cast<SHORT>(modulecore::PointCount((*parts_->pointLists)[static_cast<std::size_t>(n - 1)]));
}

SHORT INT_Data::IsPointListValid(int) const
{
    return 0;
}

}  // namespace codefw
