// What each build of the Eurocode 5 module is to show the host, as its identity table states
// it: woodeu and its Finnish-annex build woodfi. Both register their own classes under woodeu's
// ProgIDs, with woodeu's description, group 2 and a type library they keep when unregistered.
#pragma once

#include "common/modulecore/testing/registration_facts.h"
#include "platform/com/types.h"

namespace eu5_test {

struct BuildFacts {
    const char* name;   // the module file "<name>.dll"
    const char* entry;  // the discovery key under HKEY_LOCAL_MACHINE
    const char* codeName;
    // Code, code service, member definition, member calculation, member results.
    const char* clsids[5];
    const char* codeGuidText;  // slot 50 of a member definition
    SHORT codeId;              // in member records handed to the host's dialogs
    const char* typeLibKey;
    const char* typeLibName;
};

inline constexpr BuildFacts kWoodeu{
    "woodeu", "SOFTWARE\\Kelvast\\COM Services\\Eurocode 5 - Kelvast 2000", "EC5",
    {"{8DD0B324-F193-11D2-999C-00201888053E}", "{8DD0B322-F193-11D2-999C-00201888053E}",
     "{4FD6AF55-F193-11D2-999C-00201888053E}", "{599FEF75-B423-11D9-869E-0050DA7675E2}",
     "{D21D5EC1-D296-11D3-86A1-0050DA7675E2}"},
    "{8DD0B324-F193-11d2-999C-00201888053E}", 433, "TypeLib\\{53A87BF9-08AE-4A48-AF25-AD3AC7E5C635}\\1.0", "Eu5CodeLib"};

inline constexpr BuildFacts kWoodfi{
    "woodfi", "SOFTWARE\\Kelvast\\COM Services\\Eurocode 5 Finnish NAD - Kelvast 2006", "EC5 - Finnish NAD",
    {"{8969ECB9-21F4-493F-B56E-2273691884E2}", "{3E45DE8B-D43F-4685-914A-86B8A7EA1BAE}",
     "{DFBF7FB8-96A6-4AE4-B5BC-40E84C727B40}", "{C26914E8-B057-4EF7-B4F1-7CB6D3C39EB4}",
     "{369B3465-7154-453B-86D3-0A93708D7E5A}"},
    "{8969ECB9-21F4-493f-B56E-2273691884E2}", 479, "TypeLib\\{127B526E-1E85-4E44-94BE-5721CC5E3F83}\\1.0", "E5FiCodeLib"};

// The ProgIDs every build registers its classes under, in the order of the class table.
inline constexpr const char* kProgIds[5][2] = {
    {"WoodEu.Code.1", "WoodEu.Code"},         {"WoodEu.CodeService.1", "WoodEu.CodeService"},
    {"WoodEu.MembDef.1", "WoodEu.MembDef"},   {"WoodEu.MembCalc.1", "WoodEu.MembCalc"},
    {"WoodEu.MembRes.1", "WoodEu.MembRes"},
};

// A build as the shared contracts of every module take it (moduletest::RegistrationContract,
// moduletest::CodeObjectContract) and as the contracts of the Eurocode 5 builds take it.
template <const BuildFacts& B>
struct Build {
    static constexpr const BuildFacts& kBuild = B;
    static constexpr const char* kName = B.name;
    static constexpr const char* kEntry = B.entry;
    static constexpr LONG kModuleKind = 2;
    static constexpr moduletest::ClassKeys kClasses[] = {
        {B.clsids[0], kProgIds[0][0], kProgIds[0][1]}, {B.clsids[1], kProgIds[1][0], kProgIds[1][1]},
        {B.clsids[2], kProgIds[2][0], kProgIds[2][1]}, {B.clsids[3], kProgIds[3][0], kProgIds[3][1]},
        {B.clsids[4], kProgIds[4][0], kProgIds[4][1]},
    };
    static constexpr moduletest::RegistrationFacts kFacts{
        .entry = B.entry,
        .codeName = B.codeName,
        .groupId = 2,
        .guid = B.clsids[0],
        .description = "EU5 code Data Dimensioning Object",
        .typeLibKey = B.typeLibKey,
        .typeLibName = B.typeLibName,
        .keepsTypeLib = true,
        .classes = kClasses,
    };
};

using Woodeu = Build<kWoodeu>;
using Woodfi = Build<kWoodfi>;

}  // namespace eu5_test
