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

}  // namespace

// Every build registers its classes under the woodeu ProgIDs: they follow the last registration.
Eu5Build::Eu5Build(const Eu5Identity& id)
    : classes_{{
          {ClassRole::Code, &id.classes.code, "WoodEu.Code.1", "WoodEu.Code"},
          {ClassRole::CodeService, &id.classes.codeService, "WoodEu.CodeService.1", "WoodEu.CodeService"},
          {ClassRole::MembDef, &id.classes.membDef, "WoodEu.MembDef.1", "WoodEu.MembDef"},
          {ClassRole::MembCalc, &id.classes.membCalc, "WoodEu.MembCalc.1", "WoodEu.MembCalc"},
          {ClassRole::MembRes, &id.classes.membRes, "WoodEu.MembRes.1", "WoodEu.MembRes"},
      }},
      identity_{
          .classes = classes_,
          .groupName = id.groupName,
          .codeName = id.codeName,
          .groupId = kGroupId,
          .codeClsid = &id.classes.code,
          .descriptionStringId = 1,
          .keepTypeLibOnUnregister = true,
          .shortName = id.shortName,
          .reportName = kShortName,
      },
      objectMap_{{
          {&id.classes.code, &ComObject<timberfw::CoEu5Code>::CreateInstance, nullptr},
          {&id.classes.codeService, &ComObject<timberfw::CoEu5CodeService>::CreateInstance, nullptr},
          {&id.classes.membDef, &ComObject<timberfw::CoEu5MembDef>::CreateInstance, nullptr},
          {&id.classes.membCalc, &ComObject<timberfw::CoEu5MembCalc>::CreateInstance, nullptr},
          {&id.classes.membRes, &ComObject<timberfw::CoEu5MembRes>::CreateInstance, nullptr},
      }},
      definition_{
          .server = {.identity = identity_, .objectMap = objectMap_, .ownResources = OwnResources()},
          .codeGuidText = id.codeGuidText,
          .codeId = id.codeId,
          .languageName = kShortName,
          .mainReportTemplate = kMainReportTemplate,
          .detailReportTemplate = kDetailReportTemplate,
          .bitmapModuleName = kDllName,
          .dialogPolicy = &kDialogPolicy,
          .catalogues = &Eu5Catalogues(),
          .recordLayout = &Eu5RecordLayout(),
          .engineProfile = &Eu5EngineProfile(),
      }
{
}

}  // namespace woodeu
