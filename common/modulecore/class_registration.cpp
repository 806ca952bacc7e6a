/*
 * Writes and deletes the registry keys under HKEY_CLASSES_ROOT by which COM finds a module's
 * classes. Registering a class writes its two ProgID keys, each with a CLSID subkey, and then the
 * CLSID tree, which points back to the ProgIDs and names the module file. The same function turns
 * the class id into text for writing, comparing and deleting, so the three agree.
 */
#include "common/modulecore/class_registration.h"

#include "platform/registry/reg_key.h"
#include "platform/com/guid.h"

namespace modulecore {
namespace {

// A key with a default value and one subkey with a default value; ERROR_SUCCESS or the error.
LONG WriteKeyWithSubkey(const std::string& path, const std::string& value, const char* subkey,
                        const std::string& subvalue)
{
    platform::RegKey key;
    if (LONG r = key.Create(HKEY_CLASSES_ROOT, path); r != ERROR_SUCCESS) return r;
    if (LONG r = key.SetString(nullptr, value); r != ERROR_SUCCESS) return r;
    platform::RegKey sub;
    if (LONG r = sub.Create(key.Get(), subkey); r != ERROR_SUCCESS) return r;
    return sub.SetString(nullptr, subvalue);
}

LONG WriteClsidTree(const ClassIdentity& cls, const std::string& clsid, const ClassKeyData& data)
{
    platform::RegKey clsidRoot;
    if (LONG r = clsidRoot.Create(HKEY_CLASSES_ROOT, "CLSID"); r != ERROR_SUCCESS) return r;
    platform::RegKey key;
    if (LONG r = key.Create(clsidRoot.Get(), clsid); r != ERROR_SUCCESS) return r;
    if (LONG r = key.SetString(nullptr, data.description); r != ERROR_SUCCESS) return r;
    const struct {
        const char* name;
        std::string value;
    } subkeys[] = {{"ProgID", cls.progId},
                   {"VersionIndependentProgID", cls.versionIndependentProgId},
                   {"InprocServer32", data.modulePath}};
    for (const auto& s : subkeys) {
        platform::RegKey sub;
        if (LONG r = sub.Create(key.Get(), s.name); r != ERROR_SUCCESS) return r;
        if (LONG r = sub.SetString(nullptr, s.value); r != ERROR_SUCCESS) return r;
    }
    // The loop's handle to InprocServer32 has gone out of scope, so the key is opened again to
    // take a second, named value.
    platform::RegKey server;
    if (LONG r = server.Open(key.Get(), "InprocServer32", KEY_ALL_ACCESS); r != ERROR_SUCCESS) return r;
    return server.SetString("ThreadingModel", "both");
}

LONG RegisterClass(const ClassIdentity& cls, const ClassKeyData& data)
{
    const std::string clsid = platform::GuidToString(*cls.clsid);
    if (LONG r = WriteKeyWithSubkey(cls.progId, data.description, "CLSID", clsid); r != ERROR_SUCCESS) return r;
    if (LONG r = WriteKeyWithSubkey(cls.versionIndependentProgId, data.description, "CLSID", clsid);
        r != ERROR_SUCCESS)
        return r;
    return WriteClsidTree(cls, clsid, data);
}

// Modules that share a ProgID (one code under several national annexes) leave it to the one
// registered last: a ProgID is removed only while it still leads to this class.
void DeleteProgIdOf(const std::string& progId, const std::string& clsid)
{
    bool ours = false;
    {
        // Lives only in this block, so it is gone before the tree that contains its key is
        // deleted.
        platform::RegKey key;
        // A ProgID whose CLSID subkey cannot be opened is left alone.
        if (key.Open(HKEY_CLASSES_ROOT, progId + "\\CLSID", KEY_READ) != ERROR_SUCCESS) return;
        // With modules A and B registered in that order under one ProgID, the subkey holds B's
        // class id. Unregistering A finds a different text and leaves the key; unregistering B
        // deletes it.
        ours = key.QueryString(nullptr) == clsid;
    }
    if (ours) RegDeleteTree(HKEY_CLASSES_ROOT, progId.c_str());
}

}  // namespace

HRESULT RegisterClassKeys(const ModuleIdentity& identity, const ClassKeyData& data)
{
    // Nothing is rolled back: keys written before the failure stay.
    for (const ClassIdentity& cls : identity.classes)
        if (LONG r = RegisterClass(cls, data); r != ERROR_SUCCESS) return HRESULT_FROM_WIN32(r);
    return S_OK;
}

void UnregisterClassKeys(const ModuleIdentity& identity)
{
    // The results of the deletions are dropped, so a missing key or a failure in one class does
    // not keep the next one from being handled.
    for (const ClassIdentity& cls : identity.classes) {
        const std::string clsid = platform::GuidToString(*cls.clsid);
        DeleteProgIdOf(cls.progId, clsid);
        DeleteProgIdOf(cls.versionIndependentProgId, clsid);
        platform::RegKey clsidRoot;
        if (clsidRoot.Open(HKEY_CLASSES_ROOT, "CLSID", KEY_ALL_ACCESS) == ERROR_SUCCESS)
            RegDeleteTree(clsidRoot.Get(), clsid.c_str());
    }
}

}  // namespace modulecore
