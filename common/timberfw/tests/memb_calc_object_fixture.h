// A member calculation object over the reference host: a member-definition object bound in slot
// 11, the host's data objects of a member file in slots 13 to 16, the host's stream class
// registered in the process and a language directory the module's host client can point at. The
// member number the messages list is forces information 9: the model's itemNumber.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "common/timberfw/co_eu5_memb_calc.h"
#include "common/timberfw/co_eu5_memb_def.h"
#include "common/timberfw/member_defaults.h"
#include "common/timberfw/tests/engine_run_fixture.h"
#include "common/timberfw/tests/host_data_fixture.h"
#include "common/timberfw/tests/host_default_sources.h"
#include "common/timberfw/tests/language_fixture.h"
#include "host/memberrun/member_definition.h"
#include "host/objects/host_classes.h"
#include "host/objects/member_host_objects.h"
#include "host/objects/member_json.h"
#include "platform/com/bstr.h"
#include "platform/testing/test_paths.h"

namespace timberfwtest {

// Slots 28, 29 and 27: the index-th message's text and kind, and the number of messages.
inline std::string TextOf(IQDsnMembCalc& calc, LONG index)
{
    platform::BStr text;
    EXPECT_EQ(calc.GetMessageText(index, 0, text.Out()), S_OK);
    return text.ToUtf8();
}

inline LONG KindOf(IQDsnMembCalc& calc, LONG index)
{
    LONG kind = 0;
    EXPECT_EQ(calc.GetMessageKind(index, &kind), S_OK);
    return kind;
}

inline LONG CountOf(IQDsnMembCalc& calc)
{
    LONG count = -1;
    EXPECT_EQ(calc.GetMessageCount(&count), S_OK);
    return count;
}

class MembCalcObjectTest : public LanguageTest {
protected:
    void SetUp() override
    {
        LanguageTest::SetUp();
        ASSERT_EQ(classes_.Status(), S_OK);
        ASSERT_EQ(platform::ComObject<timberfw::CoEu5MembDef>::Create(nullptr, def_.Out()), S_OK);
        ASSERT_EQ(platform::ComObject<timberfw::CoEu5MembCalc>::Create(nullptr, calc_.Out()), S_OK);
        HeldDefinition() = PlainBeamDefinition();
        ASSERT_EQ(def_->PutMemberLength(4.0), S_OK);
    }

    // Loads the member file and binds the definition object and the host objects at point.
    void Bind(const std::string& file, std::size_t point = 0)
    {
        model_ = LoadTestMember(file);
        Rebind(point);
    }

    // One of woodeu's example members: its definition made for the member type and filled from
    // the file as the host fills it, and the host objects bound at the first point.
    void LoadExample(const std::string& file)
    {
        model_ = std::make_shared<host::MemberModel>(host::LoadMemberFile(test_paths::FromBin(WOODEU_EXAMPLES_DIR) + file));
        HeldDefinition() = MEMB_Definition{};
        timberfw::BuildMemberDefinition(model_->definition.memberType, HeldDefinition());
        codecheck::FillDefinition(def_.Get(), model_->definition);
        Rebind();
    }

    // Binds host objects made afresh from the model as it is now.
    void Rebind(std::size_t point = 0)
    {
        objects_ = host::CreateMemberHostObjects(model_);
        ASSERT_TRUE(objects_.forces->SelectPoint(point));
        ASSERT_EQ(calc_->SetDefinition(def_.Get()), S_OK);
        ASSERT_EQ(calc_->BindMember(objects_.member.Get()), S_OK);
        ASSERT_EQ(calc_->BindSection(objects_.section.Get()), S_OK);
        ASSERT_EQ(calc_->BindForces(objects_.forces.Get()), S_OK);
        ASSERT_EQ(calc_->BindCalcParams(objects_.calcParams.Get()), S_OK);
    }

    // Stopping conditions of a run: a round section in fire design (0x80), a bending strength of
    // 0 under My (0x400).
    static void RoundSectionInFire(host::MemberModel& model)
    {
        model.section.shapeIndex = 56;
        model.calcParams->integers[3] = 1;
    }
    static void NoBendingStrength(host::MemberModel& model) { model.material.reals[15] = 0.0; }

    // The member file with change made, as item number member.
    void BindChanged(const std::string& file, void (*change)(host::MemberModel&), LONG member = 1)
    {
        model_ = LoadTestMember(file);
        change(*model_);
        model_->itemNumber = member;
        Rebind();
    }

    LONG Calculate()
    {
        LONG status = 99;
        EXPECT_EQ(calc_->Calculate(&status), S_OK);
        return status;
    }

    // Slot 19, and slots 22 to 24 over the host objects' load cases.
    double Ratio()
    {
        double ratio = -1.0;
        EXPECT_EQ(calc_->GetRatio(&ratio), S_OK);
        return ratio;
    }
    LONG CheckSection()
    {
        LONG result = 99;
        EXPECT_EQ(calc_->CheckSection(objects_.loadCases.Get(), &result), S_OK);
        return result;
    }
    LONG CheckDeflections(double factorZ, double factorY)
    {
        LONG result = 99;
        EXPECT_EQ(calc_->CheckDeflections(factorZ, factorY, &result), S_OK);
        return result;
    }
    double DeflectionRatio()
    {
        double ratio = -1.0;
        EXPECT_EQ(calc_->GetDeflectionRatio(&ratio), S_OK);
        return ratio;
    }

    // The definition the definition object holds, as the host would edit it.
    MEMB_Definition& HeldDefinition() { return static_cast<timberfw::CoEu5MembDef*>(def_.Get())->Definition(); }
    IQDsnMembCalc& Calc() { return *calc_.Get(); }
    timberfw::CoEu5MembCalc& Object() { return *static_cast<timberfw::CoEu5MembCalc*>(calc_.Get()); }
    const std::vector<LONG>& List(int number) const
    {
        return static_cast<const timberfw::CoEu5MembCalc*>(calc_.Get())->Messages().Lists().at(number - 1);
    }

    timberfw::ScopedHostDefaultSource noHost_{&timberfw_test::NoHostDefinition};
    host::HostClasses classes_;
    platform::ComPtr<IQDsnMembDef> def_;
    platform::ComPtr<IQDsnMembCalc> calc_;
    std::shared_ptr<host::MemberModel> model_;
    host::MemberHostObjects objects_;
};

}  // namespace timberfwtest
