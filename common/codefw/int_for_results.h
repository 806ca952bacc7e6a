// The host data access of the results side: INT_Data plus the module context (for language
// texts) and the host's unit service (for values with units). A module's results classes derive
// from it and hold their own results record.
#pragma once

#include <string>
#include <string_view>

#include "common/codefw/int_data.h"
#include "common/codefw/module_context.h"
#include "common/modulecore/language_view.h"
#include "common/modulecore/unit_basic.h"
#include "hostapi/host_unit_service.h"

namespace codefw {

class INT_ForResults : public INT_Data, public modulecore::UNIT_Basic {
public:
    // A results object shows one state: each value text and unit name is made once.
    INT_ForResults(const HostValueTables& tables, CreateDefinitionRecordFn createRecord) : INT_Data(tables, createRecord)
    {
        KeepUnitTexts();
    }
    virtual ~INT_ForResults() { Reset(); }

    // Resets this object, then shares the other's host objects, context and unit service and
    // copies its definition record and member length.
    void Assign(const INT_ForResults& other);
    // Lets go of the unit service.
    void Reset()
    {
        units_.Reset();
        ForgetUnitTexts();
    }

    // The module context stays its owner's; it outlives this object.
    void SetContext(ModuleContext* context);
    ModuleContext* GetContext() const { return context_; }
    // Keeps the new service with a reference of its own and lets go of the one held before.
    void SetUnitService(HostUnitService* units)
    {
        units_ = platform::ComPtr<HostUnitService>(units);
        ForgetUnitTexts();
    }

    // Chooses the host's unit system: 1 done, 0 on failure or without a unit service.
    int InitUnits(int unitSystem);
    // Language string id; empty without a context or a loaded language library. Read from the
    // library this object holds, which follows the module's whenever that changes.
    std::string LoadText(int id) const;
    // The same into text, its storage kept.
    void LoadText(int id, std::string& text) const;
    // The same where the language library holds it: valid until this object next reads a text.
    std::string_view TextView(int id) const;
    // "Not checkable: <reason>"; the reason's place stays empty for no reason.
    std::string NotCheckableText(LONG reason) const;

    // UNIT_Basic
    void OnValueFailure(int kind) override { SetError(kErrUnitValue, kind); }
    void OnNameFailure(int kind) override { SetError(kErrUnitName, kind); }
    HostUnitService* GetUnitService() override { return units_.Get(); }  // borrowed

private:
    ModuleContext* context_ = nullptr;
    mutable modulecore::LanguageView language_;
    platform::ComPtr<HostUnitService> units_;
};

}  // namespace codefw
