// The host's load cases, combinations and deflections as the deflection search of a member reads
// them: the driver answers each from the host object handed to the search.
#pragma once

#include <string>

namespace woodpol {

class PN_DeflectionHost {
public:
    // Load-duration class of a simple case: 0 undefined, 1 to 5.
    virtual int GetCaseDurationClass(int loadCase) = 0;
    // Deflection of a case at division point 1..n, in y and in z.
    virtual double GetCaseDeflectionY(int loadCase, int point) = 0;
    virtual double GetCaseDeflectionZ(int loadCase, int point) = 0;
    // Values of the selected case or item: deflections y and z, displacements X and Y.
    virtual double GetDeflectionY() = 0;
    virtual double GetDeflectionZ() = 0;
    virtual double GetDisplacementX() = 0;
    virtual double GetDisplacementY() = 0;
    virtual void SetDivisionCount(int count) = 0;
    virtual void SelectCase(int loadCase) = 0;
    virtual void SelectItem(int item) = 0;
    // The case or combination the host is evaluating, and whether it is one simple load case.
    virtual int GetCurrentCase() = 0;
    virtual bool IsCurrentCaseSimple() = 0;
    virtual int GetCombinationStepCount() = 0;
    virtual int GetItemCount(int loadCase) = 0;
    // Component index (from 1) of combination step: its case and its factor.
    virtual int GetComponentCaseCount(int step) = 0;
    virtual void GetComponentCase(int step, int index, int* loadCase, double* factor) = 0;
    virtual std::string GetCaseText(int loadCase, int item, int flag) = 0;
    // Nature 1 permanent, 2 to 7 variable; 0 none.
    virtual int GetCaseNature(int loadCase) = 0;
    // The user's case number, as the deflection terms print it.
    virtual int GetCaseNumber(int loadCase) = 0;
    // True once a host call of this calculation has failed.
    virtual bool ReadFailed() = 0;

protected:
    ~PN_DeflectionHost() = default;
};

}  // namespace woodpol
