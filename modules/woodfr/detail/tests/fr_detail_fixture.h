// woodfr's detailed checks over a member of tests/data (the solid timber beam
// fr_detail_beam.json by default: b = 0.12 m, h = 0.3 m, L = 4 m, Vz = 30 - 48 x kN), with the
// design strengths fc,90,d = 2.0 MPa and fv,d = 1.5 MPa and an input record of its own that the
// checks are bound to, as the results holder binds its own.
#pragma once

#include "common/timberfw/tests/detail_checks_fixture.h"
#include "modules/woodfr/detail/fr_detail_checks.h"

namespace woodfrtest {

class FrDetailFixture : public timberfwtest::DetailChecksFixture {
protected:
    const char* MemberFile() const override { return "fr_detail_beam.json"; }
    void SetUp() override
    {
        DetailChecksFixture::SetUp();
        fr_.SetInput(&input_);
    }

    // Each part valid on the beam, all switched off.
    void ValidParts()
    {
        input_.TransComp = {.A = 0.2, .L = 0.1, .L1 = 0.0, .F = 1000.0};
        input_.Openings = {.PositionMode = 1, .Positions = {1.0, 2.0}, .Sizes = {0.1, 0.1}, .MemberLength = 4.0};
        input_.Notch = {.Case = 0, .X = 0.1, .SlopeLength = 0.0, .He = 0.2};
    }
    void SwitchOn(bool transComp, bool openings, bool notch)
    {
        input_.TransComp.Enabled = transComp;
        input_.Openings.Enabled = openings ? 1 : 0;
        input_.Notch.Enabled = notch;
    }

    woodfr::FR_DetailChecks fr_{context_};
};

}  // namespace woodfrtest
