// The small context that the results side and the dialogs of a framework-B module read texts,
// units and data through: the host data, the results record, the member definition and the
// language library, none owned. An object that only needs texts uses a context that holds the
// module's language library alone (ForTexts). A context serves one object (one thread at a
// time): it reads texts from the library it holds, which follows the module's whenever that
// changes, so threads reading their own results never meet on a lock.
#pragma once

#include <string>
#include <string_view>

#include "common/modulecore/language_view.h"
#include "common/timberfw/lang_dll_holder.h"

struct MEMB_Definition;

namespace timbercommon {
class CauseCases;
}

namespace timberfw {

class EC5_HostData;
struct EC5_CalcRecord;

class EC5_Context {
public:
    EC5_Context() = default;

    // Note the order: the holder comes second.
    void Init(EC5_HostData* hostData, LangDllHolder* holder, EC5_CalcRecord* record, MEMB_Definition* definition);

    // A context of the module's language library alone.
    static EC5_Context ForTexts();

    // Asks the host client for its directory and (re)loads the library of the language from it;
    // true when a library is held afterwards. Without a client or directory: false, and the
    // library held stays.
    bool BuildLangDllPath(LONG language);
    // What a language switch of the host answers (IQDsnMembRes slot 7): S_OK when the library
    // of the language is held afterwards, else E_FAIL.
    HRESULT SwitchLanguage(LONG language) { return BuildLangDllPath(language) ? S_OK : E_FAIL; }
    std::string LanguageDllName(LONG language) const;
    // The text of a string number; empty without a library or without that string.
    std::string LoadResText(UINT id) const;
    // The same where the library holds it: valid until this context next reads a text.
    std::string_view ResTextView(UINT id) const;
    // Dialog template id into the template slot: 0 found, 2 missing, 3 no library.
    int FetchDialogTemplate(int id);

    // Unit text and factor of a value kind through the host data: the built-in table while
    // the host data says so (also without host data or unit service), else the host's; a
    // failed host call answers the host data's failure value and sets its error flag.
    std::string UnitLabel(int kind) const;
    double UnitFactor(int kind) const;
    // The host's text of a value already multiplied by UnitFactor(kind); callers put the unit
    // text beside it. There is no built-in formatting: empty without host data or unit service.
    std::string FormatValueUnit(int kind, double value) const;

    EC5_HostData* HostData() const { return hostData_; }
    EC5_CalcRecord* Record() const { return record_; }
    MEMB_Definition* Definition() const { return definition_; }
    LangDllHolder* Holder() const { return holder_; }
    const DialogTemplate* Template() const { return template_; }
    // The cases behind the causes of the record's deflection checks, where the results hold them
    // (not owned); null: none, as for a record loaded on its own.
    const timbercommon::CauseCases* CauseCases() const { return causeCases_; }
    void SetCauseCases(const timbercommon::CauseCases* cases) { causeCases_ = cases; }

private:
    bool UseBuiltinUnits() const;

    EC5_HostData* hostData_ = nullptr;
    LangDllHolder* holder_ = nullptr;
    EC5_CalcRecord* record_ = nullptr;
    MEMB_Definition* definition_ = nullptr;
    const timbercommon::CauseCases* causeCases_ = nullptr;
    const DialogTemplate* template_ = nullptr;
    mutable modulecore::LanguageView language_;
};

}  // namespace timberfw
