#include "modules/steeluk/steeluk_resources.h"

namespace steeluk {

std::string_view OwnResources()
{
    return R"(RESOURCE-SCRIPT 1
// The description every class registers with.
STRINGTABLE
  1 "Norm code Data Dimensioning Object"
END
// The module's icon, which its dialogs show.
ICON 1027 "module icon" 32 32
// Picture buttons of every picture kind: 30 x 30, 16 colours. Headless, a picture is named by
// its id.
BITMAP 10001 "picture 10001" 30 30
BITMAP 10002 "picture 10002" 30 30
BITMAP 10003 "picture 10003" 30 30
BITMAP 10004 "picture 10004" 30 30
BITMAP 10005 "picture 10005" 30 30
BITMAP 10006 "picture 10006" 30 30
BITMAP 10007 "picture 10007" 30 30
BITMAP 10008 "picture 10008" 30 30
BITMAP 10009 "picture 10009" 30 30
BITMAP 10010 "picture 10010" 30 30
BITMAP 10011 "picture 10011" 30 30
BITMAP 10012 "picture 10012" 30 30
BITMAP 10013 "picture 10013" 30 30
BITMAP 10014 "picture 10014" 30 30
BITMAP 10015 "picture 10015" 30 30
BITMAP 10016 "picture 10016" 30 30
BITMAP 10017 "picture 10017" 30 30
BITMAP 10018 "picture 10018" 30 30
BITMAP 10019 "picture 10019" 30 30
BITMAP 10020 "picture 10020" 30 30
BITMAP 10021 "picture 10021" 30 30
BITMAP 10022 "picture 10022" 30 30
BITMAP 10023 "picture 10023" 30 30
BITMAP 10024 "picture 10024" 30 30
BITMAP 10025 "picture 10025" 30 30
BITMAP 10026 "picture 10026" 30 30
BITMAP 10027 "picture 10027" 30 30
BITMAP 10028 "picture 10028" 30 30
BITMAP 10029 "picture 10029" 30 30
BITMAP 10030 "picture 10030" 30 30
BITMAP 10039 "picture 10039" 30 30
BITMAP 10040 "picture 10040" 30 30
BITMAP 10041 "picture 10041" 30 30
BITMAP 10042 "picture 10042" 30 30
BITMAP 10043 "picture 10043" 30 30
BITMAP 10044 "picture 10044" 30 30
BITMAP 10045 "picture 10045" 30 30
BITMAP 10046 "picture 10046" 30 30
BITMAP 10047 "picture 10047" 30 30
BITMAP 10048 "picture 10048" 30 30
BITMAP 10075 "picture 10075" 30 30
BITMAP 10076 "picture 10076" 30 30
BITMAP 10077 "picture 10077" 30 30
BITMAP 10078 "picture 10078" 30 30
BITMAP 10512 "picture 10512" 30 30
BITMAP 10513 "picture 10513" 30 30
BITMAP 10514 "picture 10514" 30 30
BITMAP 10515 "picture 10515" 30 30
BITMAP 10516 "picture 10516" 30 30
BITMAP 10517 "picture 10517" 30 30
BITMAP 10518 "picture 10518" 30 30
BITMAP 10519 "picture 10519" 30 30
BITMAP 10520 "picture 10520" 30 30
BITMAP 10521 "picture 10521" 30 30
BITMAP 10522 "picture 10522" 30 30
BITMAP 10523 "picture 10523" 30 30
// The fixed pictures of the flange effective-length dialog.
BITMAP 11688 "picture 11688" 60 40
BITMAP 11689 "picture 11689" 60 40
BITMAP 11690 "picture 11690" 60 40
BITMAP 11691 "picture 11691" 60 40
// The sketches of the deflection-limits dialog.
BITMAP 10057 "picture 10057" 30 30
BITMAP 10058 "picture 10058" 30 30
)";
}

}  // namespace steeluk
