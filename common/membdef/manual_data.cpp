/*
 * Swaps the first two DeflValues in place; a second call restores them.
 */
#include <utility>

#include "hostapi/memb_definition.h"

void EFF_ExtDefl::SwapValues()
{
    std::swap(DeflValues[0], DeflValues[1]);
}

void DSNQ_ManualDataType::LoadPackedDefinition(MEMB_Definition*) {}
