// The calculation driver: gives a module's checks their data through the accessors, runs them
// for the selected point, and collects the check's warnings of every point into the module's
// message lists of host item numbers, and the points it could not check into one list per
// reason. A point whose data could not be read is never checked on the stand-in values.
#pragma once

#include <memory>
#include <vector>

#include "common/codefw/check_accessors.h"
#include "common/codefw/code_check.h"
#include "common/codefw/driver_hooks.h"
#include "common/codefw/int_for_calculate.h"
#include "common/codefw/message_list_table.h"
#include "common/modulecore/message_lists.h"

namespace codefw {

using modulecore::MessageListKind;
using modulecore::ReasonMessages;
using MessageLists = modulecore::ItemLists;

class MCAL_Norm final : public INT_ForCalculate, public CheckAccessors {
public:
    // Builds the module's checks over this driver and holds a record of the module's; no check
    // factory leaves nothing checkable. The tables outlive the driver.
    MCAL_Norm(CreateCodeCheckFn createCheck, CreateDefinitionRecordFn createRecord, const MessageListTable& messages,
              const HostValueTables& hostValues, const CalcConfigTable& calcConfig = kNoCalcConfig);
    MCAL_Norm(const MCAL_Norm&) = delete;
    MCAL_Norm& operator=(const MCAL_Norm&) = delete;
    ~MCAL_Norm();

    // Checks the selected point: 1 limit slenderness reached, 2 governing ratio above the
    // admissible ratio, 3 not above, 0 not checkable (section not supported, data that could
    // not be read or checked, no checks, or a check that threw). Without definitionRead the
    // held record is not the member's and the point is not checkable.
    SHORT Calculate(bool definitionRead = true);
    // Whether the members adjoining the member gave the factors their buckling types ask for;
    // without them every point is not checkable.
    void SetAdjoiningUsable(bool usable) { adjoiningUsable_ = usable; }
    // The module's axes that take the host's factors from its case values before each point;
    // none (the default): the record's factors stand. The table outlives the driver.
    void SetHostFactors(const HostAdjoiningFactors* factors) { hostFactors_ = factors; }
    // Keeps the host's point selection in the results record.
    void SelectPoint(LONG first, LONG second, LONG third, LONG fourth);
    // The governing ratio of the last calculation; 0.0 without checks.
    double GetRatio() const;
    // Adds the current host item number to every list whose flag the last calculation raised;
    // with ownMessages the checks take it into their own messages instead.
    void CollectMessages(bool ownMessages = false);

    // The messages collected so far; a walk past the last list finds none (-1).
    const modulecore::CollectedMessages& Messages() const { return messages_; }
    // The checks' own messages when they keep them and ownMessages is asked, else the driver's.
    const modulecore::CollectedMessages& MessagesOf(bool ownMessages) const;
    const MessageLists& GetMessageLists() const { return messages_.FlagLists(); }
    // The reasons of the points not checked, in the order they first occurred.
    const std::vector<ReasonMessages>& GetReasonMessages() const { return messages_.Reasons(); }
    // Number of non-empty lists, the reason lists included.
    int GetMessageCount() const { return messages_.Count(); }
    // The list (0-based) that is the index-th (1-based) non-empty one: a flag list below the
    // table's count, reason list k at that count + k; the walk's fallback when there is none.
    int FindMessageList(int index) const { return messages_.Find(index); }

    // The module's checks and their results record; null without a factory.
    CodeCheck* GetCheck() { return check_.get(); }
    const CodeCheck* GetCheck() const { return check_.get(); }
    // CheckAccessors
    const DefinitionRecord* GetDefinition() override { return INT_Data::Definition(); }
    double GetValue(int id) override { return INT_Data::GetValue(static_cast<unsigned>(id)); }
    SHORT GetSectionShape() override { return INT_Data::GetSectionShape(); }
    int GetSectionKind() override { return INT_Data::GetSectionKind(); }
    // A constant section's values are asked of the host once while it stays bound.
    double GetSectionValue(int id, int flag) override { return INT_Data::GetSectionValueCached(id, flag, 0); }
    std::uint64_t SectionVersion() override { return INT_Data::SectionVersion(); }
    double GetSectionAxisValue(int id, int axis) override { return INT_Data::GetSectionAxisValue(id, axis); }
    double GetMaterialValue(int item) override { return INT_Data::GetMaterialValue(item); }
    bool HasCaseData() override { return GetCaseData() != nullptr; }
    double GetCaseReal2() override { return INT_ForCalculate::GetCaseReal2(); }
    double GetCaseReal1() override { return INT_ForCalculate::GetCaseReal1(); }
    int GetCaseInt1() override { return INT_ForCalculate::GetCaseInt1(); }
    int GetCaseInt2() override { return INT_ForCalculate::GetCaseInt2(); }
    SHORT GetPointListCount(int list) override { return INT_Data::GetPointListCount(list); }
    SHORT IsPointListValid(int list) override { return INT_Data::IsPointListValid(list); }
    int GetConfigInt0() override { return INT_ForCalculate::GetConfigInt(0); }
    int GetConfigInt1() override { return INT_ForCalculate::GetConfigInt(1); }
    int GetConfigInt(int index) override { return INT_ForCalculate::GetConfigInt(index); }
    double GetConfigReal(int index) override { return INT_ForCalculate::GetConfigReal(index); }
    double GetSegmentLength() override { return INT_Data::GetSegmentLength(); }
    double GetValue2() override { return INT_Data::GetValue2(); }
    int IsCaseKind1() override { return INT_ForCalculate::IsCaseKind1(); }
    double GetMemberLength() override { return INT_Data::GetMemberLength(); }

private:
    // The check's status, or not checkable when the data could not be read.
    int CheckPoint(bool definitionRead);
    // The host's factors into the held record: 0, else why the point is not checkable.
    LONG TakeHostFactors();

    std::unique_ptr<CodeCheck> check_;
    modulecore::CollectedMessages messages_;
    bool adjoiningUsable_ = true;
    const HostAdjoiningFactors* hostFactors_ = nullptr;
};

}  // namespace codefw
