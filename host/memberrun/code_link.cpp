#include "host/memberrun/code_link.h"

#include <stdexcept>
#include <utility>

#include "host/codemodules/code_object.h"
#include "host/codemodules/require.h"
#include "host/objects/host_object.h"

namespace codecheck {

CodeLink::CodeLink(InstalledCode code, const CheckOptions& options) : code_(std::move(code))
{
    site_ = host::CreateHostObject<host::ClientSite>();
    units_ = host::CreateHostObject<host::UnitService>();
    if (!site_ || !units_) throw std::runtime_error("cannot create the host objects");
    site_->SetLanguage(options.language);
    site_->SetLanguageDirectory(options.languageDirectory);
    client_ = CreateCodeObject(code_);
    Require(client_->SetHost(site_.Get()), "handing the host client to the code object");
}

LONG CodeLink::ModuleKind() const
{
    LONG kind = 0;
    Require(client_->GetModuleKind(&kind), "asking the code object of '" + code_.codeName + "' for its module kind");
    return kind;
}

}  // namespace codecheck
