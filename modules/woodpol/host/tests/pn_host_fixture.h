// woodpol's host data bound to the reference host's objects of one member, with the host's classes
// registered, for the tests of its host data access, over woodpol's definition record.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <utility>

#include "common/codefw/module_record.h"
#include "host/objects/call_log.h"
#include "host/objects/host_classes.h"
#include "host/objects/member_host_objects.h"
#include "modules/woodpol/definition/woodpol_record.h"
#include "modules/woodpol/host/pn_for_calculate.h"
#include "modules/woodpol/host/pn_host_accessors.h"
#include "modules/woodpol/host/pn_host_tables.h"

namespace pnhosttest {

// The definition the beam member file is checked with (pn_member_file_values_test works its
// values by hand): buckling about y and z, the host's factor of y standing, CoefZ 0.7, lateral
// buckling of both edges by their reference lengths (type 5), load at the centroid.
inline void SetBeamDefinition(woodpol::MembDefRecord& d)
{
    d.SuppCondY = d.SuppCondZ = 0;
    d.CoefY = 0.95;  // the host's 0.9 stands
    d.CoefZ = 0.7;
    d.LaterBuck = 1;
    d.UppFlange = d.LowFlange = 5;
    d.UppFlangeCoef = 0.55;
    d.LowFlangeCoef = 0.45;
    d.LoadLevel = 1;
}

class PnHostFixture : public ::testing::Test {
protected:
    // Binds every object the host has of the model: forces, section, material, calculation
    // parameters and load cases (the last two when the model has them).
    void Bind(std::shared_ptr<host::MemberModel> model, double memberLength = 10.0)
    {
        objects_ = host::CreateMemberHostObjects(std::move(model));
        host_.SetPointData(objects_.forces.Get());
        host_.SetSection(objects_.section.Get());
        host_.SetMaterial(objects_.member.Get());
        host_.SetCaseData(objects_.calcParams.Get());
        data_.SetCaseData2(objects_.loadCases.Get());
        host_.SetMemberLength(memberLength);
    }
    woodpol::MembDefRecord& Def() { return codefw::RecordAs<woodpol::MembDefRecord>(*host_.Definition()); }

    // The host's classes, registered before the host data make their own stream; the host's
    // application object for the force calculator.
    std::optional<host::HostClasses> classes_{std::in_place};
    const host::CallLogging logging_;
    host::MemberHostObjects objects_;
    // The framework's host data access, as the calculation object holds it, and woodpol's over it.
    codefw::INT_ForCalculate host_{woodpol::kHostValues, &woodpol::CreateDefinitionRecord};
    woodpol::PnForCalculate data_{host_};
    woodpol::PnHostAccessors in_{data_};
};

}  // namespace pnhosttest
