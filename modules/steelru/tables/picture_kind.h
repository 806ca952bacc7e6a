// steelru's picture kinds: the parameters of a member that are chosen by picture, and the
// pictures of its results. A choice is stored as an index into its kind.
#pragma once

namespace steelru {

enum PictureKind : int {
    kPictureBuckling = 0,         // buckling case of an axis (16; choice 13: no flexural buckling)
    kPictureLatBuckResult = 1,    // lateral-buckling case of the results
    kPictureFlangeLength = 2,     // lateral-buckling length of a flange
    kPictureLatBuckParams = 3,    // lateral-buckling parameters
    kPictureLoadLevel = 4,
    kPictureLoadType = 5,
    kPicturePointsAxis = 6,       // internal-point layouts about y and z
    kPicturePointsFlange = 7,     // internal-point layouts of the flanges
    kPictureNoChoice = 8,         // shown for a choice index of codefw::kNoChoiceIndex or more
};

inline constexpr int kPictureKindCount = 9;

}  // namespace steelru
