// The module against the host contract, through its real exports only: every class of its
// object map is made by its class object, answers IUnknown, IDispatch and its own interfaces
// with one identity, balances its references, and once everything is released the module may
// be unloaded.
#include <string>
#include <vector>

#include "hostapi/iqdsn_adjoin_service.h"
#include "hostapi/iqdsn_client.h"
#include "hostapi/iqdsn_code_service.h"
#include "hostapi/iqdsn_int_ps_edit_service.h"
#include "hostapi/iqdsn_memb_calc.h"
#include "hostapi/iqdsn_memb_def.h"
#include "hostapi/iqdsn_memb_res.h"
#include "modules/steeljp/steeljp_classes.h"
#include "modules/steeljp/tests/module_fixture.h"
#include "platform/com/classfactory.h"
#include "platform/com/comptr.h"

namespace steeljp_test {
namespace {

using platform::ComPtr;

struct MapClass {
    const char* name;
    const CLSID* clsid;
    std::vector<IID> own;  // besides IUnknown and IDispatch
};

const std::vector<MapClass>& ObjectMap()
{
    static const std::vector<MapClass> map = {
        {"code", &steeljp::CLSID_NormCode, {IQDsnClient::iid}},
        {"code service", &steeljp::CLSID_NormCodeService, {IQDsnCodeService::iid}},
        {"member definition", &steeljp::CLSID_NormMembDef, {IQDsnMembDef::iid, IQDsnMembDefData::iid}},
        {"member calculation", &steeljp::CLSID_NormMembCalc, {IQDsnMembCalc::iid}},
        {"member results", &steeljp::CLSID_NormMembRes, {IQDsnMembRes::iid}},
        {"adjoin service", &steeljp::CLSID_NormAdjoinService, {IQDsnAdjoinService::iid}},
        {"points edit service", &steeljp::CLSID_NormIntPsEditService, {IQDsnIntPsEditService::iid}},
    };
    return map;
}

class Conformance : public ModuleTest {
protected:
    // The object's answer for iid, checked for its identity; the pointer carries one reference.
    static IUnknown* Ask(IUnknown* object, const IID& iid, IUnknown* identity, const std::string& what)
    {
        void* answer = nullptr;
        EXPECT_EQ(object->QueryInterface(iid, &answer), S_OK) << what;
        if (answer == nullptr) {
            ADD_FAILURE() << what << ": no interface";
            return nullptr;
        }
        auto* asked = static_cast<IUnknown*>(answer);
        ComPtr<IUnknown> same;
        EXPECT_EQ(asked->QueryInterface(IUnknown::iid, same.OutVoid()), S_OK) << what;
        EXPECT_EQ(same.Get(), identity) << what << ": another identity";
        return asked;
    }

    // Every advertised interface, each released once.
    void CheckClass(const MapClass& c)
    {
        ComPtr<IClassFactory> factory;
        EXPECT_EQ(getClassObject_(*c.clsid, IClassFactory::iid, factory.OutVoid()), S_OK) << c.name;
        if (!factory) return;
        IUnknown* identity = nullptr;
        const HRESULT made = factory->CreateInstance(nullptr, IUnknown::iid, reinterpret_cast<void**>(&identity));
        EXPECT_EQ(made, S_OK) << c.name << ": not creatable";
        if (identity == nullptr) return;
        EXPECT_EQ(canUnloadNow_(), S_FALSE) << c.name << ": a live object keeps the module";

        std::vector<IID> asked = {IUnknown::iid, IDispatch::iid};
        asked.insert(asked.end(), c.own.begin(), c.own.end());
        std::vector<IUnknown*> held;
        for (std::size_t i = 0; i < asked.size(); ++i) {
            const std::string what = std::string(c.name) + " interface " + std::to_string(i);
            if (IUnknown* p = Ask(identity, asked[i], identity, what)) held.push_back(p);
        }

        void* none = reinterpret_cast<void*>(1);
        EXPECT_EQ(identity->QueryInterface(IClassFactory::iid, &none), E_NOINTERFACE) << c.name;
        EXPECT_EQ(none, nullptr) << c.name;
        EXPECT_EQ(identity->QueryInterface(IUnknown::iid, nullptr), E_POINTER) << c.name;

        // The creator's reference and one per answer: counts go up and come down one by one.
        const ULONG count = identity->AddRef();
        EXPECT_EQ(count, held.size() + 2) << c.name;
        EXPECT_EQ(identity->Release(), count - 1) << c.name;
        ULONG left = count - 1;
        for (IUnknown* p : held) EXPECT_EQ(p->Release(), --left) << c.name;
        EXPECT_EQ(identity->Release(), 0u) << c.name << ": the last release ends the object";
    }
};

TEST_F(Conformance, EveryClassOfTheObjectMapKeepsTheContract)
{
    for (const MapClass& c : ObjectMap()) {
        CheckClass(c);
        EXPECT_EQ(canUnloadNow_(), S_OK) << c.name << ": something is still alive";
    }
}

TEST_F(Conformance, ClassObjectsAnswerOnlyTheirInterfaces)
{
    for (const MapClass& c : ObjectMap()) {
        ComPtr<IUnknown> object;
        ASSERT_EQ(getClassObject_(*c.clsid, IUnknown::iid, object.OutVoid()), S_OK) << c.name;
        ComPtr<IClassFactory> factory;
        EXPECT_EQ(object.As(factory), S_OK) << c.name;
        void* none = reinterpret_cast<void*>(1);
        EXPECT_EQ(getClassObject_(*c.clsid, IQDsnClient::iid, &none), E_NOINTERFACE) << c.name;
        EXPECT_EQ(none, nullptr) << c.name;
    }
    EXPECT_EQ(canUnloadNow_(), S_OK);
}

}  // namespace
}  // namespace steeljp_test
