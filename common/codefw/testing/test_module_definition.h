// The definition of a test executable that stands in for a framework-A module: it goes by one
// name (registry group, language library, report) and makes only the classes a test registers.
#pragma once

#include <span>

#include "common/codefw/code_module.h"

namespace codefwtest {

inline constexpr CLSID kNoClass = platform::MakeGuid("{00000000-0000-0000-0000-000000000000}");

class TestModuleDefinition {
public:
    // classes: those the tests need, each with its role; answers: the objects' fixed answers;
    // adjoining: the buckling types from adjoining members; pictures: the coefficients of choices;
    // createRecord: the definition record (none: no definition object); profiles: the shared
    // dialogs' profiles.
    constexpr explicit TestModuleDefinition(const char* name, std::span<const modulecore::ClassIdentity> classes = {},
                                            const codefw::ObjectAnswers& answers = {},
                                            const codefw::AdjoiningTypes& adjoining = {},
                                            const codefw::PictureCoefficients& pictures = {},
                                            codefw::CreateDefinitionRecordFn createRecord = nullptr,
                                            const codefw::DialogProfiles& profiles = {})
        : identity_{
              .classes = classes,
              .groupName = name,
              .codeName = "Test code",
              .groupId = 0,
              .codeClsid = &kNoClass,
              .descriptionStringId = 1,
              .keepTypeLibOnUnregister = false,
              .shortName = name,
              .reportName = name,
          },
          definition_{.server = {.identity = identity_, .objectMap = {}, .ownResources = {}},
                      .createRecord = createRecord,
                      .dialogProfiles = profiles,
                      .messages = {},
                      .hostValues = {},
                      .answers = answers,
                      .calcConfig = {},
                      .adjoining = adjoining,
                      .pictureCoefficients = pictures}
    {
    }
    // The definition refers to the identity held here.
    TestModuleDefinition(const TestModuleDefinition&) = delete;
    TestModuleDefinition& operator=(const TestModuleDefinition&) = delete;

    constexpr const codefw::ModuleDefinition& Get() const { return definition_; }

private:
    modulecore::ModuleIdentity identity_;
    codefw::ModuleDefinition definition_;
};

}  // namespace codefwtest
