// The module against the host contract, through its real exports only: every class of its
// object map is made by its class object, answers IUnknown, IDispatch and the interfaces its
// object map gives it with one identity, balances its references, and once everything is
// released the module may be unloaded. The shared conformance run finds the same classes from
// the registry; here each class is held to its own interfaces.
#include <vector>

#include "common/modulecore/testing/class_contract.h"
#include "hostapi/iqdsn_adjoin_service.h"
#include "hostapi/iqdsn_client.h"
#include "hostapi/iqdsn_code_service.h"
#include "hostapi/iqdsn_int_ps_edit_service.h"
#include "hostapi/iqdsn_memb_calc.h"
#include "hostapi/iqdsn_memb_def.h"
#include "hostapi/iqdsn_memb_res.h"
#include "modules/steeljp/steeljp_classes.h"
#include "modules/steeljp/tests/module_fixture.h"

namespace steeljp_test {
namespace {

using moduletest::ClassUnderTest;

const std::vector<ClassUnderTest>& ObjectMap()
{
    static const std::vector<ClassUnderTest> map = {
        {"code", steeljp::CLSID_NormCode, {IQDsnClient::iid}},
        {"code service", steeljp::CLSID_NormCodeService, {IQDsnCodeService::iid}},
        {"member definition", steeljp::CLSID_NormMembDef, {IQDsnMembDef::iid, IQDsnMembDefData::iid}},
        {"member calculation", steeljp::CLSID_NormMembCalc, {IQDsnMembCalc::iid}},
        {"member results", steeljp::CLSID_NormMembRes, {IQDsnMembRes::iid}},
        {"adjoin service", steeljp::CLSID_NormAdjoinService, {IQDsnAdjoinService::iid}},
        {"points edit service", steeljp::CLSID_NormIntPsEditService, {IQDsnIntPsEditService::iid}},
    };
    return map;
}

class Conformance : public ModuleTest {};

TEST_F(Conformance, EveryClassOfTheObjectMapKeepsTheContract)
{
    for (const ClassUnderTest& c : ObjectMap()) moduletest::ExpectClassKeepsContract(Exports(), c);
}

// Of the host's interfaces, each class answers exactly its own.
TEST_F(Conformance, EveryClassAnswersOnlyItsOwnHostInterfaces)
{
    for (const ClassUnderTest& c : ObjectMap())
        EXPECT_EQ(moduletest::AnsweredHostInterfaces(Exports(), c), c.own) << c.name;
}

TEST_F(Conformance, ClassObjectsAnswerOnlyTheirInterfaces)
{
    for (const ClassUnderTest& c : ObjectMap()) moduletest::ExpectClassObjectAnswersOnlyItsInterfaces(Exports(), c);
    EXPECT_EQ(canUnloadNow_(), S_OK);
}

}  // namespace
}  // namespace steeljp_test
