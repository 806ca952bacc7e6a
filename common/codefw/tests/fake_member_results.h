// A results container of a test: it keeps what the member results object hands it and answers what
// the test sets, so that each slot's forwarding can be seen.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "common/codefw/member_results.h"
#include "common/codefw/results/detailed_report.h"
#include "platform/com/comptr.h"

namespace membrestest {

class FakeMemberResults final : public codefw::MemberResults {
public:
    // Set-up seen.
    codefw::ModuleContext* context = nullptr;
    IQDsnMembRes* owner = nullptr;
    platform::ComPtr<HostUnitService> units;
    LONG unitSystem = 0;
    std::unique_ptr<codefw::DefinitionRecord> record;  // a copy of the last one set
    double memberLength = -1.0;
    int definitionsSet = 0;
    platform::ComPtr<HostMemberData> member;
    platform::ComPtr<HostSectionData> section;
    platform::ComPtr<HostForcesData> forces;
    HostDataStream* loadedFrom = nullptr;
    mutable HostDataStream* savedTo = nullptr;
    HWND parentSeen;
    LONG itemAsked = 0, columnAsked = 0, rowAsked = 0;
    codefw::ResultTable tableAsked = codefw::ResultTable::Ultimate;

    // Answers.
    int initUnitsResult = 1;
    int loadResult = 1;
    int saveResult = 1;
    LONG status = 1;
    std::array<double, 4> values{32.5, 60.5, 0.75, 1.0};
    HWND resultsDialog{std::uint32_t{41}};
    HWND serviceDialog;

    void SetContext(codefw::ModuleContext* c) override { context = c; }
    void SetOwner(IQDsnMembRes* o) override { owner = o; }
    void SetUnitService(HostUnitService* u) override { units = platform::ComPtr<HostUnitService>(u); }
    int InitUnits(LONG system) override
    {
        unitSystem = system;
        return initUnitsResult;
    }
    void SetDefinition(const codefw::DefinitionRecord& r, double length) override
    {
        record = r.Clone();
        memberLength = length;
        ++definitionsSet;
    }
    void BindMember(HostMemberData* m) override { member = platform::ComPtr<HostMemberData>(m); }
    void BindSection(HostSectionData* s) override { section = platform::ComPtr<HostSectionData>(s); }
    void BindForces(HostForcesData* f) override { forces = platform::ComPtr<HostForcesData>(f); }
    HostMemberData* GetMember() const override { return member.Get(); }
    HostSectionData* GetSection() const override { return section.Get(); }
    HostForcesData* GetForces() const override { return forces.Get(); }
    int Load(HostDataStream* stream) override
    {
        loadedFrom = stream;
        return loadResult;
    }
    int Save(HostDataStream* stream) const override
    {
        savedTo = stream;
        return saveResult;
    }
    LONG GetStatus() const override { return status; }
    double GetValue(int which) const override { return values.at(static_cast<std::size_t>(which)); }

    // Deflection checks: check k is on when active[k], with ratio ratios[k] (none: not formed) and
    // the text "check k"; the pairing asked is kept. ownChecks: the checks are the results' own.
    std::array<LONG, 4> active{1, 0, 1, 0};
    std::array<std::optional<double>, 4> ratios{0.5, std::nullopt, -0.25, 0.0};
    mutable const codefw::DeflectionSlots* slotsSeen = nullptr;
    bool ownChecks = false;
    LONG IsCheckActive(const codefw::DeflectionSlots* pairing, int check) const override
    {
        slotsSeen = pairing;
        return active.at(static_cast<std::size_t>(check));
    }
    std::optional<double> GetCheckRatio(const codefw::DeflectionSlots* pairing, int check) const override
    {
        slotsSeen = pairing;
        return ratios.at(static_cast<std::size_t>(check));
    }
    std::string GetCheckText(const codefw::DeflectionSlots* pairing, int check) const override
    {
        slotsSeen = pairing;
        return "check " + std::to_string(check);
    }
    bool HasOwnDeflectionChecks() const override { return ownChecks; }

    // Items: 98 of them; item n is present when even, of kind n % 7, with text "n/column".
    int GetItemCount() const override { return 98; }
    int IsItemPresent(int item) override { return Ask(item, 0) % 2 == 0 ? 1 : 0; }
    int GetItemKind(int item) override { return Ask(item, 0) % 7; }
    using MemberResults::GetItemText;
    std::string_view GetItemText(int item, int column, std::string& buffer) override
    {
        Ask(item, column);
        return buffer = std::to_string(item) + "/" + std::to_string(column);
    }

    // Tables: the ultimate one is 20 by 4, the other 0 by 0; column 3 is flagged.
    LONG GetTableSize(codefw::ResultTable table, LONG& count) override
    {
        tableAsked = table;
        count = table == codefw::ResultTable::Ultimate ? 4 : 0;
        return table == codefw::ResultTable::Ultimate ? 20 : 0;
    }
    LONG GetColumnInfo(codefw::ResultTable table, LONG column, LONG& flag) override
    {
        tableAsked = table;
        columnAsked = column;
        flag = column == 3 ? 1 : 0;
        return table == codefw::ResultTable::Ultimate ? 1 : 0;
    }
    std::string GetCellText(codefw::ResultTable table, LONG row, LONG column, LONG& outRow, LONG& empty) override
    {
        tableAsked = table;
        rowAsked = row;
        columnAsked = column;
        if (table == codefw::ResultTable::Ultimate) outRow = row;
        empty = table == codefw::ResultTable::Ultimate ? 0 : 1;
        return table == codefw::ResultTable::Ultimate ? "cell" : "";
    }

    // Report keys: table key "Rows" has 3 rows; condition "Known=ON" is true; text key "Name"
    // becomes "Member"; value key "Ratio" gives the line "0.75".
    LONG GetTableKey(const std::string& key) override { return key == "Rows" ? 3 : 0; }
    LONG GetConditionKey(std::string& text) override
    {
        if (text.rfind("Known=", 0) != 0) return 0;
        const bool on = text == "Known=ON";
        text.clear();
        return on ? 1 : 0;
    }
    LONG GetTextKey(std::string& text) override
    {
        if (text != "Name") return 0;
        text = "Member";
        return 1;
    }
    LONG GetValueKey(const std::string& key, std::string& line, std::string&) override
    {
        if (key != "Ratio") return 0;
        line = "0.75";
        return 1;
    }

    HWND ShowResultsDialog(HWND parent) override
    {
        parentSeen = parent;
        return resultsDialog;
    }
    HWND ShowServiceDialog(HWND parent) override
    {
        parentSeen = parent;
        return serviceDialog;
    }

    // Detailed checks: none unless a test gives them; the mode as the test sets it.
    std::unique_ptr<codefw::DetailedReport> detailed;
    bool detailedMode = false;
    codefw::DetailedReport* Detailed() override { return detailed.get(); }
    bool DetailedMode() const override { return detailedMode; }

private:
    int Ask(int item, int column)
    {
        itemAsked = item;
        columnAsked = column;
        return item;
    }
};

}  // namespace membrestest
