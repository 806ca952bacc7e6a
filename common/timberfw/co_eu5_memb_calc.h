// The member calculation object of the timber module: checks one member for the host. It reads
// the member definition from the bound definition object before each calculation (a definition
// object of this module only when its record or member length changed since the last read), runs the
// Eurocode 5 check engine on it, answers the deflection checks over the host's load cases, hands
// the results over in a new results object and collects the messages of every member it checks.
//
// The timber module's fixed answers: it calculates, designs groups and reports (slots 7, 9, 12:
// 1), takes no adjoining members and does not optimise (8, 10: 0), needs forces (20: 1) and
// computes nothing from adjoining members (17). It holds a reference on the bound definition
// object; the engine's host data hold one on each bound data object.
#pragma once

#include <limits>
#include <optional>

#include "common/timberfw/definition_source.h"
#include "common/timberfw/ec5_calc_engine.h"
#include "common/timberfw/eu5_message_lists.h"
#include "hostapi/iqdsn_memb_calc.h"
#include "hostapi/memb_definition.h"
#include "platform/com/comobject.h"
#include "platform/com/comptr.h"

namespace timberfw {

// Status of slot 18.
inline constexpr LONG kStatusFailed = 0;
inline constexpr LONG kStatusPassed = 1;
inline constexpr LONG kStatusNotChecked = -2;
inline constexpr LONG kStatusSlenderness = -3;

// Slot 24's answer, with E_FAIL, while the deflections of the last slot 22 could not be read: the
// largest finite ratio, which no ratio limit lets pass.
inline constexpr double kDeflectionRatioUnread = std::numeric_limits<double>::max();

class CoEu5MembCalc : public platform::ComClass<IQDsnMembCalc> {
public:
    CoEu5MembCalc();
    CoEu5MembCalc(const CoEu5MembCalc&) = delete;
    CoEu5MembCalc& operator=(const CoEu5MembCalc&) = delete;
    ~CoEu5MembCalc() = default;

    HRESULT CanCalculate(LONG* can) override;
    HRESULT CanUseAdjoining(LONG* can) override;
    HRESULT CanGroupDesign(LONG* can) override;
    HRESULT CanOptimise(LONG* can) override;
    HRESULT SetDefinition(IQDsnMembDef* definition) override;
    HRESULT CanReport(LONG* can) override;
    HRESULT BindMember(HostMemberData* member) override;
    HRESULT BindSection(HostSectionData* section) override;
    HRESULT BindForces(HostForcesData* forces) override;
    HRESULT BindCalcParams(HostCalcParams* params) override;
    HRESULT ComputeAdjoiningBuckling() override;
    HRESULT Calculate(LONG* status) override;
    HRESULT GetRatio(double* ratio) override;
    HRESULT GetNeedsForces(LONG* needs) override;
    HRESULT SelectPoint(LONG first, LONG second, LONG third, LONG fourth) override;
    HRESULT CheckSection(IUnknown* host, LONG* result) override;
    HRESULT CheckDeflections(double first, double second, LONG* result) override;
    HRESULT GetDeflectionRatio(double* ratio) override;
    HRESULT CreateResults(IQDsnMembRes** results) override;
    HRESULT UpdateMessages(LONG what) override;
    HRESULT GetMessageCount(LONG* count) override;
    HRESULT GetMessageText(LONG index, LONG language, BSTR* text) override;
    HRESULT GetMessageKind(LONG index, LONG* kind) override;

    // Brings the held definition up to the bound definition object: its stream, its member
    // length, length factors relative to the length made absolute and, once slot 21 gave them,
    // the group values as initial deflections. Nothing changes unless the whole read succeeds.
    // A definition object of this module whose record and member length are those of the last
    // full read is not read again: only the group values are applied.
    void LoadMemberDefinition();

    // State, for tests.
    const MEMB_Definition& Definition() const { return definition_; }
    const EC5_CalcEngine& Engine() const { return engine_; }
    const Eu5MessageLists& Messages() const { return messages_; }

private:
    // What a full read of this module's definition object was made from.
    struct ReadSource {
        MEMB_Definition record;
        double memberLength;
    };

    // Reads the definition object into next; false when a host call failed. streamRead tells whether
    // the stream part was read (a stream that cannot be created reads the member length alone).
    bool ReadDefinition(MEMB_Definition& next, bool& streamRead);
    bool UnchangedSinceRead() const;
    void ApplyGroupValues(MEMB_Definition& next) const;

    bool caseSetSeen_ = false;  // the first slot 22 always loads and clears
    LONG lastCaseSet_ = 0;
    bool groupValuesSet_ = false;
    double groupValue1_ = 0.0;
    double groupValue2_ = 0.0;
    platform::ComPtr<IQDsnMembDef> definitionObject_;
    platform::ComPtr<IEu5DefinitionSource> definitionSource_;  // when the object is this module's
    std::optional<ReadSource> readFrom_;  // the source as last read in full; none after a failure
    MEMB_Definition definition_;
    EC5_CalcEngine engine_;
    Eu5MessageLists messages_;
};

}  // namespace timberfw
