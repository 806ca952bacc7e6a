#include "host/codecheck/command_context.h"

#include <ostream>

namespace codecheck {

int Fail(const CommandContext& context, const std::string& message)
{
    context.err << "codecheck: " << message << '\n';
    return 1;
}

}  // namespace codecheck
