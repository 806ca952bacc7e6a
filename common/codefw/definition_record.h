// A module's member-definition record behind one handle. The framework copies, compares,
// initialises, streams and keys a record through it and reaches the parts its slots touch
// through pointers; only the module's own checks and dialogs see the struct behind it
// (module_record.h).
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "common/codefw/buck_axis_block.h"
#include "common/modulecore/param_key_codes.h"
#include "common/modulecore/point_lists.h"
#include "common/modulecore/text_source.h"
#include "hostapi/host_data_stream.h"

namespace codefw {

class ModuleContext;

using modulecore::TextSource;

// The strings of a module context's language library (held by reference: the context outlives
// the call).
TextSource ContextTexts(const ModuleContext& context);

// A member length at or below 1e-12 m is no length: a relative length -f stays unresolved.
inline bool HasMemberLength(double length) { return length > 1e-12; }

// With a member length, a relative length -f becomes f * memberLength; any other stays.
void ResolveRelativeLength(double& length, double memberLength);

// Subjects of lengths, limits and length choices: 1, 2 the axes y, z; 3, 4 the upper and lower
// flange. Subject k is index k - 1.
inline constexpr int kSubjectCount = 4;

inline constexpr SHORT kNoPointsChoice = -1;

// Pointers into one record for the parts the framework's slots touch; null where the module's
// record has no such part. Valid while the record lives.
template <bool Const>
struct BasicRecordParts {
    template <class T>
    using Ptr = std::conditional_t<Const, const T*, T*>;

    Ptr<std::string> name = nullptr;
    // The points part: the flag word (modulecore/point_lists.h), the edit modes, the lists.
    Ptr<LONG> pointFlags = nullptr;
    Ptr<std::array<SHORT, modulecore::kPointListCount>> pointEditModes = nullptr;
    Ptr<modulecore::PointLists> pointLists = nullptr;
    // The member's lengths by subject (-f: f times the member length): two or four.
    std::array<Ptr<double>, kSubjectCount> lengths{};
    // Deflection limits by subject (switch and divisor n of L/n), each entry where the record
    // keeps it (EntriesOf for a record that keeps them side by side); the check mode and its values.
    std::array<Ptr<LONG>, kSubjectCount> limitOn{};
    std::array<Ptr<double>, kSubjectCount> limitValue{};
    Ptr<LONG> deflCheckOn = nullptr;
    Ptr<LONG> deflCheckExtra = nullptr;
    std::array<Ptr<double>, 2> deflValues{};
    // The length choice (picture index) of each subject and the factor it implies.
    std::array<Ptr<SHORT>, kSubjectCount> lengthTypes{};
    std::array<Ptr<double>, kSubjectCount> lengthFactors{};
    // The module's length choice of each subject that takes its lengths from the subject's point
    // list (a value, not a field of the record); kNoPointsChoice: none.
    std::array<SHORT, kSubjectCount> pointsChoices{kNoPointsChoice, kNoPointsChoice, kNoPointsChoice,
                                                   kNoPointsChoice};
    // A record whose flange length choices index one of two tables, picked by a field of its own
    // (0: the first table, any other value: the second): the field, and the choice of the second
    // table that takes the flange's point list (the first table's is pointsChoices). Null: the
    // flanges have one table.
    Ptr<SHORT> flangeTable = nullptr;
    SHORT secondTablePointsChoice = kNoPointsChoice;
    // The host's options 1 and 2, and the two lateral-load types.
    std::array<Ptr<LONG>, 2> options{};
    std::array<Ptr<SHORT>, 2> loadTypes{};
    // The adjoining-members buckling blocks of y and z; null when the module has none.
    std::array<Ptr<BuckAxisBlock>, 2> buckAxes{};
    // The axis options kept beside the blocks of y and z; null when the module keeps none.
    std::array<Ptr<AxisOptions>, 2> axisOptions{};
    // The braced flags of y and z (1 braced, 0 the frame may sway); null: braced.
    std::array<Ptr<SHORT>, 2> braced{};
    // Stiffener positions, relative to the member when stiffenersRelative is nonzero, else in m;
    // null: no stiffeners, the member is one stretch.
    Ptr<LONG> stiffenersRelative = nullptr;
    Ptr<std::vector<double>> stiffenerPositions = nullptr;
};

// The entries of a record's array by subject, as the parts point at them.
template <class T>
constexpr std::array<T*, kSubjectCount> EntriesOf(std::array<T, kSubjectCount>& entries)
{
    return {&entries[0], &entries[1], &entries[2], &entries[3]};
}

template <class T>
constexpr std::array<const T*, kSubjectCount> EntriesOf(const std::array<T, kSubjectCount>& entries)
{
    return {&entries[0], &entries[1], &entries[2], &entries[3]};
}

using RecordParts = BasicRecordParts<false>;
using ConstRecordParts = BasicRecordParts<true>;

ConstRecordParts AsConst(const RecordParts& parts);

// Whether the record's flanges choose from their second table (RecordParts::flangeTable).
bool UsesSecondFlangeTable(const ConstRecordParts& parts);

// The length choice of subject k (0..3) that takes the subject's point list, from the flanges'
// table in use; kNoPointsChoice: none.
SHORT PointsChoiceOf(const ConstRecordParts& parts, int subject);

// Whether subject k's (0..3) length choice is the one that takes the subject's point list.
bool ChoosesPoints(const RecordParts& parts, int subject);

class DefinitionRecord {
public:
    virtual ~DefinitionRecord() = default;

    virtual std::unique_ptr<DefinitionRecord> Clone() const = 0;
    // Takes the contents of a record of the same module; another module's record throws
    // std::logic_error and leaves this one unchanged.
    virtual void Assign(const DefinitionRecord& other) = 0;
    // Field by field; doubles compare as numbers. Another module's record is never equal.
    virtual bool Equals(const DefinitionRecord& other) const = 0;

    // Replaces the record with the defaults of a member type; the name comes from texts.
    virtual void Initialise(LONG memberType, const TextSource& texts) = 0;
    // Resets the stream and writes the record: 1 written, 0 at the first failed operation.
    virtual int Write(HostDataStream* stream) const = 0;
    // Reads the record from the start of the stream into a temporary and keeps it only when the
    // whole read succeeded (1); 0 leaves the record unchanged. A memberLength above 0 turns a
    // relative length -f into f * memberLength.
    virtual int Read(HostDataStream* stream, double memberLength, const TextSource& texts) = 0;
    // With a memberLength above 0, a relative length -f becomes f * memberLength.
    virtual void ResolveRelativeLengths(double memberLength) = 0;
    // True when every coded field lies within the module's code domains.
    virtual bool HasKnownCodes() const = 0;

    // The module's parameter keys (modulecore/param_key_access.h).
    virtual int IsKeySupported(LONG id) const = 0;
    virtual int ListKeys(HostDataStream* stream) const = 0;
    virtual modulecore::ParamPutResult SetByKey(std::string_view name, HostDataStream* stream) = 0;
    virtual int GetByKey(std::string_view name, HostDataStream* stream) const = 0;

    // Taken once when the record is made: the framework's slots and the checks' host data reach
    // the parts without a call.
    const RecordParts& Parts() { return parts_; }
    ConstRecordParts Parts() const { return AsConst(parts_); }

protected:
    DefinitionRecord() = default;
    DefinitionRecord(const DefinitionRecord&) = default;
    DefinitionRecord& operator=(const DefinitionRecord&) = delete;

    // The parts of this record's own struct; a copy takes its own.
    void SetParts(const RecordParts& parts) { parts_ = parts; }

private:
    RecordParts parts_;
};

// Makes a new record of the module with the defaults its struct starts with.
using CreateDefinitionRecordFn = std::unique_ptr<DefinitionRecord> (*)();

}  // namespace codefw
