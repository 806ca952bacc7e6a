// Framework A's access to the host's data of one member: the member definition with the member
// length, and the host's forces, section and member (material) data, asked by the module's
// value tables. Each query is one host call; a failed call sets the error flag and counts as 0
// (a value as its table says). A query whose host object is not bound gives 0 and leaves the
// flag alone.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "common/codefw/int_com_err.h"
#include "common/codefw/int_data_section_cache.h"
#include "common/codefw/int_value_table.h"
#include "common/codefw/definition_record.h"
#include "hostapi/host_forces_data.h"
#include "hostapi/host_member_data.h"
#include "hostapi/host_section_data.h"
#include "platform/com/comptr.h"

namespace codefw {

class INT_Data : public INT_ComErr {
public:
    // The tables outlive this object; createRecord makes the module's definition record (none:
    // no record is held, and nothing of a definition is read).
    INT_Data(const HostValueTables& tables, CreateDefinitionRecordFn createRecord);
    INT_Data(const INT_Data&) = delete;
    INT_Data& operator=(const INT_Data&) = delete;
    ~INT_Data() { ReleaseHostData(); }

    // Each keeps the new object with a reference of its own and lets go of the one held before.
    void SetPointData(HostForcesData* forces) { forces_ = platform::ComPtr<HostForcesData>(forces); }
    // Binding a section, even the same one again, forgets the values kept of the one before.
    void SetSection(HostSectionData* section)
    {
        section_ = platform::ComPtr<HostSectionData>(section);
        constantSection_.Drop();
    }
    void SetMaterial(HostMemberData* member) { member_ = platform::ComPtr<HostMemberData>(member); }
    // Lets go of the forces, member and section data, and clears the error flag.
    void ReleaseHostData();

    // Borrowed: no reference is added.
    HostForcesData* GetPointData() const { return forces_.Get(); }
    HostSectionData* GetSection() const { return section_.Get(); }
    HostMemberData* GetMaterial() const { return member_.Get(); }

    // The held definition record; null when the module has none.
    DefinitionRecord* Definition() { return record_.get(); }
    const DefinitionRecord* Definition() const { return record_.get(); }
    // The parts of the held record (all null without one).
    const RecordParts& DefinitionParts() const { return *parts_; }
    // Holds the record in `other` from now on and hands back the one held before, storage and
    // all: a whole record read afresh replaces the held one without a field copied.
    void SwapDefinition(std::unique_ptr<DefinitionRecord>& other);
    double GetMemberLength() const { return memberLength_; }
    void SetMemberLength(double length) { memberLength_ = length; }

    // Point items 3 (the member, for adjoining members) and 9 (the host item of warnings).
    int GetMemberNumber();
    int GetPointInt9();

    // The value of the module's value table; an id outside it gives 0.0 without a call.
    double GetValue(unsigned id);
    // True for an id of the table that asks the host's segment of the point.
    bool IsSegmentValue(unsigned id) const { return id < tables_->values.size() && tables_->values[id].IsSegment(); }
    double GetValue2() { return GetValue(2); }

    SHORT GetSectionShape();
    int GetSectionKind();
    // Module property id; flag1 and flag2 choose the host's view of a variable section.
    double GetSectionValue(int id, int flag1, int flag2);
    // The same for the checks of a point: a constant section's values are asked once while it
    // stays bound (the kind once, each property at its first use); a variable section is asked
    // as GetSectionValue asks it. A failed section call forgets what was kept, and nothing is kept
    // while the error flag is set.
    double GetSectionValueCached(int id, int flag1, int flag2)
    {
        // A value is kept only while its section stays bound and constant; nothing kept is used
        // while a call of this point has failed.
        if (!GetError())
            if (const double* kept = constantSection_.Find(id)) return *kept;
        return AskSectionValue(id, flag1, flag2);
    }
    // ConstantSectionValues::Version while no call of this point has failed, else 0.
    std::uint64_t SectionVersion() const { return GetError() ? 0 : constantSection_.Version(); }
    // A property about axis 0 (y) or 1 (z), as the host's views 6 and 7 give it; never kept. Another
    // axis sets the error flag and gives 0.
    double GetSectionAxisValue(int id, int axis);
    std::string GetMaterialName();
    double GetMaterialValue(int item);

    // Length (m) of the stretch between stiffeners that holds the current point.
    double GetSegmentLength();

    // Why the point's data could not be read (a reason of not_checkable.h): 0 while no call has
    // failed since the flag was cleared.
    LONG FailedReadReason() const;

    // Internal points of list n (1..4) of the record; 0 for an empty list or another n.
    SHORT GetPointListCount(int n) const;
    // 0 for every list: no check asks it.
    SHORT IsPointListValid(int n) const;

protected:
    // Binds the other's host objects and copies its record and member length.
    void CopyHostData(const INT_Data& other);

private:
    int GetPointInt(LONG item, int errorId);
    HRESULT Query(const ValueQuery& query, double& value);
    // Section kind (operation 11) and property (operation 14); a failure sets the error flag.
    bool ReadSectionKind(LONG& kind);
    bool ReadSectionProperty(LONG mode, LONG code, int id, double& value);
    // GetSectionValueCached for a value not kept: asks the host, and keeps a constant section's.
    [[gnu::noinline]] double AskSectionValue(int id, int flag1, int flag2);
    double SubjectLength(LONG subject) const;
    double SubjectFactor(LONG subject) const;
    bool IsRelativeWithoutMember(LONG subject) const;
    // Relative place of the current point; none when the host could not say.
    std::optional<double> PointPlace();
    // The host's position of the point, else its place among equally spaced points; a failed
    // call is the result.
    static HRESULT ReadPointPlace(HostForcesData& forces, double& place);

    const HostValueTables* tables_;
    std::unique_ptr<DefinitionRecord> record_;
    const RecordParts* parts_;  // record_'s own, or none; taken again whenever the held record changes
    double memberLength_ = 0.0;
    platform::ComPtr<HostForcesData> forces_;
    platform::ComPtr<HostSectionData> section_;
    ConstantSectionValues constantSection_;
    platform::ComPtr<HostMemberData> member_;
};

}  // namespace codefw
