#include "common/codefw/results/tab_record.h"

namespace codefw {

TAB_Record::TAB_Record(const ResultsModule& module)
    : INT_ForResults(*module.hostValues, module.createDefinition), module_(&module), schema_(module.schema), record_(module.createRecord())
{
}

void TAB_Record::Assign(const TAB_Record& other)
{
    if (&other == this) return;
    Reset();
    INT_ForResults::Assign(other);
    record_->CopyFrom(*other.record_);
}

void TAB_Record::Reset()
{
    INT_ForResults::Reset();
    record_->ResetFields();
    record_->ClearTexts();
}

}  // namespace codefw
