#include "host/codemodules/hresult_text.h"

#include "platform/com/typelib.h"
#include "platform/registry/transaction.h"
#include "platform/text/text.h"

namespace codecheck {
namespace {

struct NamedResult {
    HRESULT hr;
    const char* name;
};

constexpr NamedResult Win32(LONG error, const char* name) { return {HRESULT_FROM_WIN32(error), name}; }

constexpr NamedResult kResults[] = {
    Win32(ERROR_FILE_NOT_FOUND, "ERROR_FILE_NOT_FOUND"),
    Win32(ERROR_PATH_NOT_FOUND, "ERROR_PATH_NOT_FOUND"),
    Win32(ERROR_ACCESS_DENIED, "ERROR_ACCESS_DENIED"),
    Win32(ERROR_NOT_ENOUGH_MEMORY, "ERROR_NOT_ENOUGH_MEMORY"),
    Win32(ERROR_INVALID_PARAMETER, "ERROR_INVALID_PARAMETER"),
    Win32(ERROR_MOD_NOT_FOUND, "ERROR_MOD_NOT_FOUND"),
    Win32(ERROR_BADDB, "ERROR_BADDB"),
    Win32(ERROR_CANTWRITE, "ERROR_CANTWRITE"),
    Win32(ERROR_KEY_DELETED, "ERROR_KEY_DELETED"),
    Win32(ERROR_KEY_HAS_CHILDREN, "ERROR_KEY_HAS_CHILDREN"),
    Win32(platform::registry::ERROR_REQUEST_ABORTED, "ERROR_REQUEST_ABORTED"),
    {E_FAIL, "E_FAIL"},
    {E_NOTIMPL, "E_NOTIMPL"},
    {E_NOINTERFACE, "E_NOINTERFACE"},
    {E_POINTER, "E_POINTER"},
    {E_INVALIDARG, "E_INVALIDARG"},
    {REGDB_E_CLASSNOTREG, "REGDB_E_CLASSNOTREG"},
    {CLASS_E_CLASSNOTAVAILABLE, "CLASS_E_CLASSNOTAVAILABLE"},
    {CO_E_DLLNOTFOUND, "CO_E_DLLNOTFOUND"},
    {CO_E_ERRORINDLL, "CO_E_ERRORINDLL"},
    {E_OUTOFMEMORY, "E_OUTOFMEMORY"},
    {E_UNEXPECTED, "E_UNEXPECTED"},
    {TYPE_E_CANTLOADLIBRARY, "TYPE_E_CANTLOADLIBRARY"},
    {TYPE_E_INVDATAREAD, "TYPE_E_INVDATAREAD"},
    {TYPE_E_REGISTRYACCESS, "TYPE_E_REGISTRYACCESS"},
};

}  // namespace

std::string HResultText(HRESULT hr)
{
    for (const NamedResult& known : kResults)
        if (known.hr == hr) return known.name;
    return platform::text::Format("0x%08X", static_cast<unsigned>(hr));
}

std::string RegistrationFailureText(HRESULT hr)
{
    const bool typeLibrary = hr == TYPE_E_CANTLOADLIBRARY || hr == TYPE_E_INVDATAREAD;
    const std::string cause = typeLibrary ? platform::LastTypeLibError() : platform::registry::LastError();
    return cause.empty() ? HResultText(hr) : cause + " (" + HResultText(hr) + ")";
}

}  // namespace codecheck
