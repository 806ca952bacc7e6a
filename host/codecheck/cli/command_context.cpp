#include "host/codecheck/cli/command_context.h"

#include <ostream>

#include "host/codecheck/cli/exit_codes.h"

namespace codecheck {

int Fail(const CommandContext& context, const std::string& message)
{
    context.err << "codecheck: " << message << '\n';
    return kExitError;
}

}  // namespace codecheck
