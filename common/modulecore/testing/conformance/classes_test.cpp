// Every class a module registered, found from its keys, against the host contract.
#include <map>
#include <string>
#include <vector>

#include "common/modulecore/testing/class_contract.h"
#include "common/modulecore/testing/conformance/modules_fixture.h"
#include "common/modulecore/testing/registry_reader.h"

namespace conformance {
namespace {

using moduletest::ClassUnderTest;
using moduletest::RegisteredClass;

using Classes = ModulesTest;

// Made with the host's interfaces it answers; a class that answers none is of no use to a host.
ClassUnderTest UnderTest(const moduletest::ModuleExports& module, const std::string& name, const RegisteredClass& c)
{
    ClassUnderTest tested{name + " " + c.progId, c.clsid, {}};
    tested.own = moduletest::AnsweredHostInterfaces(module, tested);
    EXPECT_FALSE(tested.own.empty()) << tested.name << ": answers none of the host's interfaces";
    return tested;
}

TEST_F(Classes, EveryRegisteredClassKeepsTheContract)
{
    for (const auto& module : modules_) {
        const std::vector<RegisteredClass> classes = moduletest::ClassesServedBy(module->Path());
        EXPECT_FALSE(classes.empty()) << NameOf(*module) << ": no class names the module as its server";
        for (const RegisteredClass& c : classes) {
            if (moduletest::IsNotCreatableYet(module->Exports(), c.clsid)) {
                // Registered ahead of its objects: its class object still keeps to its own.
                moduletest::ExpectClassObjectAnswersOnlyItsInterfaces(module->Exports(),
                                                                      {NameOf(*module) + " " + c.progId, c.clsid, {}});
                continue;
            }
            const ClassUnderTest tested = UnderTest(module->Exports(), NameOf(*module), c);
            moduletest::ExpectClassKeepsContract(module->Exports(), tested);
            moduletest::ExpectClassObjectAnswersOnlyItsInterfaces(module->Exports(), tested);
        }
        EXPECT_EQ(module->Exports().canUnloadNow(), S_OK) << NameOf(*module);
    }
}

// Two builds of one module may register their classes under the same ProgIDs: a ProgID leads to
// the class of the module registered last that names it (the modules register in order).
TEST_F(Classes, BothProgIdsLeadBackToTheirClass)
{
    using moduletest::ReadString;
    std::map<std::string, std::string> lastClassOf;
    std::vector<std::string> progIds;
    for (const auto& module : modules_) {
        for (const RegisteredClass& c : moduletest::ClassesServedBy(module->Path())) {
            const std::string clsid = platform::GuidToString(c.clsid);
            const std::string viProgId =
                ReadString(HKEY_CLASSES_ROOT, "CLSID\\" + clsid + "\\VersionIndependentProgID", nullptr).value_or("");
            for (const std::string& progId : {c.progId, viProgId}) {
                EXPECT_FALSE(progId.empty()) << NameOf(*module) << " " << clsid;
                lastClassOf[progId] = clsid;
                progIds.push_back(progId);
            }
        }
    }
    for (const std::string& progId : progIds)
        EXPECT_EQ(ReadString(HKEY_CLASSES_ROOT, progId + "\\CLSID", nullptr), lastClassOf[progId]) << progId;
}

// Each module keeps its own object map: another module's class, or one nobody registered, is
// not available from it.
TEST_F(Classes, AModuleServesOnlyItsOwnClasses)
{
    constexpr CLSID kNobodys = platform::MakeGuid("{0F4D2B8E-6A31-4C57-9E0B-3D5A7C1E2F90}");
    for (const auto& module : modules_) {
        std::vector<CLSID> foreign = {kNobodys};
        for (const auto& other : modules_)
            if (other != module)
                for (const RegisteredClass& c : moduletest::ClassesServedBy(other->Path())) foreign.push_back(c.clsid);
        for (const CLSID& clsid : foreign) {
            void* object = reinterpret_cast<void*>(1);
            EXPECT_EQ(module->Exports().getClassObject(clsid, IClassFactory::iid, &object), CLASS_E_CLASSNOTAVAILABLE)
                << NameOf(*module) << " " << platform::GuidToString(clsid);
            EXPECT_EQ(object, nullptr);
        }
    }
}

}  // namespace
}  // namespace conformance
