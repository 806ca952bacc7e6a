// What a code's checks may ask of the member being checked. The checks never call the host:
// every value comes through these accessors, which never fail towards the checks (a failed
// host call counts as 0 or 0.0 and is remembered by the host data access, and the driver then
// makes the point not checkable whatever the checks found).
#pragma once

#include <cstdint>

#include "common/codefw/definition_record.h"

namespace codefw {

class CheckAccessors {
public:
    // The member's definition record; null when there is none. A module's checks reach their
    // own struct through RecordAs (module_record.h).
    virtual const DefinitionRecord* GetDefinition() = 0;
    virtual double GetValue(int id) = 0;
    virtual SHORT GetSectionShape() = 0;
    virtual int GetSectionKind() = 0;
    virtual double GetSectionValue(int id, int flag) = 0;
    // A property of the section about one axis (0 y, 1 z), as the host gives it per axis.
    virtual double GetSectionAxisValue(int id, int axis) = 0;
    // Stays the same, and not 0, exactly while every section value reads as it read before (the
    // same constant section still bound, no call failed): a check may then keep the values it
    // read. 0 when the values may differ from point to point.
    virtual std::uint64_t SectionVersion() { return 0; }
    virtual double GetMaterialValue(int item) = 0;
    // Whether the host bound calculation parameters; without them the case values read 0 and
    // a check keeps the defaults of its results record.
    virtual bool HasCaseData() = 0;
    virtual double GetCaseReal2() = 0;  // the admissible ratio
    virtual double GetCaseReal1() = 0;  // its absolute value is the limit slenderness
    virtual int GetCaseInt1() = 0;      // nonzero: the limit slenderness is checked
    virtual int GetCaseInt2() = 0;
    virtual SHORT GetPointListCount(int list) = 0;
    virtual SHORT IsPointListValid(int list) = 0;
    virtual int GetConfigInt0() = 0;
    virtual int GetConfigInt1() = 0;
    // Item index of the module's own calculation configuration (its longs, its doubles); an
    // item the host does not hold has the start value of the module's configuration.
    virtual int GetConfigInt(int index) = 0;
    virtual double GetConfigReal(int index) = 0;
    virtual double GetSegmentLength() = 0;
    virtual double GetValue2() = 0;
    virtual int IsCaseKind1() = 0;
    // The member length (m): lateral-torsional buckling needs it and no other accessor gives it.
    virtual double GetMemberLength() = 0;

protected:
    ~CheckAccessors() = default;
};

}  // namespace codefw
