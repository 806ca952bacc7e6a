/*
 * Chains three host calls so that each runs only after the one before it succeeded.
 */
#include "common/timbercommon/case_deflection.h"

namespace timbercommon {

HRESULT GetCaseDeflection(HostLoadCases& cases, LONG loadCase, LONG point, DeflectionAxis axis, double* value)
{
    *value = 0.0;
    HRESULT hr = cases.Select(loadCase);
    if (SUCCEEDED(hr)) hr = cases.SelectPoint(point);
    if (SUCCEEDED(hr)) hr = cases.GetValue(static_cast<LONG>(axis), value);
    // Clears whatever a failing call may have left in value.
    if (FAILED(hr)) *value = 0.0;
    return hr;
}

}  // namespace timbercommon
