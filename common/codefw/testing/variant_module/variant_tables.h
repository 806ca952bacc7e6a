// The tables the variant module hands the framework: its message lists, its buckling types from
// adjoining members, its fixed slot answers and its deflection slots.
#pragma once

#include "common/codefw/adjoining_types.h"
#include "common/codefw/definition_hooks.h"
#include "common/codefw/driver_hooks.h"
#include "common/codefw/message_list_table.h"
#include "common/codefw/object_answers.h"

namespace variantmodule {

// Three warning lists by flag bit of the results record; no fallback list.
extern const codefw::MessageListTable kVariantMessageLists;

// Types 4 to 8 from the buckling-axis block, 12 from the host's model of the frame; the adjoin
// service describes the bound axis in slot 14 (its host computes the factor).
extern const codefw::AdjoiningTypes kVariantAdjoiningTypes;

// Where its definition object departs: the load level's value set on save, slot 44 by whether
// the axis's factor is given, slot 57 with the kinds of its adjoining types.
extern const codefw::DefinitionHooks kVariantDefinitionHooks;

extern const codefw::ObjectAnswers kVariantAnswers;
extern const codefw::DeflectionSlots kVariantDeflectionSlots;

// The types 4, 5, 6 and 10 take the host's factors (case reals 3 and 4) before each calculation.
extern const codefw::HostAdjoiningFactors kVariantHostFactors;

}  // namespace variantmodule
