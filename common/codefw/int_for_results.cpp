#include "common/codefw/int_for_results.h"

namespace codefw {

void INT_ForResults::Assign(const INT_ForResults& other)
{
    if (&other == this) return;
    Reset();
    ReleaseHostData();
    CopyHostData(other);
    context_ = other.context_;
    units_ = other.units_;
}

int INT_ForResults::InitUnits(int unitSystem)
{
    if (!units_) return 0;
    return SUCCEEDED(units_->Init(unitSystem)) ? 1 : 0;
}

std::string INT_ForResults::LoadText(int id) const
{
    std::string text;
    if (!context_ || !context_->IsLoaded() || id < 0) return text;
    if (context_->LoadResString(static_cast<UINT>(id), text) != 0) text.clear();
    return text;
}

}  // namespace codefw
