/*
 * Binds steelru's type table and column formulas to the framework's walk, behind the framework's
 * computation interface.
 */
#include "modules/steelru/adjoin/column_service.h"

#include <memory>

#include "modules/steelru/adjoin/column_formulas.h"
#include "modules/steelru/adjoin/snip_adjoin.h"

namespace steelru {

ColumnAdjoinService::ColumnAdjoinService() : ADJOIN_Service(kAdjoiningTypes, kColumnFormulas) {}

// The caller owns a new object per call, so inputs set on one computation do not carry into
// another.
std::unique_ptr<codefw::AdjoinComputation> CreateAdjoinService()
{
    return std::make_unique<ColumnAdjoinService>();
}

}  // namespace steelru
