// The path of a code whose module is not a COM server: the module, loaded by the caller (codecheck
// through its door, calc_module_door.h), makes its calculation object through its factory export
// CodeCalcCreateFun; the host
// hands it the member's definition, parameters and state (SetEnvironment), calculates
// (CalculMember) and reads the governing ratio (MaxPointRatio). The member is one calculation
// point; its status, state flags, Unsupported and ratio are printed as the object left them.
// With --items or --report the host asks the object for the presentation of its results
// (CreateDetailedResults) and reads its lines and results dialog, or the fields of the report
// template, from it; the presentation is deleted before the next point.
#pragma once

#include <string>

#include "host/codecheck/drive/check_driver.h"
#include "platform/dynlib/dynlib.h"

namespace codecheck {

class CalcCheckDriver : public CheckDriver {
public:
    // module is moduleFile loaded, held by the caller while the driver lives.
    CalcCheckDriver(std::string moduleFile, HMODULE module) : moduleFile_(std::move(moduleFile)), module_(module) {}

    // Throws std::runtime_error for a module that makes no object or no presentation, and for a
    // results dialog or report template that cannot be read.
    MemberSummary Check(std::shared_ptr<const host::MemberModel> model, const CheckOptions& options,
                        CheckListener& listener) override;

private:
    std::string moduleFile_;
    HMODULE module_;
};

}  // namespace codecheck
