// steeluk's picture kinds: the parameters of a member that are chosen by picture. A choice is
// stored as an index into its kind.
#pragma once

namespace steeluk {

enum PictureKind : int {
    kPictureBuckling = 0,        // support condition of an axis (12; 11: lengths from the point list)
    kPictureLatBuckType = 1,     // LaterBuck: beam, cantilever, not checked
    kPictureFlangeLength = 2,    // effective-length case of a flange, by LaterBuck's table
    kPictureMomentFactorLT = 3,  // case of mLT
    kPictureMomentFactor = 4,    // case of my and mz
    kPictureLoadLevel = 5,
    kPicturePointsAxis = 6,      // segment types of the internal points about y and z
    kPicturePointsFlange = 7,    // the same of the flanges
    kPictureNoChoice = 8,        // the two-picture choice, shown for a choice of codefw::kNoChoiceIndex or more
    // The flange cases of a cantilever (LaterBuck not 0): the second table of kind 2, with
    // coefficients and no pictures of its own.
    kPictureFlangeLengthCantilever = 0x102,
};

inline constexpr int kPictureKindCount = 9;

}  // namespace steeluk
