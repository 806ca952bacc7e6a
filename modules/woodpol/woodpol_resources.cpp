/*
 * Holds the module's resources as one text, which the module definition hands to the server as
 * ownResources. Entries are known by number elsewhere: descriptionStringId is 1 and kIconId is
 * 1027, so a number changed here must change there too.
 */
#include "modules/woodpol/woodpol_resources.h"

namespace woodpol {

// The view points into a string literal, which lives as long as the module is loaded, so the
// caller copies and frees nothing.
std::string_view OwnResources()
{
    // Within the raw literal the lines starting with slashes are part of the text, not C++
    // comments, and quotes need no escape. A closing parenthesis right before a quote ends the
    // literal: a name such as "picture (2)" would cut the text after the 2.
    return R"(RESOURCE-SCRIPT 1
// The description every class registers with.
STRINGTABLE
  1 "PN-B-03150 code Data Dimensioning Object"
END
// The module's icon, which its dialogs show.
ICON 1027 "module icon" 32 32
// Picture buttons of every picture kind and the deflection (1003) and displacement (1004)
// sketches, which the serviceability results show too: 30 x 30, 16 colours. Headless, a picture
// is named by its id.
BITMAP 1003 "picture 1003" 30 30
BITMAP 1004 "picture 1004" 30 30
BITMAP 1007 "picture 1007" 30 30
BITMAP 1008 "picture 1008" 30 30
BITMAP 11001 "picture 11001" 30 30
BITMAP 11002 "picture 11002" 30 30
BITMAP 11003 "picture 11003" 30 30
BITMAP 11004 "picture 11004" 30 30
BITMAP 11009 "picture 11009" 30 30
BITMAP 11010 "picture 11010" 30 30
BITMAP 11011 "picture 11011" 30 30
BITMAP 11012 "picture 11012" 30 30
BITMAP 11025 "picture 11025" 30 30
BITMAP 11026 "picture 11026" 30 30
BITMAP 11027 "picture 11027" 30 30
BITMAP 11028 "picture 11028" 30 30
BITMAP 11031 "picture 11031" 30 30
BITMAP 11032 "picture 11032" 30 30
BITMAP 11127 "picture 11127" 30 30
BITMAP 11128 "picture 11128" 30 30
BITMAP 11129 "picture 11129" 30 30
BITMAP 11130 "picture 11130" 30 30
BITMAP 11131 "picture 11131" 30 30
BITMAP 11132 "picture 11132" 30 30
BITMAP 11133 "picture 11133" 30 30
BITMAP 11134 "picture 11134" 30 30
BITMAP 11135 "picture 11135" 30 30
BITMAP 11136 "picture 11136" 30 30
BITMAP 11137 "picture 11137" 30 30
BITMAP 11138 "picture 11138" 30 30
BITMAP 11139 "picture 11139" 30 30
BITMAP 11140 "picture 11140" 30 30
BITMAP 11178 "picture 11178" 30 30
BITMAP 11179 "picture 11179" 30 30
BITMAP 11193 "picture 11193" 30 30
BITMAP 11194 "picture 11194" 30 30
// The fire dialog's sketches of the section and of the charring.
BITMAP 11195 "picture 11195" 60 60
BITMAP 11196 "picture 11196" 60 60
// The detailed checks' sketches: compression perpendicular to the grain, the two notches, the
// openings and the three apex zones.
BITMAP 11175 "picture 11175" 140 140
BITMAP 11176 "picture 11176" 140 140
BITMAP 11197 "picture 11197" 140 140
BITMAP 11177 "picture 11177" 140 76
BITMAP 11198 "picture 11198" 140 100
BITMAP 11199 "picture 11199" 140 100
BITMAP 11200 "picture 11200" 140 100
)";
}

}  // namespace woodpol
