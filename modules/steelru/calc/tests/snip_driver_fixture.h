// A calculation driver over steelru's tables and the reference host's objects of one member, for
// the tests of the accessors the SNiP checks read. The definition record is the framework's test
// record: the host data access reaches any module's record through the same parts.
#pragma once

#include <memory>

#include "common/codefw/mcal_norm.h"
#include "common/codefw/testing/variant_module/variant_record.h"
#include "common/modulecore/tests/host_exchange_fixture.h"
#include "host/objects/member_host_objects.h"
#include "host/objects/member_model.h"
#include "modules/steelru/calc/snip_accessors.h"
#include "modules/steelru/calc/snip_check.h"
#include "modules/steelru/tables/host_tables.h"

namespace steelru::testing {

class SnipDriverTest : public hostexchange::HostExchangeTest {
protected:
    SnipDriverTest() { model_->points.resize(1); }

    // The driver over the model as it stands, with the host's objects bound; the framework's
    // test record unless the check needs steelru's own.
    void Bind(codefw::CreateCodeCheckFn check = &CreateSnipCheck,
              codefw::CreateDefinitionRecordFn record = &variantmodule::CreateVariantRecord)
    {
        host_ = host::CreateMemberHostObjects(model_);
        driver_ = std::make_unique<codefw::MCAL_Norm>(check, record, kMessageLists,
                                                      kHostValues, kCalcConfig);
        driver_->SetPointData(host_.forces.Get());
        driver_->SetSection(host_.section.Get());
        driver_->SetMaterial(host_.member.Get());
        if (model_->calcParams) driver_->SetCaseData(host_.calcParams.Get());
        access_ = std::make_unique<SnipAccessors>(*driver_, record_);
    }

    std::shared_ptr<host::MemberModel> model_ = std::make_shared<host::MemberModel>();
    host::MemberHostObjects host_;
    std::unique_ptr<codefw::MCAL_Norm> driver_;
    CODE_Result record_;
    std::unique_ptr<SnipAccessors> access_;
};

}  // namespace steelru::testing
