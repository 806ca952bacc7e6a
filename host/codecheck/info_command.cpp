/*
 * Looks up one installed code by name, creates its COM object and prints what the object reports
 * about itself. The registry entry supplies the class id as text, which has to parse before
 * anything is created. The object is given a host client before it is questioned. Each step that
 * fails ends the command with its own message, so nothing is printed to the output stream until
 * all of them have succeeded.
 */
#include "host/codecheck/info_command.h"

#include <ostream>

#include "host/codecheck/installed_codes.h"
#include "host/codecheck/list_command.h"
#include "host/codecheck/require.h"
#include "host/objects/client_site.h"
#include "host/objects/host_object.h"
#include "hostapi/iqdsn_client.h"
#include "platform/com/bstr.h"
#include "platform/com/cocreate.h"
#include "platform/text/text.h"

namespace codecheck {
namespace {

// Host unit kinds a code object reports names and factors for.
constexpr LONG kFirstUnitKind = 1;
// Inclusive: the loop in PrintUnits runs up to and including this kind.
constexpr LONG kLastUnitKind = 9;

// Name and factor are declared inside the loop, so each kind starts from an empty name and 0.0 and
// cannot show the values of the kind before it.
void PrintUnits(IQDsnClient* code, std::ostream& out)
{
    out << "units:\n";
    for (LONG kind = kFirstUnitKind; kind <= kLastUnitKind; ++kind) {
        platform::BStr name;
        double factor = 0.0;
        code->GetUnitName(kind, name.Out());
        code->GetUnitFactor(kind, &factor);
        out << platform::text::Format("  %2d  %-6s %g\n", static_cast<int>(kind), name.ToUtf8().c_str(), factor);
    }
}

void PrintModule(const InstalledCode& entry, IQDsnClient* code, std::ostream& out)
{
    // The results of both calls are not looked at, so the zeros are what is printed if a call
    // leaves its output untouched.
    LONG kind = 0, flag = 0;
    code->GetModuleKind(&kind);
    code->GetSpecialFlag(&flag);
    out << "code: " << entry.codeName << '\n'
        << "group: " << entry.groupName << " (id " << entry.groupId << ")\n"
        << "code object: " << entry.guid << '\n'
        << "module kind: " << kind << '\n'
        << "special flag: " << flag << '\n';
    PrintUnits(code, out);
}

}  // namespace

int InfoCommand(const CommandContext& context)
{
    if (context.args.size() != 1) return Fail(context, "usage: codecheck info CODE_NAME");
    const InstalledCodes installed = ReadInstalledCodes();
    if (installed.error) return Fail(context, RegistryFailure(installed.error));
    const auto entry = FindInstalledCode(installed.codes, context.args[0]);
    if (!entry) return Fail(context, "no installed code named '" + context.args[0] + "'");

    // The GUID is whatever text the registry entry holds, possibly empty, so it is parsed before
    // it is used as a class id.
    GUID clsid{};
    if (!platform::ParseGuid(entry->guid, clsid))
        return Fail(context, "the entry of '" + entry->codeName + "' names no class: '" + entry->guid + "'");
    platform::ComPtr<IQDsnClient> code;
    HRESULT hr = CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IQDsnClient::iid, code.OutVoid());
    if (FAILED(hr)) return Fail(context, "cannot create the code object of '" + entry->codeName + "': " + HResultText(hr));

    auto site = host::CreateHostObject<host::ClientSite>();
    if (!site) return Fail(context, "cannot create the host client");
    // Set before SetHost, so that the directory is already in place when the module receives the
    // client.
    site->SetLanguageDirectory(context.languageDirectory);
    hr = code->SetHost(site.Get());
    if (FAILED(hr)) return Fail(context, "the code object refused the host client: " + HResultText(hr));
    PrintModule(*entry, code.Get(), context.out);
    return 0;
}

}  // namespace codecheck
