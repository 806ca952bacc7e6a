/*
 * Turns the description of one build into the linked tables that a timber module is served from:
 * ProgIDs, class identities, module identity, object map and module definition. The constructor
 * does all the work in its initialiser list, and each table draws on those before it, so the
 * member order in the class matters: progIds_ must exist before classes_ takes c_str() pointers
 * from it, and definition_ comes last because it takes identity_ and objectMap_. Files and
 * resources fall back to woodeu's through the helpers here, while each null data entry is replaced
 * on its own by woodeu's default.
 */
#include "modules/woodeu/eu5_build.h"

#include "common/modulecore/unit_kinds.h"
#include "common/timberfw/co_eu5_code.h"
#include "common/timberfw/co_eu5_code_service.h"
#include "common/timberfw/co_eu5_memb_calc.h"
#include "common/timberfw/co_eu5_memb_def.h"
#include "common/timberfw/co_eu5_memb_res.h"
#include "modules/woodeu/catalogue/eu5_catalogues.h"
#include "modules/woodeu/catalogue/eu5_engine_profile.h"
#include "modules/woodeu/catalogue/eu5_record_layout.h"
#include "modules/woodeu/woodeu_names.h"
#include "modules/woodeu/woodeu_resources.h"

namespace woodeu {
namespace {

using modulecore::ClassRole;
using platform::ComObject;

// The template's caption, no icon, 1 for a modal run however it ended, no fill before a
// modeless window shows, no help of their own, "2,5" read as 2.5 and kind 10 force per length.
constexpr moduleui::DialogPolicy kDialogPolicy{.modalResult = moduleui::ModalResult::kPrepared,
                                               .commaAsDecimalPoint = true,
                                               .unitKinds = &modulecore::kUnitKindsWithForcePerLength};

// ownResources is left at its null default, which ResourcesOf() turns into woodeu's own resources.
constexpr Eu5Files kWoodeuFiles{.progIdStem = "WoodEu",
                                .languageName = kShortName,
                                .mainReportTemplate = kMainReportTemplate,
                                .detailReportTemplate = kDetailReportTemplate,
                                .dllName = kDllName,
                                .keepTypeLibOnUnregister = true};

// The choice is all or nothing: a build with its own Eu5Files gets no field filled in from
// woodeu's, so a template left null there reaches the definition as null.
const Eu5Files& FilesOf(const Eu5Identity& id) { return id.files ? *id.files : kWoodeuFiles; }

// A build whose files name no resources of their own compiles in woodeu's.
std::string_view ResourcesOf(const Eu5Identity& id)
{
    const Eu5Files& files = FilesOf(id);
    // Tested apart from the files pointer, because a build can bring its own files and still leave
    // this function null.
    return files.ownResources ? files.ownResources() : OwnResources();
}

// "<stem>.<class>.1" and "<stem>.<class>" of each class, in the order of the class table.
std::array<std::string, 10> ProgIdsOf(const char* stem)
{
    // The order must match the constructor's class table, which picks the strings by fixed index:
    // class i owns ids[2 * i] and ids[2 * i + 1].
    constexpr const char* kClassNames[] = {"Code", "CodeService", "MembDef", "MembCalc", "MembRes"};
    std::array<std::string, 10> ids;
    // The 5 is the number of names and half the array's size, so another class means changing all
    // three and the constructor's tables.
    for (std::size_t i = 0; i < 5; ++i) {
        // The name without version goes in first because the next line extends it: for stem
        // "WoodEu" and i = 2, ids[5] becomes "WoodEu.MembDef" and ids[4] "WoodEu.MembDef.1".
        ids[2 * i + 1] = std::string(stem) + "." + kClassNames[i];
        ids[2 * i] = ids[2 * i + 1] + ".1";
    }
    return ids;
}

}  // namespace

// woodeu's builds register their classes under the woodeu ProgIDs: they follow the last
// registration.
Eu5Build::Eu5Build(const Eu5Identity& id)
    : progIds_(ProgIdsOf(FilesOf(id).progIdStem)),
      classes_{{
          {ClassRole::Code, &id.classes.code, progIds_[0].c_str(), progIds_[1].c_str()},
          {ClassRole::CodeService, &id.classes.codeService, progIds_[2].c_str(), progIds_[3].c_str()},
          {ClassRole::MembDef, &id.classes.membDef, progIds_[4].c_str(), progIds_[5].c_str()},
          {ClassRole::MembCalc, &id.classes.membCalc, progIds_[6].c_str(), progIds_[7].c_str()},
          {ClassRole::MembRes, &id.classes.membRes, progIds_[8].c_str(), progIds_[9].c_str()},
      }},
      identity_{
          .classes = classes_,
          .groupName = id.groupName,
          .codeName = id.codeName,
          .groupId = kGroupId,
          .codeClsid = &id.classes.code,
          .descriptionStringId = 1,
          .keepTypeLibOnUnregister = FilesOf(id).keepTypeLibOnUnregister,
          .shortName = id.shortName,
          .reportName = FilesOf(id).languageName,
      },
      objectMap_{{
          {&id.classes.code, &ComObject<timberfw::CoEu5Code>::CreateInstance, nullptr},
          {&id.classes.codeService, &ComObject<timberfw::CoEu5CodeService>::CreateInstance, nullptr},
          {&id.classes.membDef, &ComObject<timberfw::CoEu5MembDef>::CreateInstance, nullptr},
          {&id.classes.membCalc, &ComObject<timberfw::CoEu5MembCalc>::CreateInstance, nullptr},
          {&id.classes.membRes, &ComObject<timberfw::CoEu5MembRes>::CreateInstance, nullptr},
      }},
      definition_{
          .server = {.identity = identity_, .objectMap = objectMap_, .ownResources = ResourcesOf(id)},
          .codeGuidText = id.codeGuidText,
          .codeId = id.codeId,
          .languageName = FilesOf(id).languageName,
          .mainReportTemplate = FilesOf(id).mainReportTemplate,
          .detailReportTemplate = FilesOf(id).detailReportTemplate,
          .bitmapModuleName = FilesOf(id).dllName,
          .dialogPolicy = id.data.dialogPolicy ? id.data.dialogPolicy : &kDialogPolicy,
          .catalogues = id.data.catalogues ? id.data.catalogues : &Eu5Catalogues(),
          .recordLayout = id.data.recordLayout ? id.data.recordLayout : &Eu5RecordLayout(),
          .engineProfile = id.data.engineProfile ? id.data.engineProfile : &Eu5EngineProfile(),
      }
{
}

}  // namespace woodeu
