// A calculation object of a test: it notes the slot of every call in order, with the arguments
// that matter, and answers the status, ratio and deflections the test sets. Slot 25 answers
// E_FAIL unless the test hands it a results object.
#pragma once

#include <string>
#include <vector>

#include "hostapi/iqdsn_memb_calc.h"
#include "platform/com/comobject.h"
#include "platform/com/comptr.h"

namespace codecheck_test {

// Lets a test script a calculation beforehand and read back afterwards which calls reached it and
// in what order. Some fields are answers the test sets; slots, scale, finalWhat and caseSet are
// the record the calls leave. Overrides that give back a figure go through Answer, most others
// through Note, and both append to slots before returning. Nothing here clears the record, so one
// object used for two runs holds the calls of both.
class FakeMemberCalc : public platform::ComClass<IQDsnMembCalc> {
public:
    using Interface = IQDsnMembCalc;

    std::vector<int> slots;     // every call, in order
    std::vector<double> scale;  // slot 23's factors
    LONG finalWhat = 0;         // slot 26's argument
    // Slot 22's host argument as a bare pointer with no reference added: it can be compared by
    // identity but does not keep the object alive.
    IUnknown* caseSet = nullptr;
    LONG status = 1;
    double ratio = 0.0;
    LONG passedSet = 1;
    LONG passedLimits = 1;
    double deflectionRatio = 0.0;
    HRESULT calculateResult = S_OK;
    HRESULT deflectionRatioResult = S_OK;
    platform::ComPtr<IQDsnMembRes> results;  // null: slot 25 fails

    HRESULT Calculate(LONG* out) override { return Answer(18, out, status, calculateResult); }
    HRESULT GetRatio(double* out) override { return Answer(19, out, ratio); }
    HRESULT CheckSection(IUnknown* host, LONG* out) override
    {
        caseSet = host;
        return Answer(22, out, passedSet);
    }
    HRESULT CheckDeflections(double first, double second, LONG* out) override
    {
        // Replaces the pair, so after several calls only the last factors remain, though slots
        // holds a 23 for each.
        scale = {first, second};
        return Answer(23, out, passedLimits);
    }
    HRESULT GetDeflectionRatio(double* out) override { return Answer(24, out, deflectionRatio, deflectionRatioResult); }
    // Detaching a temporary copy gives the caller a reference of its own while results keeps the
    // member's, so repeated calls return the same object. A refused call is still noted and leaves
    // *out unwritten.
    HRESULT CreateResults(IQDsnMembRes** out) override
    {
        slots.push_back(25);
        if (!results) return E_FAIL;
        *out = platform::ComPtr<IQDsnMembRes>(results).Detach();
        return S_OK;
    }
    HRESULT UpdateMessages(LONG what) override
    {
        slots.push_back(26);
        finalWhat = what;
        return S_OK;
    }
    HRESULT SelectPoint(LONG, LONG, LONG, LONG) override { return Note(21); }

    // Leaves its out parameter unwritten yet succeeds, so the caller's initial value stands as the
    // answer.
    HRESULT CanCalculate(LONG*) override { return Note(7); }
    HRESULT CanUseAdjoining(LONG*) override { return Note(8); }
    HRESULT CanGroupDesign(LONG*) override { return Note(9); }
    HRESULT CanOptimise(LONG*) override { return Note(10); }
    HRESULT SetDefinition(IQDsnMembDef*) override { return Note(11); }
    HRESULT CanReport(LONG*) override { return Note(12); }
    HRESULT BindMember(HostMemberData*) override { return Note(13); }
    HRESULT BindSection(HostSectionData*) override { return Note(14); }
    HRESULT BindForces(HostForcesData*) override { return Note(15); }
    HRESULT BindCalcParams(HostCalcParams*) override { return Note(16); }
    HRESULT ComputeAdjoiningBuckling() override { return Note(17); }
    HRESULT GetNeedsForces(LONG*) override { return Note(20); }
    HRESULT GetMessageCount(LONG*) override { return Note(27); }
    HRESULT GetMessageText(LONG, LONG, BSTR*) override { return Note(28); }
    HRESULT GetMessageKind(LONG, LONG*) override { return Note(29); }

private:
    HRESULT Note(int slot)
    {
        slots.push_back(slot);
        return S_OK;
    }
    // Writes the value whatever the result: with calculateResult = E_FAIL and status = 1, slot 18
    // is noted, *out becomes 1 and the caller gets E_FAIL.
    template <class T>
    HRESULT Answer(int slot, T* out, T value, HRESULT result = S_OK)
    {
        slots.push_back(slot);
        *out = value;
        return result;
    }
};

}  // namespace codecheck_test
