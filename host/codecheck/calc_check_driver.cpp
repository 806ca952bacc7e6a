/*
 * Runs a member's calculation through a library that exports CodeCalcCreateFun. Check loads the
 * library, builds the records from the model's values, hands them to the calculation object and
 * lets ListenToPoints ask for a single point. Status and ratio come from the object itself, while
 * the state flags are read from the shared records after the run.
 */
#include "host/codecheck/calc_check_driver.h"

#include <stdexcept>

#include "host/codecheck/loaded_library.h"
#include "host/objects/calc_member.h"
#include "host/objects/calc_records.h"
#include "hostapi/fwc/calc_interface.h"
#include "hostapi/memb_definition.h"

namespace codecheck {
namespace {

using CodeCalcCreateFn = COCAL_CalcInterface* (*)();

// What CalculMember answers.
constexpr StatusWord kCalcStatusWords[] = {
    {1, "passed"},
    {0, "failed"},
    {-1, "slenderness limit reached"},
    {-2, "not checkable"},
    {-3, "section not checked"},
};

constexpr double kNewtonsPerKilonewton = 1000.0;

std::unique_ptr<COCAL_CalcInterface> CreateCalcObject(HMODULE module, const std::string& file)
{
    const auto create = platform::GetProc<CodeCalcCreateFn>(module, "CodeCalcCreateFun");
    if (!create) throw std::runtime_error(file + " exports no CodeCalcCreateFun");
    // Owned from here on, so the object is deleted whether Check returns or throws.
    std::unique_ptr<COCAL_CalcInterface> calc(create());
    if (!calc) throw std::runtime_error(file + ": CodeCalcCreateFun made no calculation object");
    return calc;
}

// The forces at the calculation point in the printout's units: N and N·m, compression positive.
host::ForceValues PrintedForces(const EFF_EffData& forces)
{
    // One factor serves forces and moments, since lengths are in metres on both sides: a PointFx
    // of 12.5 becomes 12500.
    constexpr double k = kNewtonsPerKilonewton;
    return {forces.PointFx * k, forces.PointFy * k, forces.PointFz * k,
            forces.PointMx * k, forces.PointMy * k, forces.PointMz * k};
}

}  // namespace

bool CalcCheckDriver::Check(std::shared_ptr<const host::MemberModel> model, const CheckOptions&,
                            CheckListener& listener)
{
    // The model must carry calcMember, which is dereferenced without a test. The reference stays
    // good for the whole call because model is held by value.
    const host::CalcMemberValues& member = *model->calcMember;
    const LoadedLibrary module(moduleFile_);
    if (!module.Get()) throw std::runtime_error("cannot load " + moduleFile_ + ": " + platform::LastLoadError());
    host::CalcRecords records(member);
    // Made after the library and the records, so it is deleted before either goes.
    const std::unique_ptr<COCAL_CalcInterface> calc = CreateCalcObject(module.Get(), moduleFile_);
    // The object is given addresses, so records has to stay in place for as long as calc may use
    // them.
    calc->SetEnvironment(&records.definition, &records.param, &records.state);

    CheckedMember checked{model->code, member.name, model->definition.memberLength};
    checked.statusWords = kCalcStatusWords;
    const auto checkPoint = [&](std::size_t) {
        PointResult point;
        point.position = member.state.pointPosition;
        point.forces = PrintedForces(member.forces);
        // The calculation has to run first: the ratio and the state flags read below belong to
        // this run.
        point.status = calc->CalculMember();
        point.ratio = calc->MaxPointRatio();
        point.calcState = CalcStateReport{records.state.Flags, records.state.Unsupported};
        return point;
    };
    // One point is asked for, which is why checkPoint ignores its index, and the message list is
    // empty. checkPoint refers to locals of this function and must not be kept after the return.
    return ListenToPoints(listener, checked, 1, checkPoint, [] { return std::vector<CheckMessage>{}; });
}

}  // namespace codecheck
