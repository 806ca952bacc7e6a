#include "modules/steeljp/results/tab_record.h"

namespace steeljp {

void TAB_Record::Assign(const TAB_Record& other)
{
    if (&other == this) return;
    Reset();
    codefw::INT_ForResults::Assign(other);
    record_ = other.record_;
}

void TAB_Record::Reset()
{
    codefw::INT_ForResults::Reset();
    record_.Reset();
    record_.text.Clear();
}

}  // namespace steeljp
