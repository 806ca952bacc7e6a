// The member-definition parameters of the timber module by key name: the 46 keys it supports
// and how each reads and writes a definition through the host data stream. An element of
// CurveInts or CurveValues beyond the list's end is no value: its get and put fail.
#pragma once

#include <span>

#include "common/modulecore/param_key_access.h"
#include "hostapi/memb_definition.h"

namespace timberfw {

const modulecore::ParamKeyAccess<MEMB_Definition>& ParamKeys();

// The bindings behind ParamKeys(), from which a module of woodeu's keys with a few of its own
// makes its set.
std::span<const modulecore::ParamKeyBinding<MEMB_Definition>> Eu5KeyBindings();

}  // namespace timberfw
