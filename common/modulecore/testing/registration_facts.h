// What a module's DllRegisterServer is to leave in the registry, stated as data by each module's
// tests, and the checks of it that every module's registration tests run.
#pragma once

#include <filesystem>
#include <span>
#include <string>

#include "platform/com/types.h"

namespace moduletest {

struct ClassKeys {
    const char* clsid;
    const char* progId;
    const char* viProgId;
};

struct RegistrationFacts {
    const char* entry;  // the discovery key under HKEY_LOCAL_MACHINE
    const char* codeName;
    DWORD groupId;
    const char* guid;         // of the code object
    const char* description;  // of every class
    const char* typeLibKey;   // "TypeLib\\{...}\\1.0" under HKEY_CLASSES_ROOT
    const char* typeLibName;
    bool keepsTypeLib;                   // left registered by DllUnregisterServer
    std::span<const ClassKeys> classes;  // in the module's table order, the code object first
};

// The discovery key holds its four values, and nothing else.
void ExpectDiscoveryEntry(const RegistrationFacts& facts);
// Both ProgIDs of each class lead to it; its key holds the description, the ProgIDs, the module
// file (its real path) with threading model "both"; the type library is registered.
void ExpectClassKeys(const RegistrationFacts& facts, const std::string& modulePath);
// No key of any class, nor the discovery key; the "COM Services" key stays.
void ExpectClassesAndEntryGone(const RegistrationFacts& facts);
// No class key at all, after a registration that was refused.
void ExpectNoClassKeys(const RegistrationFacts& facts);

std::string FileText(const std::filesystem::path& path);

}  // namespace moduletest
