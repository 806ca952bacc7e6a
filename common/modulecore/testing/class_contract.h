// The host contract of one class of a module, checked through the module's exports only: made
// by its class object, it answers IUnknown, IDispatch and its own interfaces with one identity,
// refuses the others, balances its references and keeps the module loaded while it lives.
#pragma once

#include <string>
#include <vector>

#include "common/modulecore/testing/loaded_module.h"

namespace moduletest {

struct ClassUnderTest {
    std::string name;
    CLSID clsid;
    std::vector<IID> own;  // besides IUnknown and IDispatch
};

// Every interface asked once and released once; the module is unloadable again afterwards.
void ExpectClassKeepsContract(const ModuleExports& module, const ClassUnderTest& c);
// The class object answers IUnknown and IClassFactory, and no interface of the objects it makes.
void ExpectClassObjectAnswersOnlyItsInterfaces(const ModuleExports& module, const ClassUnderTest& c);
// A class a module registers before it can make its objects: its class object answers
// CreateInstance with E_NOTIMPL and a null object, and nothing stays alive.
bool IsNotCreatableYet(const ModuleExports& module, const CLSID& clsid);
// The host's interfaces that a new object of the class answers; each other one must be refused
// with E_NOINTERFACE and a null pointer.
std::vector<IID> AnsweredHostInterfaces(const ModuleExports& module, const ClassUnderTest& c);

}  // namespace moduletest
