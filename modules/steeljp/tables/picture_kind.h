// steeljp's picture kinds: the parameters of a member that are chosen by picture. A choice is
// stored as an index into its kind.
#pragma once

#include "common/codefw/picture_coefficients.h"

namespace steeljp {
inline namespace picture_kinds {

enum PictureKind : int {
    kPictureBuckling = 0,         // buckling support case
    kPictureVariableForce = 1,
    kPictureLatBuckType = 2,      // lateral-buckling type
    kPictureLatBuckLength = 3,    // lateral-buckling length of a flange
    kPictureLatBuckMethod = 4,
    kPictureLoadLevel = 5,
    kPictureLoadType = 6,
    kPicturePointsAxis = 7,       // internal-point layouts about y and z
    kPicturePointsFlange = 8,     // internal-point layouts of the flanges
    kPictureNoChoice = 9,         // shown for a choice index of codefw::kNoChoiceIndex or more
};

inline constexpr int kPictureKindCount = 10;

}  // namespace picture_kinds
}  // namespace steeljp

// steeljp's dialogs name the kinds as their own.
namespace codeui {
using namespace steeljp::picture_kinds;
using codefw::kNoChoiceIndex;
}  // namespace codeui
