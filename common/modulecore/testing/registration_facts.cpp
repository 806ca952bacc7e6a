/*
 * Compares the registry with the facts a module's tests state. The checks are non-fatal, so one
 * run reports each mismatch instead of stopping at the first. Reads give an optional, and an
 * absent key therefore fails the comparison with an expected text or number. The presence checks
 * belong after a successful registration, the absence checks after an unregistration or a refused
 * registration.
 */
#include "common/modulecore/testing/registration_facts.h"

#include <fstream>
#include <iterator>
#include <vector>

#include <gtest/gtest.h>

#include "common/modulecore/testing/registry_reader.h"

namespace moduletest {

void ExpectDiscoveryEntry(const RegistrationFacts& facts)
{
    EXPECT_EQ(ReadString(HKEY_LOCAL_MACHINE, facts.entry, "Code Name"), facts.codeName);
    EXPECT_EQ(ReadDword(HKEY_LOCAL_MACHINE, facts.entry, "Group ID"), facts.groupId);
    EXPECT_EQ(ReadString(HKEY_LOCAL_MACHINE, facts.entry, "GUID"), facts.guid);
    EXPECT_EQ(ReadDword(HKEY_LOCAL_MACHINE, facts.entry, "GUID Type"), 1u);
    // The vectors are compared in order, so the values must also have been written in this order;
    // a fifth value fails the check.
    EXPECT_EQ(ValueNames(HKEY_LOCAL_MACHINE, facts.entry),
              (std::vector<std::string>{"Code Name", "Group ID", "GUID", "GUID Type"}));
}

void ExpectClassKeys(const RegistrationFacts& facts, const std::string& modulePath)
{
    for (const ClassKeys& c : facts.classes) {
        SCOPED_TRACE(c.progId);
        // A class whose two ProgIDs are the same is simply checked twice.
        for (const char* progId : {c.progId, c.viProgId}) {
            EXPECT_EQ(ReadString(HKEY_CLASSES_ROOT, progId, nullptr), facts.description);
            EXPECT_EQ(ReadString(HKEY_CLASSES_ROOT, std::string(progId) + "\\CLSID", nullptr), c.clsid);
        }
        const std::string key = std::string("CLSID\\") + c.clsid;
        EXPECT_EQ(ReadString(HKEY_CLASSES_ROOT, key, nullptr), facts.description);
        EXPECT_EQ(ReadString(HKEY_CLASSES_ROOT, key + "\\ProgID", nullptr), c.progId);
        EXPECT_EQ(ReadString(HKEY_CLASSES_ROOT, key + "\\VersionIndependentProgID", nullptr), c.viProgId);
        EXPECT_EQ(ReadString(HKEY_CLASSES_ROOT, key + "\\InprocServer32", nullptr), modulePath);
        EXPECT_EQ(ReadString(HKEY_CLASSES_ROOT, key + "\\InprocServer32", "ThreadingModel"), "both");
    }
    EXPECT_EQ(ReadString(HKEY_CLASSES_ROOT, facts.typeLibKey, nullptr), facts.typeLibName);
}

void ExpectClassesAndEntryGone(const RegistrationFacts& facts)
{
    EXPECT_FALSE(KeyExists(HKEY_LOCAL_MACHINE, facts.entry));
    // The parent key holds the entries of other groups too, so unregistering one module must leave
    // it in place.
    EXPECT_TRUE(KeyExists(HKEY_LOCAL_MACHINE, "SOFTWARE\\Kelvast\\COM Services"));
    ExpectNoClassKeys(facts);
}

void ExpectNoClassKeys(const RegistrationFacts& facts)
{
    // The type library is left to the callers, because a module with keepsTypeLib set still has it
    // after unregistering.
    for (const ClassKeys& c : facts.classes) {
        EXPECT_FALSE(KeyExists(HKEY_CLASSES_ROOT, c.progId)) << c.progId;
        EXPECT_FALSE(KeyExists(HKEY_CLASSES_ROOT, c.viProgId)) << c.viProgId;
        EXPECT_FALSE(KeyExists(HKEY_CLASSES_ROOT, std::string("CLSID\\") + c.clsid)) << c.clsid;
    }
}

std::string FileText(const std::filesystem::path& path)
{
    // Binary mode keeps line ends as stored, so two texts compare byte for byte. A file that
    // cannot be opened gives an empty string.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace moduletest
