#include "modules/steeljp/adjoin/adjoin_data.h"

#include "modules/steeljp/adjoin/adjoin_constants.h"

namespace steeljp {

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

}  // namespace steeljp
