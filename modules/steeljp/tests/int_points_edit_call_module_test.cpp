// A points-editor run from the module's side to the host's and back: the edit call creates the
// registered module's service, the reference host's editor runs a user who picks an interval
// choice by its pictures and coefficients, and steeljp's record gets the edited points and its
// points choices.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "common/codefw/int_points_edit_call.h"
#include "common/codefw/module_context.h"
#include "common/codefw/module_record.h"
#include "host/objects/client_site.h"
#include "host/objects/host_object.h"
#include "host/objects/points_editor.h"
#include "hostapi/iqdsn_int_ps_edit_service.h"
#include "modules/steeljp/definition/steeljp_record.h"
#include "modules/steeljp/tests/module_fixture.h"
#include "platform/ui/gdi.h"

namespace steeljp_test {
namespace {

using modulecore::PointList;
using host::PointsEditor;

class IntPointsEditCallModule : public ModuleTest {
protected:
    void SetUp() override
    {
        ModuleTest::SetUp();
        ASSERT_EQ(registerServer_(), S_OK);
        site_->SetPointsEditor(editor_.Get());
        ASSERT_EQ(context_.SetHostClient(site_.Get()), 1);
    }

    platform::ComPtr<host::ClientSite> site_ = host::CreateHostObject<host::ClientSite>();
    platform::ComPtr<PointsEditor> editor_ = host::CreateHostObject<PointsEditor>();
    codefw::ModuleContext context_;
};

// The user places two points on the upper flange with choice 4, whose coefficients are 0.7
// and 2.0, and switches the list to mode 3.
TEST_F(IntPointsEditCallModule, UpperFlangePointsFromAnIntervalChoice)
{
    editor_->Log().StartLogging();
    const std::size_t objectsBefore = platform::ui::GdiObjectCount();
    LONG owner = 0;
    LONG choices = 0;
    editor_->SetTool([&](LONG list, LONG, IQDsnIntPsEditService* service, PointsEditor& editor) {
        service->GetOwner(&owner);
        service->GetIntervalCount(list, &choices);
        HBITMAP normal, selected;
        double first = 0.0, second = 0.0;
        HRESULT hr = service->GetInterval(list, 4, &normal, &selected, nullptr, nullptr);
        if (SUCCEEDED(hr)) hr = service->GetIntervalData(list, 4, &first, &second);
        DeleteObject(normal);  // the editor's once handed over
        DeleteObject(selected);
        if (FAILED(hr)) return hr;
        editor.ListAt(list).entries = {{0.3, first}, {0.7, second}, {-1.0, first}};
        return service->PutMode(list, 3);
    });

    const std::unique_ptr<codefw::DefinitionRecord> record = steeljp::CreateDefinitionRecord();
    const steeljp::MembDefRecord& definition = codefw::RecordAs<steeljp::MembDefRecord>(*record);
    codefw::IntPointsEditCall call;
    call.Setup(1203, 2, record.get(), &context_);
    EXPECT_EQ(call.Run(), 1);
    call.Release();

    EXPECT_EQ(owner, 1203);
    EXPECT_EQ(choices, 5);
    EXPECT_EQ(editor_->Log().ArgsOf(PointsEditor::SlotRun), std::vector<std::string>{"3, 1"});
    EXPECT_EQ(definition.points[2], (PointList{{0.3, 0.7}, {0.7, 2.0}, {-1.0, 0.7}}));
    EXPECT_EQ(definition.pointFlags, 0xF0 | 0x4);  // options 1 as loaded; only list 3 has points
    EXPECT_EQ(definition.uppFlangeType, 6);
    EXPECT_EQ(definition.lowFlangeType, 0);
    EXPECT_EQ(definition.buckTypeY, 7);
    EXPECT_EQ(definition.pointEditMode, (std::array<SHORT, 4>{0, 0, 2, 0}));
    EXPECT_EQ(platform::ui::GdiObjectCount(), objectsBefore);
}

// steeljp's points choices: 14 for either axis, 6 for either flange.
TEST(SteeljpPointsTypes, SwitchToPointsByOptionAndFirstPoint)
{
    const PointList onePoint{{0.5, 1.0}, {-1.0, 1.0}};
    const PointList pointAtZero{{0.0, 1.0}, {-1.0, 1.0}};
    struct Case {
        LONG flags;
        int list;  // 1..4 gets points, 0 none
        PointList points;
        SHORT y, z, upper, lower;
    };
    const Case cases[] = {
        {0x10, 1, onePoint, 14, 7, 0, 0},
        {0x10, 0, {}, 7, 7, 0, 0},
        {0x10, 1, pointAtZero, 7, 7, 0, 0},
        {0x100, 0, {}, 14, 7, 0, 0},
        {0x1000, 0, {}, 14, 7, 0, 0},
        {0x20, 2, onePoint, 7, 14, 0, 0},
        {0x200 | 0x4000, 0, {}, 7, 14, 6, 0},
        {0x40, 3, onePoint, 7, 7, 6, 0},
        {0x80, 4, onePoint, 7, 7, 0, 6},
        {0x800, 0, {}, 7, 7, 0, 6},
        {0x8000, 0, {}, 7, 7, 0, 6},
        {0x0F, 1, onePoint, 7, 7, 0, 0},  // enabled only
        {0x20, 1, onePoint, 7, 7, 0, 0},  // option of another list
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << std::hex << "flags 0x" << c.flags << " list " << c.list);
        const std::unique_ptr<codefw::DefinitionRecord> record = steeljp::CreateDefinitionRecord();
        steeljp::MembDefRecord& definition = codefw::RecordAs<steeljp::MembDefRecord>(*record);
        definition.pointFlags = c.flags;
        if (c.list > 0) definition.points[static_cast<std::size_t>(c.list - 1)] = c.points;
        codefw::SwitchTypesToPoints(record->Parts());
        EXPECT_EQ(definition.buckTypeY, c.y);
        EXPECT_EQ(definition.buckTypeZ, c.z);
        EXPECT_EQ(definition.uppFlangeType, c.upper);
        EXPECT_EQ(definition.lowFlangeType, c.lower);
    }
}

}  // namespace
}  // namespace steeljp_test
