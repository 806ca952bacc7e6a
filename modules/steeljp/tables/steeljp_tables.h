// The tables steeljp hands the framework in its module definition, one file each.
#pragma once

#include <memory>

#include "common/codefw/adjoin_computation.h"
#include "common/codefw/adjoining_types.h"
#include "common/codefw/calc_config_table.h"
#include "common/codefw/int_value_table.h"
#include "common/codefw/message_list_table.h"
#include "common/codefw/object_answers.h"
#include "common/codefw/picture_coefficients.h"

namespace steeljp {

// Fourteen warning lists by flag bit of the results record; no fallback list.
extern const codefw::MessageListTable kMessageLists;

// Value ids 0..63 (value_ids.h names those the checks ask).
inline constexpr int kValueIdCount = 64;
extern const codefw::ValueQuery kValueQueries[kValueIdCount];
// The value table with the section-property and material-item maps.
extern const codefw::HostValueTables kHostValues;

// The fixed slot answers of its objects.
extern const codefw::ObjectAnswers kObjectAnswers;

// Its calculation configuration's start value and own data.
extern const codefw::CalcConfigTable kCalcConfig;

// Its buckling types from adjoining members and their design chart families.
extern const codefw::AdjoiningTypes kAdjoiningTypes;
// The framework's computation from adjoining members on those types and the chart formulas.
std::unique_ptr<codefw::AdjoinComputation> CreateAdjoinService();

// The coefficients of its picture choices.
extern const codefw::PictureCoefficients kPictureCoefficients;

}  // namespace steeljp
