// woodfr's bending line: the framework's heads with the equation numbers of Eurocode 5 and the
// column interaction entered from a relative slenderness above 0.3, as woodfr's engine enters it.
#include <string>

#include "modules/woodeu/catalogue/ec5_verification_lines.h"
#include "modules/woodfr/results/fr_verification_lines.h"

namespace woodfr {

namespace {

// By head, in the order of timberfw::BendingHead. The tension with both moments follows the
// parity: (6.17) with km on the z term, (6.18) with it on the y term.
constexpr timberfw::BendingLineTable kFrBendingLines{
    .clauses = {"(6.1)", "(6.11)", "(6.12)", "(6.11)", "(6.12)", "(6.23-4)", "(6.19)", "(6.23)", "(6.24)", "(6.17)",
                "(6.20)", "(6.23)", "(6.24)", "(6.18)", "(6.19)", "(6.23)", "(6.20)", "(6.24)", "(6.17)", "(6.18)"},
    .lamRelColumnY = 0.3,
    .lamRelColumnZ = 0.3,
};

}  // namespace

void BendingAxialLines(const timberfw::EC5_Context& context, std::string& out)
{
    timberfw::BendingAxialLines(context, kFrBendingLines, out);
}

}  // namespace woodfr
