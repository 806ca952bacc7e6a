// The results container of one checked member, as the member results object sees it. Each module
// supplies its own (its results record, items, tables, lines, report keys and results dialog)
// through its module definition; the member results object forwards its slots here.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "common/codefw/definition_record.h"
#include "common/codefw/module_context.h"
#include "hostapi/host_data_stream.h"
#include "hostapi/host_forces_data.h"
#include "hostapi/host_member_data.h"
#include "hostapi/host_section_data.h"
#include "hostapi/host_unit_service.h"
#include "platform/ui/win_types.h"

struct IQDsnMembRes;

namespace codefw {

class CodeCheck;
struct DeflectionSlots;
class DetailedReport;

// The two grid tables of the results.
enum class ResultTable { Ultimate = 1, Service = 2 };

class MemberResults {
public:
    virtual ~MemberResults() = default;

    // Set-up by the owning object: the module context (it outlives the container) and the owner
    // (not owned, no reference).
    virtual void SetContext(ModuleContext* context) = 0;
    virtual void SetOwner(IQDsnMembRes* owner) = 0;

    // Unit service of the value texts: kept with a reference, the one held before let go; null
    // clears it.
    virtual void SetUnitService(HostUnitService* units) = 0;
    // Chooses the host's unit system: 1 done, 0 on failure or without a unit service.
    virtual int InitUnits(LONG unitSystem) = 0;

    // The definition record (copied) and the member length (m) the texts are made for.
    virtual void SetDefinition(const DefinitionRecord& record, double memberLength) = 0;

    // Host data objects: each kept with a reference, the one held before let go.
    virtual void BindMember(HostMemberData* member) = 0;
    virtual void BindSection(HostSectionData* section) = 0;
    virtual void BindForces(HostForcesData* forces) = 0;
    // Borrowed: no reference is added.
    virtual HostMemberData* GetMember() const = 0;
    virtual HostSectionData* GetSection() const = 0;
    virtual HostForcesData* GetForces() const = 0;

    // The results record from and into a host data stream: 1 done, 0 failed. A failed load leaves
    // the record as it was.
    virtual int Load(HostDataStream* stream) = 0;
    virtual int Save(HostDataStream* stream) const = 0;

    // Status of the record: 1 passed, 0 failed, -1 limit slenderness reached, -2 not checkable.
    virtual LONG GetStatus() const = 0;
    // Value of the record: 0 slenderness y, 1 slenderness z, 2 governing ratio, 3 limit ratio. The
    // caller passes only 0 to 3.
    virtual double GetValue(int which) const = 0;

    // Deflection check 0..3 (the caller passes only those). With a pairing: the record's value
    // `check` against the held definition's limit of subject pairing->subjectOfValue[check];
    // without one: the module's own check (HasOwnDeflectionChecks). Whether it is on; the ratio
    // u / (L / n) with the sign of u, 0.0 for u = 0, none when it cannot be formed; the check's
    // text.
    virtual LONG IsCheckActive(const DeflectionSlots* pairing, int check) const = 0;
    virtual std::optional<double> GetCheckRatio(const DeflectionSlots* pairing, int check) const = 0;
    virtual std::string GetCheckText(const DeflectionSlots* pairing, int check) const = 0;
    // Whether the module's results answer deflection checks of their own, without a pairing.
    virtual bool HasOwnDeflectionChecks() const { return false; }
    // Of an own deflection check 0..3, the part not checked beside a part that fails it, with why;
    // empty where there is none.
    virtual std::string GetUncheckedPart(int /*check*/) const { return {}; }
    // What the calculation's check found beside the record it wrote (ResultsRecord::TakeBeside).
    virtual void TakeBeside(const CodeCheck& /*check*/) {}

    // Item protocol: item 0 is the row of column titles, then the ultimate and the serviceability
    // items. Any item number may be asked; one outside the tables is absent, of kind 0 and has
    // empty texts.
    virtual int GetItemCount() const = 0;
    virtual int IsItemPresent(int item) = 0;
    virtual int GetItemKind(int item) = 0;
    // Viewed where it stands or made in buffer, whose storage is kept: the host asks text after
    // text. The view holds until the next text.
    virtual std::string_view GetItemText(int item, int column, std::string& buffer) = 0;
    std::string GetItemText(int item, int column)
    {
        std::string buffer;
        return std::string(GetItemText(item, column, buffer));
    }

    // Grid tables: the returned count is the first size value, the out count the second.
    virtual LONG GetTableSize(ResultTable table, LONG& count) = 0;
    // Column attribute: the result and the flag.
    virtual LONG GetColumnInfo(ResultTable table, LONG column, LONG& flag) = 0;
    // Cell text, with the row given back and the empty-cell flag.
    virtual std::string GetCellText(ResultTable table, LONG row, LONG column, LONG& outRow, LONG& empty) = 0;

    // Report keys: rows of a table key; a condition "Key=Expected" (1 when the answer matches, the
    // text emptied when the key is known); a text key replaced in place (1 when known); a value key
    // into its line and second text (1 when known, nothing touched otherwise).
    virtual LONG GetTableKey(const std::string& key) = 0;
    virtual LONG GetConditionKey(std::string& text) = 0;
    virtual LONG GetTextKey(std::string& text) = 0;
    virtual LONG GetValueKey(const std::string& key, std::string& line, std::string& second) = 0;

    // The modeless results dialog under the parent (null: none); its window, null on failure.
    virtual HWND ShowResultsDialog(HWND parent) = 0;
    // The serviceability results dialog; null when there is none.
    virtual HWND ShowServiceDialog(HWND parent) = 0;

    // The module's detailed checks; null when it has none (the framework's default).
    virtual DetailedReport* Detailed() { return nullptr; }
    // While the detailed mode is on, the report keys answer the detailed checks' report. It stays
    // off for a module without detailed checks.
    virtual void SetDetailedMode(bool) {}
    virtual bool DetailedMode() const { return false; }
    // Whether the module has a detailed-check dialog; runs it modally with the detailed mode on,
    // false when there is none.
    virtual bool HasDetailedDialog() const { return false; }
    virtual bool RunDetailedDialog(HWND) { return false; }
};

// The detailed mode of the results for the life of the scope (the run of the detailed-check
// dialog).
class DetailedModeScope {
public:
    explicit DetailedModeScope(MemberResults& results) : results_(results) { results_.SetDetailedMode(true); }
    ~DetailedModeScope() { results_.SetDetailedMode(false); }
    DetailedModeScope(const DetailedModeScope&) = delete;
    DetailedModeScope& operator=(const DetailedModeScope&) = delete;

private:
    MemberResults& results_;
};

using CreateMemberResultsFn = std::unique_ptr<MemberResults> (*)();

}  // namespace codefw
