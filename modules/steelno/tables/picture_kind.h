// steelno's picture kinds: the parameters of a member that are chosen by picture, and the
// pictures of its results. A choice is stored as an index into its kind.
#pragma once

namespace steelno {

enum PictureKind : int {
    kPictureBuckling = 0,       // buckling type of an axis (14; 13: lengths from the point list)
    kPictureLatBuckType = 1,    // lateral buckling off and on
    kPictureFlangeLength = 2,   // lateral-buckling length of a flange (6; 5: bracing points)
    kPictureLoadType = 3,       // moment diagram about y or z
    kPictureLoadLevel = 4,
    kPicturePointsAxis = 5,     // internal-point layouts about y and z
    kPicturePointsFlange = 6,   // internal-point layouts of the flanges
    kPictureNoChoice = 7,       // shown for a choice index of codefw::kNoChoiceIndex or more
};

inline constexpr int kPictureKindCount = 8;

}  // namespace steelno
