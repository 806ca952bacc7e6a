// Where steeluk's member definition object departs from the framework's: the factors of the load
// level and of the moment-factor cases set on save, the BS parameter object of slots 47 and 48,
// and slots 44 and 57 that describe the axes taking their factors from the adjoining members.
#pragma once

#include "common/codefw/definition_hooks.h"
#include "modules/steeluk/definition/bs59_memb_params.h"

namespace steeluk {

extern const codefw::DefinitionHooks kDefinitionHooks;

// The factors a changed definition takes from its picture choices on save, after the lengths':
// the load level's value unless the level is one whose value the user gives, and mLT, my and mz of
// a chosen case (above 0 and not the user's 1000; -1.0: computed from the moments).
void TakeChoiceFactors(BS59_MembParams& params);

}  // namespace steeluk
