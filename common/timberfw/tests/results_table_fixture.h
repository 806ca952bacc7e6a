// The results table over a record, a definition and a host member the test fills by hand: every
// language text of the table reads "t" and its number, units are the module's own (cm, kN, MPa)
// and the host shows four significant digits.
#pragma once

#include <memory>
#include <string>

#include "common/timberfw/ec5_calc_record.h"
#include "common/timberfw/ec5_context.h"
#include "common/timberfw/ec5_host_data.h"
#include "common/timberfw/ec5_results_table.h"
#include "common/timberfw/testing/member_check_setup.h"
#include "common/timberfw/tests/language_fixture.h"
#include "host/objects/member_host_objects.h"
#include "host/objects/member_model.h"
#include "host/objects/unit_service.h"
#include "hostapi/memb_definition.h"

namespace timberfwtest {

// What a case of the table sets before it asks.
struct TableState {
    timberfw::EC5_CalcRecord record;
    MEMB_Definition definition;
    host::MemberModel model;
};

// Small setters the cases of the table share.
inline void SetResults(TableState& s) { s.record.FinalResults = 1; }
inline void SetFire(TableState& s) { s.record.IsFire = 1; }
inline void SetHostForces(TableState& s, double n, double vy, double vz, double my, double mz)
{
    s.model.points[0].forces = {n, vy, vz, 0.0, my, mz};
}
// A tapered or curved beam check of the curve type, bent about y.
inline void SetCurved(TableState& s, LONG type)
{
    s.definition.CodeData.CurveInts = {1, type};
    SetHostForces(s, 0.0, 0.0, 0.0, 2000.0, 0.0);
}

// Deflection checks switched on with a governing case: L = 6 m, final y with n = 300 and
// displacement y with n = 150.
inline void SetFinalYCheck(TableState& s, double deflection)
{
    s.definition.MemberLength = 6.0;
    s.definition.DeflFlagsY |= 0x1;
    s.definition.FinLimitY = 300.0;
    s.record.Messages.DeflFinY = deflection;
    s.record.Messages.CaseTextFinY = "LC 1";
}
inline void SetDispYCheck(TableState& s, double displacement)
{
    s.definition.MemberLength = 6.0;
    s.definition.DeflFlagsZ |= 0x2;
    s.definition.DispLimitY = 150.0;
    s.record.Messages.DispY = displacement;
    s.record.Messages.CaseTextDispY = "LC 2";
}

inline std::string NumberedTexts()
{
    std::string script = "RESOURCE-SCRIPT 1\nSTRINGTABLE\n";
    auto add = [&](int first, int last) {
        for (int id = first; id <= last; ++id) script += "  " + std::to_string(id) + " \"t" + std::to_string(id) + "\"\n";
    };
    add(21000, 21500);
    add(21770, 21804);
    add(24570, 24620);
    return script + "END\n";
}

class ResultsTableTest : public LanguageTest {
protected:
    void SetUp() override
    {
        LanguageTest::SetUp();
        Write(std::string(timberfw::ThisModuleDefinition().languageName) + "_001.dll", NumberedTexts());
        BindHost();
        units_->SetUnitMode(0);
        units_->SetDisplayDigits(4);
        state_.model.points.resize(1);
        state_.model.material.integers[1] = 1;  // a material kind
        Apply();
        context_.Init(&hostData_, &timberfw::ThisModule().Language(), &state_.record, &state_.definition);
        ASSERT_TRUE(context_.BuildLangDllPath(1));
    }

    // Hands the host member of the state to the host objects.
    void Apply()
    {
        objects_ = host::CreateMemberHostObjects(std::make_shared<const host::MemberModel>(state_.model));
        BindMemberObjects(hostData_, objects_);
        hostData_.BindUnits(units_.Get());
    }

    // The state of a case: the base state with the case's setter applied, handed to the host.
    void Prepare(const TableState& base, void (*setup)(TableState&))
    {
        state_ = base;
        setup(state_);
        Apply();
    }

    void SetForces(double n, double vy, double vz, double my, double mz)
    {
        SetHostForces(state_, n, vy, vz, my, mz);
        Apply();
    }

    std::string Cell(SHORT row, SHORT column) const { return timberfw::ResultCellText(context_, row, column); }
    int Visible(SHORT row) const { return timberfw::IsResultRowVisible(context_, row); }

    platform::ComPtr<host::UnitService> units_ = host::MakeHostObject<host::UnitService>();
    host::MemberHostObjects objects_;
    timberfw::EC5_HostData hostData_;
    TableState state_;
    timberfw::EC5_Context context_;
};

}  // namespace timberfwtest
