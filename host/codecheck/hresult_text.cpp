/*
 * Formats a result code as eight hex digits and, when a fixed table knows it, adds its symbolic
 * name and a short meaning. The table mixes registry errors, converted to HRESULT form as it is
 * built, with plain COM results, so one lookup by value serves both. An unknown code still gives
 * its number, so there is always something to print.
 */
#include "host/codecheck/hresult_text.h"

#include "platform/registry/transaction.h"
#include "platform/text/text.h"

namespace codecheck {
namespace {

// Both pointers refer to string literals, so the table owns nothing and can be built at compile
// time.
struct NamedResult {
    HRESULT hr;
    const char* name;
    const char* meaning;
};

// Stores the converted value, because callers hold HRESULTs and not raw Win32 errors: error 5 is
// matched as 0x80070005.
constexpr NamedResult Win32(LONG error, const char* name, const char* meaning)
{
    return {HRESULT_FROM_WIN32(error), name, meaning};
}

// The lookup runs from the top and stops at the first equal value, so order matters between
// entries that share one.
constexpr NamedResult kResults[] = {
    Win32(ERROR_FILE_NOT_FOUND, "ERROR_FILE_NOT_FOUND", "no such key or value"),
    Win32(ERROR_PATH_NOT_FOUND, "ERROR_PATH_NOT_FOUND", "the registry file's folder does not exist"),
    Win32(ERROR_ACCESS_DENIED, "ERROR_ACCESS_DENIED", "no write access to the registry"),
    Win32(ERROR_NOT_ENOUGH_MEMORY, "ERROR_NOT_ENOUGH_MEMORY", "out of memory"),
    Win32(ERROR_INVALID_PARAMETER, "ERROR_INVALID_PARAMETER", "invalid key or value name"),
    Win32(ERROR_MOD_NOT_FOUND, "ERROR_MOD_NOT_FOUND", "the module's own file was not found"),
    Win32(ERROR_BADDB, "ERROR_BADDB", "the registry file is malformed or unreadable"),
    Win32(ERROR_CANTWRITE, "ERROR_CANTWRITE", "the registry file could not be written"),
    Win32(ERROR_KEY_DELETED, "ERROR_KEY_DELETED", "a key was deleted by another change meanwhile"),
    Win32(ERROR_KEY_HAS_CHILDREN, "ERROR_KEY_HAS_CHILDREN", "the key has subkeys"),
    Win32(platform::registry::ERROR_REQUEST_ABORTED, "ERROR_REQUEST_ABORTED", "the change was abandoned"),
    {E_FAIL, "E_FAIL", "unspecified failure"},
    {E_NOTIMPL, "E_NOTIMPL", "not implemented"},
    {E_NOINTERFACE, "E_NOINTERFACE", "the object does not have the interface"},
    {E_POINTER, "E_POINTER", "a null pointer"},
    {E_INVALIDARG, "E_INVALIDARG", "an argument outside what the call takes"},
    {REGDB_E_CLASSNOTREG, "REGDB_E_CLASSNOTREG", "the class is not registered"},
    {CLASS_E_CLASSNOTAVAILABLE, "CLASS_E_CLASSNOTAVAILABLE", "the module does not serve the class"},
    {E_OUTOFMEMORY, "E_OUTOFMEMORY", "out of memory"},
    {E_UNEXPECTED, "E_UNEXPECTED", "unexpected failure"},
    {TYPE_E_CANTLOADLIBRARY, "TYPE_E_CANTLOADLIBRARY", "the type library beside the module cannot be loaded"},
    {TYPE_E_INVDATAREAD, "TYPE_E_INVDATAREAD", "the type library is malformed"},
    {TYPE_E_REGISTRYACCESS, "TYPE_E_REGISTRYACCESS", "the type library's keys could not be written"},
};

}  // namespace

std::string HResultText(HRESULT hr)
{
    // HRESULT is signed and failures are negative; the cast gives %X the unsigned argument it
    // expects.
    std::string text = platform::text::Format("0x%08X", static_cast<unsigned>(hr));
    for (const NamedResult& known : kResults)
        if (known.hr == hr) return text + " " + known.name + " (" + known.meaning + ")";
    return text;
}

}  // namespace codecheck
