/*
 * Binds one object to the host data, language library, record and definition it reads through, and
 * answers its text and unit queries. Init stores the pointers and must come before any query that
 * needs them. Texts then go through the holder and the language view, units through the host data
 * or the built-in table.
 */
#include "common/timberfw/ec5_context.h"

#include "common/timberfw/builtin_units.h"
#include "common/timberfw/ec5_host_data.h"
#include "common/timberfw/timber_module.h"

namespace timberfw {

void EC5_Context::Init(EC5_HostData* hostData, LangDllHolder* holder, EC5_CalcRecord* record,
                       MEMB_Definition* definition)
{
    hostData_ = hostData;
    holder_ = holder;
    record_ = record;
    definition_ = definition;
    // The view is bound to the holder's library here, so holder and view must change together.
    language_ = modulecore::LanguageView(holder != nullptr ? &holder->Library() : nullptr);
}

EC5_Context EC5_Context::ForTexts()
{
    EC5_Context context;
    context.Init(nullptr, &ThisModule().Language(), nullptr, nullptr);
    return context;
}

bool EC5_Context::BuildLangDllPath(LONG language)
{
    if (!holder_) return false;
    std::string directory;
    if (!ThisModule().Host().GetDirectory(directory)) return false;
    if (holder_->NeedsLoad()) holder_->LoadLanguageLibrary(language, directory);
    return holder_->IsLoaded();
}

std::string EC5_Context::LanguageDllName(LONG language) const
{
    return holder_ ? holder_->LanguageDllName(language) : std::string();
}

// Copies the view, so the result outlives the next text read.
std::string EC5_Context::LoadResText(UINT id) const { return std::string(ResTextView(id)); }

std::string_view EC5_Context::ResTextView(UINT id) const
{
    if (!holder_ || !holder_->IsLoaded()) return {};
    const modulecore::LanguageResources* library = language_.Current();
    return library ? library->StringView(id) : std::string_view();
}

int EC5_Context::FetchDialogTemplate(int id)
{
    // Without a holder, template_ keeps its previous value.
    if (!holder_) return modulecore::kNotLoaded;
    return holder_->GetDialogTemplate(id, &template_);
}

// True without host data, so UnitLabel and UnitFactor dereference hostData_ only when it is set.
bool EC5_Context::UseBuiltinUnits() const { return !hostData_ || hostData_->UseBuiltinUnits(); }

std::string EC5_Context::UnitLabel(int kind) const
{
    return UseBuiltinUnits() ? UnitLabelBuiltin(kind) : hostData_->UnitLabelText(kind);
}

double EC5_Context::UnitFactor(int kind) const
{
    return UseBuiltinUnits() ? UnitFactorBuiltin(kind) : hostData_->GetUnitFactor(kind);
}

std::string EC5_Context::FormatValueUnit(int kind, double value) const
{
    // Without host data, UnitLabel(7) still gives built-in text while this gives an empty string.
    return hostData_ ? hostData_->FormatUnitValue(kind, value) : std::string();
}

}  // namespace timberfw
