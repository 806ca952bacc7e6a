// The identity of the woodfi module, the Eurocode 5 module built under the Finnish-annex
// identity: its own classes, discovery entry, code GUID text and code id. Its ProgIDs, files,
// texts and dialogs are woodeu's.
#include "modules/woodeu/eu5_build.h"

namespace woodfi {
namespace {

using platform::MakeGuid;

constexpr woodeu::Eu5Identity kIdentity{
    .groupName = "Eurocode 5 Finnish NAD - Kelvast 2006",
    .codeName = "EC5 - Finnish NAD",
    .shortName = "woodfi",
    .classes = {.code = MakeGuid("{8969ECB9-21F4-493F-B56E-2273691884E2}"),
                .codeService = MakeGuid("{3E45DE8B-D43F-4685-914A-86B8A7EA1BAE}"),
                .membDef = MakeGuid("{DFBF7FB8-96A6-4AE4-B5BC-40E84C727B40}"),
                .membCalc = MakeGuid("{C26914E8-B057-4EF7-B4F1-7CB6D3C39EB4}"),
                .membRes = MakeGuid("{369B3465-7154-453B-86D3-0A93708D7E5A}")},
    // The code class identifier as stored member definitions carry it, "f" in lower case.
    .codeGuidText = "{8969ECB9-21F4-493f-B56E-2273691884E2}",
    .codeId = 479,
};

}  // namespace
}  // namespace woodfi

const timberfw::ModuleDefinition& timberfw::ThisModuleDefinition()
{
    static const woodeu::Eu5Build build(woodfi::kIdentity);
    return build.Definition();
}
