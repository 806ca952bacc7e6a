// The registered steeluk module with the reference host in place: the host's classes, its client
// handed to the code object, the code service, and the host's data objects of one column.
#pragma once

#include <memory>

#include "common/codefw/testing/member_service_test.h"
#include "host/objects/data_stream.h"
#include "host/objects/host_object.h"
#include "host/objects/member_model.h"
#include "modules/steeluk/definition/memb_def_record.h"
#include "modules/steeluk/definition/memb_def_stream.h"
#include "modules/steeluk/steeluk_classes.h"
#include "modules/steeluk/tests/module_fixture.h"

namespace steeluk_test {

// Host item (point item 9) of the column, which the module lists in its messages.
inline constexpr LONG kColumnItem = 12;
// The admissible ratio of the column's calculation case (case real 2).
inline constexpr double kColumnRatioLimit = 0.9;

// UC 254x254x73 in S275 (host codes: 1 h, 2 hw, 3 h4, 4 b, 9 tw, 10 tf, 14 r, 16/17 ez, 18/19 ey,
// 20 It, 21 Iy, 22 Iz, 23 A), a 4 m column (member type 4) with one point at its foot under
// N = 1000 kN, with its calculation case.
inline std::shared_ptr<host::MemberModel> ColumnModel()
{
    auto model = std::make_shared<host::MemberModel>();
    model->definition.name = "C1";
    model->definition.memberLength = 4.0;
    model->definition.memberType = 4;
    model->memberNumber = 21;
    model->itemNumber = kColumnItem;
    model->section.shapeIndex = 10;
    model->section.properties[1] = {{1, 0.2541},   {2, 0.2257},  {3, 0.2003},  {4, 0.2546},  {9, 0.0086},
                                    {10, 0.0142},  {14, 0.0127}, {16, 0.12705}, {17, 0.12705}, {18, 0.1273},
                                    {19, 0.1273},  {20, 5.76e-7}, {21, 1.14e-4}, {22, 3.87e-5}, {23, 93.1e-4}};
    model->material.name = "S275";
    model->material.reals = {{2, 2.05e11}, {4, 2.75e8}};
    model->calcParams = host::CaseValues{1, {}, {{2, kColumnRatioLimit}}, {}};
    host::PointValues foot;
    foot.position = 0.0;
    foot.forces.axial = 1.0e6;
    model->points = {foot};
    return model;
}

// The record a definition (member definition or its data) saves.
template <class Definition>
steeluk::MembDefRecord SavedRecord(Definition* definition)
{
    return codefwtest::SavedRecordOf<steeluk::MembDefRecord>(
        definition, [](HostDataStream* stream, steeluk::MembDefRecord& record, double length) {
            return steeluk::ReadMembDefRecord(stream, record, length);
        });
}

// The definition loads record.
template <class Definition>
HRESULT LoadRecord(Definition* definition, const steeluk::MembDefRecord& record)
{
    return codefwtest::LoadRecordOf(definition, record, &steeluk::WriteMembDefRecord);
}

// A class, not an alias: a fixture derived from it that names CodeServiceTest must find this one,
// not the framework's base of the same name.
class CodeServiceTest : public codefwtest::MemberServiceTest<SteelukFile, steeluk::CLSID_NormCode, &ColumnModel> {};
using MembCalcTest = codefwtest::MemberCalcTest<CodeServiceTest>;

}  // namespace steeluk_test
