// woodpol's picture kinds: the parameters of a member chosen by picture. A choice is stored as an
// index into its kind.
#pragma once

namespace woodpol {

enum PnPictureKind : int {
    kPnPictureBuckling = 0,      // support condition of an axis
    kPnPictureLateralType = 1,   // lateral-buckling type
    kPnPictureLateralLength = 2, // lateral-buckling length of an edge (markers: user, none, bracing)
    kPnPictureLoadLevel = 3,
    kPnPicturePointsAxis = 4,    // internal-point layouts about y and z
    kPnPicturePointsFlange = 5,  // internal-point layouts of the edges
    kPnPictureUser = 6,
};

inline constexpr int kPnPictureKindCount = 7;

}  // namespace woodpol
