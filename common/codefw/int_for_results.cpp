/*
 * Keeps the host data, language view and unit service of a results object in step, and builds its
 * texts from them. Texts are read through TextView, which the LoadText forms copy out of the
 * library.
 */
#include "common/codefw/int_for_results.h"

#include "common/codefw/not_checkable.h"
#include "common/modulecore/safe_format.h"

namespace codefw {

void INT_ForResults::Assign(const INT_ForResults& other)
{
    // Going on with itself would release the unit service before it could be copied.
    if (&other == this) return;
    Reset();
    ReleaseHostData();
    CopyHostData(other);
    SetContext(other.context_);
    units_ = other.units_;
    ForgetUnitTexts();
}

int INT_ForResults::InitUnits(int unitSystem)
{
    if (!units_) return 0;
    // Dropped before the call, so names made under the earlier system do not survive even a failed
    // Init.
    ForgetUnitTexts();
    return SUCCEEDED(units_->Init(unitSystem)) ? 1 : 0;
}

void INT_ForResults::SetContext(ModuleContext* context)
{
    context_ = context;
    language_ = modulecore::LanguageView(context ? &context->Library() : nullptr);
}

std::string INT_ForResults::LoadText(int id) const
{
    std::string text;
    LoadText(id, text);
    return text;
}

void INT_ForResults::LoadText(int id, std::string& text) const { text.assign(TextView(id)); }

std::string_view INT_ForResults::TextView(int id) const
{
    const modulecore::LanguageResources* library = language_.Current();
    // A negative id would turn into a large UINT in the cast.
    return library && id >= 0 ? library->StringView(static_cast<UINT>(id)) : std::string_view();
}

std::string INT_ForResults::NotCheckableText(LONG reason) const
{
    const std::string why = reason != kReasonNone ? LoadText(reason) : std::string();
    return modulecore::SafeFormat(LoadText(kNotCheckableLine), {why});
}

}  // namespace codefw
