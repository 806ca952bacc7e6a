// woodpol's member results over the reference host, as the detailed checks see them: the results
// container with its detailed checks, one calculation point whose section, material and design
// strengths a test sets, and a member whose shear force the host's force calculator gives along
// it (10 kN at the start to -10 kN at the end unless a test says otherwise).
#pragma once

#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "common/codefw/results/mres_results.h"
#include "common/codefw/testing/member_results_host.h"
#include "host/objects/host_classes.h"
#include "modules/woodpol/detail/pn_detail_results.h"
#include "modules/woodpol/results/pn_results.h"

namespace woodpol_detail_test {

// A 6 m member of 0.12 x 0.4 m with all four checks on, every value valid.
inline woodpol::DTR_Data PnValidDetailInput()
{
    woodpol::DTR_Data d;
    d.TransComp = {.Angle = 0.0, .Dista = 1.0, .LengthL = 0.1, .LengthL1 = 0.5, .Load = 10.0e3, .Enabled = 1};
    d.Cuts = {.CutType = 0, .Case = 1, .La = 0.1, .Lb = 0.2, .He = 0.3, .Enabled = 1};
    d.Curves = {.Type = 2, .Mapd = 50.0e3, .Alfa = 5.0, .Rin = 10.0, .Hap = 0.6, .T = 0.03, .VolumeRatio = 0.5,
                .Enabled = 1};
    d.Openings = {.PositionMode = 0, .Positions = {0.5}, .Sizes = {0.1}, .MemberLength = 6.0, .Enabled = 1};
    return d;
}

// The results container with the host bindings the host of the tests makes.
class PnMresTables : public codefw::MRES_Results {
public:
    PnMresTables() : MRES_Results(woodpol::kPnResults) {}
    void SetPointData(HostForcesData* forces) { Results().SetPointData(forces); }
    void SetSection(HostSectionData* section) { Results().SetSection(section); }
    void SetMaterial(HostMemberData* member) { Results().SetMaterial(member); }
    void ReleaseHostData() { Results().ReleaseHostData(); }
    void Reset() { Results().Reset(); }
    std::string LoadText(int id) const { return Results().LoadText(id); }
};

// The host's classes, registered before the results are made.
struct PnHostClasses {
    std::optional<host::HostClasses> classes{std::in_place};
};

class PnDetailHost : private PnHostClasses, public codefwtest::MemberResultsHost<PnMresTables> {
public:
    static constexpr LONG kDepthCode = 1, kWidthCode = 4;

    PnDetailHost() : MemberResultsHost("timbra", "woodpol") { ShearAlong(10.0e3, -10.0e3); }

    woodpol::PnDetailResults& Detail() { return static_cast<woodpol::PnDetailResults&>(*tables.Detailed()); }
    woodpol::DTR_Data& Data() { return Detail().Data(); }
    woodpol::CODE_Result& Record() { return woodpol::PnRecordOf(tables.Results()); }

    // The shear force Vz (N) at the member start and end, linear between.
    void ShearAlong(double start, double end)
    {
        Model().itemNumber = 12;
        Model().points = {{0.0, {}}, {1.0, {}}};
        Model().points[0].forces.shearZ = start;
        Model().points[1].forces.shearZ = end;
        classes->Applications().AddMember(std::make_shared<host::MemberModel>(Model()));
    }
    // A rectangle b x h (m) of a prismatic member: woodpol's ids 5 and 2 are the host's codes 4
    // and 1.
    void Rectangle(double b, double h)
    {
        SectionProperty(kWidthCode, b);
        SectionProperty(kDepthCode, h);
    }
    // A member tapered symmetrically from depth hEnds at its ends (the host's view 4) to hMid at
    // mid-span (view 3), of width b.
    void Tapered(double b, double hEnds, double hMid)
    {
        Model().section.kind = 1;
        for (LONG view : {3, 4}) Model().section.properties[view][kWidthCode] = b;
        Model().section.properties[4][kDepthCode] = hEnds;
        Model().section.properties[3][kDepthCode] = hMid;
    }
    // Material item 7: 0 solid timber, 1 glulam.
    void TimberKind(int kind) { Model().material.integers[1] = kind; }
    // A hand value as the unit service formats it; never empty.
    std::string Shown(int kind, double value)
    {
        std::string text = tables.Results().FormatValueWithUnit(kind, value);
        EXPECT_FALSE(text.empty()) << kind << " " << value;
        return text;
    }
    std::string WithUnit(int kind, double value) { return Shown(kind, value) + ' ' + tables.Results().UnitName(kind); }
    // Report keys as the host asks them in the detailed mode.
    std::string Value(const std::string& key)
    {
        std::string line = "(unknown)", second;
        return tables.GetValueKey(key, line, second) ? line : "(unknown)";
    }
    int Condition(const std::string& key)
    {
        std::string text = key;
        return tables.GetConditionKey(text);
    }
};

}  // namespace woodpol_detail_test
