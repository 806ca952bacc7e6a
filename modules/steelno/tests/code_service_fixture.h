// The registered steelno module with the reference host in place: the host's classes, its client
// handed to the code object, the code service, and the host's data objects of one column.
#pragma once

#include <memory>

#include "common/codefw/testing/member_service_test.h"
#include "host/objects/data_stream.h"
#include "host/objects/host_object.h"
#include "host/objects/member_model.h"
#include "modules/steelno/definition/memb_def_record.h"
#include "modules/steelno/definition/memb_def_stream.h"
#include "modules/steelno/steelno_classes.h"
#include "modules/steelno/tests/module_fixture.h"

namespace steelno_test {

// Host item (point item 9) of the column, which the module lists in its messages.
inline constexpr LONG kColumnItem = 12;
// The admissible ratio of the column's calculation case (case real 2).
inline constexpr double kColumnRatioLimit = 0.9;

// A column of the reference host, 4 m, one point at its foot under N = 100 kN, with its
// calculation case; section and material as far as the tests need them.
inline std::shared_ptr<host::MemberModel> ColumnModel()
{
    auto model = std::make_shared<host::MemberModel>();
    model->definition.name = "C1";
    model->definition.memberLength = 4.0;
    model->definition.memberType = 3;
    model->memberNumber = 21;
    model->itemNumber = kColumnItem;
    model->section.shapeIndex = 10;
    model->section.properties[1] = {{21, 8.0e-5}, {22, 2.0e-5}, {23, 5.0e-3}};
    model->material.name = "S355";
    model->material.reals = {{2, 2.1e11}, {4, 3.55e8}, {7, 4.9e8}};
    model->calcParams = host::CaseValues{1, {}, {{2, kColumnRatioLimit}}, {}};
    host::PointValues foot;
    foot.position = 0.0;
    foot.forces.axial = 1.0e5;
    model->points = {foot};
    return model;
}

// The record a definition (member definition or its data) saves.
template <class Definition>
steelno::MembDefRecord SavedRecord(Definition* definition)
{
    return codefwtest::SavedRecordOf<steelno::MembDefRecord>(
        definition, [](HostDataStream* stream, steelno::MembDefRecord& record, double length) {
            return steelno::ReadMemberDefinition(stream, record, length);
        });
}

// The definition loads record.
template <class Definition>
HRESULT LoadRecord(Definition* definition, const steelno::MembDefRecord& record)
{
    return codefwtest::LoadRecordOf(definition, record, &steelno::WriteMemberDefinition);
}

using codefwtest::PutDoubleKey;
using codefwtest::PutLongKey;

// A class, not an alias: a fixture derived from it that names CodeServiceTest must find this one,
// not the framework's base of the same name.
class CodeServiceTest : public codefwtest::MemberServiceTest<SteelnoFile, steelno::CLSID_NormCode, &ColumnModel> {};
using MembCalcTest = codefwtest::MemberCalcTest<CodeServiceTest>;

}  // namespace steelno_test
