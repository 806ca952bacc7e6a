// What each build of the Eurocode 5 module is to show the host, as its identity table states
// it: woodeu and its Finnish-annex build woodfi, which register their own classes under woodeu's
// ProgIDs and keep their type library when unregistered, and woodfr, with ProgIDs of its own and
// a type library it removes. All have woodeu's description and group 2.
#pragma once

#include "common/modulecore/testing/registration_facts.h"
#include "platform/com/types.h"

namespace eu5_test {

// The ProgIDs woodeu's builds register its classes under, in the order of the class table.
inline constexpr const char* kProgIds[5][2] = {
    {"WoodEu.Code.1", "WoodEu.Code"},         {"WoodEu.CodeService.1", "WoodEu.CodeService"},
    {"WoodEu.MembDef.1", "WoodEu.MembDef"},   {"WoodEu.MembCalc.1", "WoodEu.MembCalc"},
    {"WoodEu.MembRes.1", "WoodEu.MembRes"},
};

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
    const char* const (*progIds)[2] = kProgIds;  // five rows: ProgID, version-independent ProgID
    bool keepsTypeLib = true;                     // left registered when the build is unregistered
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

inline constexpr const char* kFrProgIds[5][2] = {
    {"WoodFr.Code.1", "WoodFr.Code"},         {"WoodFr.CodeService.1", "WoodFr.CodeService"},
    {"WoodFr.MembDef.1", "WoodFr.MembDef"},   {"WoodFr.MembCalc.1", "WoodFr.MembCalc"},
    {"WoodFr.MembRes.1", "WoodFr.MembRes"},
};

inline constexpr BuildFacts kWoodfr{
    "woodfr", "SOFTWARE\\Kelvast\\COM Services\\Eurocode 5 FR_12_05_2003 - Kelvast 2003", "EC5_FR_12_05_2003",
    {"{8F8B00D0-C6DC-47BE-9809-D254BA55FCAA}", "{8C430017-28E2-4F64-9155-5C491099A609}",
     "{2F1E712F-9364-4DA7-BE51-986006451107}", "{F36E0934-3D1D-4535-A70C-17DB658FB147}",
     "{A4B6C268-5783-44E1-990D-32994793985C}"},
    "{8F8B00D0-C6DC-47be-9809-D254BA55FCAA}", 468, "TypeLib\\{D4D05A7C-2565-4F47-8E69-9EA7F8B3DC6A}\\1.0", "E5fCodeLib",
    kFrProgIds, false};

// A build as the shared contracts of every module take it (moduletest::RegistrationContract,
// moduletest::CodeObjectContract) and as the contracts of the Eurocode 5 builds take it.
template <const BuildFacts& B>
struct Build {
    static constexpr const BuildFacts& kBuild = B;
    static constexpr const char* kName = B.name;
    static constexpr const char* kEntry = B.entry;
    static constexpr LONG kModuleKind = 2;
    static constexpr moduletest::ClassKeys kClasses[] = {
        {B.clsids[0], B.progIds[0][0], B.progIds[0][1]}, {B.clsids[1], B.progIds[1][0], B.progIds[1][1]},
        {B.clsids[2], B.progIds[2][0], B.progIds[2][1]}, {B.clsids[3], B.progIds[3][0], B.progIds[3][1]},
        {B.clsids[4], B.progIds[4][0], B.progIds[4][1]},
    };
    static constexpr moduletest::RegistrationFacts kFacts{
        .entry = B.entry,
        .codeName = B.codeName,
        .groupId = 2,
        .guid = B.clsids[0],
        .description = "EU5 code Data Dimensioning Object",
        .typeLibKey = B.typeLibKey,
        .typeLibName = B.typeLibName,
        .keepsTypeLib = B.keepsTypeLib,
        .classes = kClasses,
    };
};

using Woodeu = Build<kWoodeu>;
using Woodfi = Build<kWoodfi>;
using Woodfr = Build<kWoodfr>;

}  // namespace eu5_test
