// The tables of steelno's module definition that describe the module itself, one file each.
#pragma once

#include "common/codefw/object_answers.h"

namespace steelno {

// The fixed slot answers of its objects.
extern const codefw::ObjectAnswers kObjectAnswers;

}  // namespace steelno
