#include "common/codefw/adjoin_data.h"

namespace codefw {
namespace {

constexpr int kReleased = 1;     // release code of a hinged end
constexpr int kSupportNone = 0;  // support code of a free node

}  // namespace

void AdjoinData::Clear()
{
    startX = 0.0;
    startY = 0.0;
    endX = 0.0;
    endY = 0.0;
    startRelease = kReleased;
    endRelease = kReleased;
    startSupport = kSupportNone;
    endSupport = kSupportNone;
    stiffness = 0.0;
    modulus = 0.0;
    startMembers.clear();
    endMembers.clear();
}

}  // namespace codefw
