#include "modules/steelru/steelru_resources.h"

namespace steelru {

std::string_view OwnResources()
{
    return R"(RESOURCE-SCRIPT 1
// The description every class registers with.
STRINGTABLE
  1 "SNiP II-23-81 code Data Dimensioning Object"
END
// A placeholder, never shown: the dialog layouts are in the language library.
DIALOG 1001 0 0 186 95
  STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU
END
// Picture buttons and sketches of every picture kind: 30 x 30, 16 colours. Headless, a picture
// is named by its id. No icon: the dialogs show none of the module's.
BITMAP 10005 "picture 10005" 30 30
BITMAP 10006 "picture 10006" 30 30
BITMAP 11031 "picture 11031" 30 30
BITMAP 11032 "picture 11032" 30 30
BITMAP 11127 "picture 11127" 30 30
BITMAP 11128 "picture 11128" 30 30
BITMAP 11129 "picture 11129" 30 30
BITMAP 11130 "picture 11130" 30 30
BITMAP 11135 "picture 11135" 30 30
BITMAP 11136 "picture 11136" 30 30
BITMAP 11139 "picture 11139" 30 30
BITMAP 11140 "picture 11140" 30 30
BITMAP 11178 "picture 11178" 30 30
BITMAP 11179 "picture 11179" 30 30
BITMAP 11186 "picture 11186" 30 30
BITMAP 11187 "picture 11187" 30 30
BITMAP 11188 "picture 11188" 30 30
BITMAP 11189 "picture 11189" 30 30
BITMAP 11190 "picture 11190" 30 30
BITMAP 11191 "picture 11191" 30 30
BITMAP 11192 "picture 11192" 30 30
BITMAP 11193 "picture 11193" 30 30
BITMAP 11194 "picture 11194" 30 30
BITMAP 11195 "picture 11195" 30 30
BITMAP 11196 "picture 11196" 30 30
BITMAP 11197 "picture 11197" 30 30
BITMAP 19009 "picture 19009" 30 30
BITMAP 19010 "picture 19010" 30 30
BITMAP 19011 "picture 19011" 30 30
BITMAP 19012 "picture 19012" 30 30
BITMAP 19013 "picture 19013" 30 30
BITMAP 19014 "picture 19014" 30 30
BITMAP 19015 "picture 19015" 30 30
BITMAP 19016 "picture 19016" 30 30
BITMAP 19017 "picture 19017" 30 30
BITMAP 19018 "picture 19018" 30 30
BITMAP 19021 "picture 19021" 30 30
BITMAP 19022 "picture 19022" 30 30
BITMAP 19023 "picture 19023" 30 30
BITMAP 19024 "picture 19024" 30 30
BITMAP 19025 "picture 19025" 30 30
BITMAP 19026 "picture 19026" 30 30
BITMAP 19027 "picture 19027" 30 30
BITMAP 19028 "picture 19028" 30 30
BITMAP 19029 "picture 19029" 30 30
BITMAP 19030 "picture 19030" 30 30
BITMAP 19031 "picture 19031" 30 30
BITMAP 19032 "picture 19032" 30 30
BITMAP 19033 "picture 19033" 30 30
BITMAP 19034 "picture 19034" 30 30
BITMAP 19035 "picture 19035" 30 30
BITMAP 19036 "picture 19036" 30 30
BITMAP 19043 "picture 19043" 30 30
BITMAP 19044 "picture 19044" 30 30
BITMAP 19045 "picture 19045" 30 30
BITMAP 19046 "picture 19046" 30 30
BITMAP 19047 "picture 19047" 30 30
BITMAP 19048 "picture 19048" 30 30
BITMAP 19049 "picture 19049" 30 30
BITMAP 19050 "picture 19050" 30 30
BITMAP 19051 "picture 19051" 30 30
BITMAP 19052 "picture 19052" 30 30
BITMAP 19053 "picture 19053" 30 30
BITMAP 19054 "picture 19054" 30 30
BITMAP 19055 "picture 19055" 30 30
BITMAP 19056 "picture 19056" 30 30
BITMAP 19057 "picture 19057" 30 30
BITMAP 19058 "picture 19058" 30 30
)";
}

}  // namespace steelru
