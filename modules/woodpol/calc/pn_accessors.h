// What woodpol's checks may ask of the member being checked, in the order of the driver's
// accessor table (31 operations): the results record, the definition, the point's forces,
// section and material, the calculation case, and the load cases, combinations and deflections
// of the deflection search. The checks never call the host: every value comes through these,
// which never fail towards the checks (a failed host call counts as 0 or 0.0 and is remembered,
// see FailedReadReason).
#pragma once

#include <string>

#include "modules/woodpol/calc/pn_code_result.h"
#include "modules/woodpol/definition/pn_memb_def.h"
#include "platform/com/types.h"

namespace woodpol {

class PnAccessors {
public:
    // 0, 1: the results record of the point and its text block (null only without a record).
    virtual CODE_Result& GetResult() = 0;
    virtual CODE_ResultText* GetResultText() = 0;
    // 2: the member's definition, read before each calculation; null when there is none.
    virtual const MembDefRecord* GetDefinition() = 0;
    // 3 to 7: the point's values by id, the section shape and kind, a section value at the start
    // (end 0) or end (1) of a variable section, a material item 1..14.
    virtual double GetValue(int id) = 0;
    virtual SHORT GetSectionShape() = 0;
    virtual int GetSectionKind() = 0;
    virtual double GetSectionValue(int id, int end) = 0;
    virtual double GetMaterialValue(int item) = 0;
    // 8 to 11: the calculation case: limit slenderness, admissible ratio, whether the limit
    // slenderness is checked, and whether this is a fire design situation.
    virtual double GetLimitSlenderness() = 0;
    virtual double GetLimitRatio() = 0;
    virtual int GetSlendernessCheck() = 0;
    virtual int GetFireSituation() = 0;
    // 12 to 30: the load cases and combinations of the deflection search.
    virtual int GetCaseDurationClass(int loadCase) = 0;
    virtual double GetCaseDeflectionY(int loadCase, int point) = 0;
    virtual double GetDeflectionY() = 0;
    virtual double GetCaseDeflectionZ(int loadCase, int point) = 0;
    virtual double GetDeflectionZ() = 0;
    virtual double GetDisplacementX() = 0;
    virtual double GetDisplacementY() = 0;
    virtual void SetDivisionCount(int count) = 0;
    virtual void SelectCase(int loadCase) = 0;
    virtual void SelectItem(int item) = 0;
    virtual int GetCurrentCase() = 0;
    virtual int IsCurrentCaseSimple() = 0;
    virtual int GetCombinationStepCount() = 0;
    virtual int GetItemCount(int loadCase) = 0;
    virtual int GetComponentCaseCount(int step) = 0;
    virtual int GetComponentCase(int step, int index, int* loadCase, double* factor) = 0;
    virtual std::string& GetCaseText(std::string& out, int loadCase, int item, int flag) = 0;
    virtual int GetCaseNature(int loadCase) = 0;
    virtual int GetCaseNumber(int loadCase) = 0;

    // Not a slot of the table: the member length (m) held beside the definition record, as the
    // host gave it with the definition; the buckling lengths, connector bays and deflection
    // limits L / n are taken from it.
    virtual double GetMemberLength() = 0;
    // Not a slot of the table either: why a host call behind these accessors failed since the point's
    // data were bound (a language string of not_checkable.h), 0 when none did. The driver makes
    // such a point not checkable, whatever the checks made of the stand-in values.
    virtual LONG FailedReadReason() = 0;
    // Not a slot either: forgets the failed reads so far, as the driver does before a point's check
    // and before a deflection search, so that a failure of one never refuses the next.
    virtual void ForgetFailedReads() = 0;

protected:
    ~PnAccessors() = default;
};

}  // namespace woodpol
