// Template, control, bitmap and text numbers of woodpol's detailed-check dialog and its pages.
#pragma once

#include "platform/com/types.h"

namespace woodpol::dtrdlg {

// The tab dialog.
inline constexpr int kDialogTemplate = 12075;
inline constexpr int kTabs = 2337;
inline constexpr int kStore = 2338;
inline constexpr int kClose = 2339;
inline constexpr int kCalculate = 2341;
inline constexpr int kHelpCommand = 57670;
// The tabs' captions in tab order: compression, notch, apex zone, openings.
inline constexpr UINT kTabTexts[] = {21342, 21341, 24607, 21340};
inline constexpr const char* kMessageCaption = "PN-B-03150";

// The check box of every page but the apex zone's.
inline constexpr int kCheckOn = 2187;

// Compression perpendicular to the grain.
inline constexpr int kCompressionTemplate = 12076;
inline constexpr int kCompressionPicture = 2388;
inline constexpr int kCompressionBitmap = 11175;
inline constexpr int kDistaEdit = 2355, kDistaLabel = 2357;
inline constexpr int kLengthLEdit = 2350, kLengthLLabel = 2351;
inline constexpr int kLengthL1Edit = 2352, kLengthL1Label = 2354;
inline constexpr int kLoadEdit = 2206, kLoadLabel = 2387;

// Notch.
inline constexpr int kCutTemplate = 12077;
inline constexpr int kCutPicture = 2389;
inline constexpr int kCutBitmap = 11176;          // CutType 0
inline constexpr int kCutOppositeBitmap = 11197;  // CutType 1
inline constexpr int kCutTypeCheck = 1010;
inline constexpr int kSquareRadio = 2362, kSlopedRadio = 2361;  // Case 0 and 1
inline constexpr int kLaEdit = 2366, kLaLabel = 2368;
inline constexpr int kLbEdit = 2370, kLbLabel = 2371;
inline constexpr int kHeEdit = 2363, kHeLabel = 2365;

// Apex zone.
inline constexpr int kCurvesTemplate = 1006;
inline constexpr int kCurvesCheck = 1001;
inline constexpr int kCurvesPicture = 1002;
inline constexpr int kTypeList = 1005;
inline constexpr int kMapdEdit = 1008, kMapdLabel = 1009;
inline constexpr int kAlfaEdit = 1014, kAlfaLabel = 1015;
inline constexpr int kRinEdit = 2364, kRinLabel = 2366;
inline constexpr int kHapEdit = 2365, kHapLabel = 2367;
inline constexpr int kTEdit = 2368, kTLabel = 2369;
inline constexpr int kVolumeRatioEdit = 2370;

// Openings.
inline constexpr int kSlotTemplate = 12078;
inline constexpr int kSlotPicture = 2382;
inline constexpr int kSlotBitmap = 11177;
inline constexpr int kRelativeRadio = 2377, kAbsoluteRadio = 2378;  // PositionMode 0 and 1
inline constexpr int kPositionsEdit = 2375, kPositionsLabel = 2376;
inline constexpr int kSizesEdit = 2380, kSizesLabel = 2381;
inline constexpr int kMemberLengthEdit = 2385, kMemberLengthLabel = 2386;
inline constexpr const char* kRelativeUnitText = "* L";

// Unit kinds of the pages' values.
inline constexpr int kPlainKind = 0;
inline constexpr int kSectionKind = 1;
inline constexpr int kLengthKind = 5;
inline constexpr int kForceKind = 7;
inline constexpr int kMomentKind = 8;

}  // namespace woodpol::dtrdlg
