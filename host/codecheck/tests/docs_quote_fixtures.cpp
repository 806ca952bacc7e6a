// The runs of codecheck that print the messages the docs quote (docs_quotes.h), grouped as the
// pages quote them, each member changed as the sentence around its quote says.
#include "host/codecheck/tests/docs_quotes.h"

namespace docs_quotes {

// Builds one table that pairs a command line with the messages expected from it, and hands it out
// by const reference. A row reads left to right: a group name, a member file, a JSON object of
// slash-separated paths with the values to put there, the command and the quoted messages. Rows
// that need more add shell commands that prepare files, a flag and another name for the member
// file. Fields are filled by position, so a row that sets a late one must spell out those before
// it: the girder rows write "", false before "girder.json", the name their command checks.
const std::vector<QuoteFixture>& QuoteFixtures()
{
    // The table is built once, on the first call, and stays constant. Adjacent literals join with
    // nothing between them, so the split CoefZ value reads "CoefZ": 5e-05}, and a comma lost
    // between two messages would silently merge them into one. Raw strings keep backslashes, so
    // "C1\nbeam" reaches the JSON as an escape, not a line break. Many messages hold numbers
    // derived from the row's inputs, so change both together: 5e-05 times 1 times 60 m gives the
    // quoted 0.003 m, and 0.004678 times 0.15 times 0.15 the quoted 0.000105255 m⁴.
    static const std::vector<QuoteFixture> fixtures = {
        // Keys pages: the door's refusals and warnings of keys.
        {"steeljp", "steeljp/beam_column_h300.json", R"q({"/definition/parameters/Anetto": 1.5})q", "check beam.json",
         {"beam.json: definition.parameters.Anetto: a net-area factor of 1.5: it takes 0 (the gross area) or 0.25 "
          "to 1"}},
        {"steeljp", "steeljp/beam_column_h300.json",
         R"q({"/definition/parameters/gammaM0": 0.0013})q",
         "check beam.json",
         {"codecheck: warning: beam.json: definition.parameters.gammaM0: AIJ-ASD 05 does not use this key, and it "
          "changes nothing (its keys: Anetto, ...)"}},
        {"steelno", "steelno/ipe200_beam_bending_shear.json",
         R"q({"/definition/parameters/gammaM1": 0.0011})q",
         "check beam.json",
         {"beam.json: definition.parameters.gammaM1: a partial factor γM1 of 0.0011: it takes 1 to 2"}},
        {"steelno", "steelno/ipe200_beam_bending_shear.json",
         R"q({"/definition/parameters/gammaM2": 0.00125})q",
         "check beam.json",
         {"beam.json: definition.parameters.gammaM2: a partial factor γM2 of 0.00125: it takes 1 to 2"}},
        {"steelno", "steelno/ipe200_beam_bending_shear.json",
         R"q({"/definition/parameters/gammaM0": 0.0013})q",
         "check beam.json",
         {"codecheck: warning: beam.json: definition.parameters.gammaM0: NS 3472:2001 does not use this key, and it "
          "changes nothing (its keys: Anetto, ...)"}},
        {"steelru", "steelru/simple_beam_i296.json",
         R"q({"/definition/parameters/gammaM0": 0.0013})q",
         "check beam.json",
         {"beam.json: definition.parameters.gammaM0: a working-condition factor γc of 0.0013: it takes 0.5 to 1.5"}},
        {"steelru", "steelru/simple_beam_i296.json",
         R"q({"/definition/parameters/gammaM1": 1000})q",
         "check beam.json",
         {"beam.json: definition.parameters.gammaM1: a working-condition factor γc of 1000: it takes 0.5 to 1.5"}},
        {"steeluk", "steeluk/ub457_beam_bending_shear.json",
         R"q({"/definition/parameters/Anetto": 1.5})q",
         "check beam.json",
         {"beam.json: definition.parameters.Anetto: a net-area factor of 1.5: it takes 0 (the gross area) or 0.25 "
          "to 1"}},
        {"steeluk", "steeluk/ub457_beam_bending_shear.json",
         R"q({"/definition/parameters/CoefY": 30})q",
         "check beam.json",
         {"beam.json: definition.parameters.CoefY = 30 is above the length factor of any member (20 at most); "
          "--trust-units checks it as written"}},
        {"steeluk", "steeluk/ub457_beam_bending_shear.json",
         R"q({"/definition/parameters/gammaM0": 1.1})q",
         "check beam.json",
         {"codecheck: warning: beam.json: definition.parameters.gammaM0: BS 5950:2000 does not use this key, and it "
          "changes nothing (its keys: CurveY, CurveZ, Anetto, Avnetto, Thermique, CoefY, CoefZ, SuppCondY, "
          "SuppCondZ, LaterBuck, LowFlange, LowFlangeCoef, UppFlange, UppFlangeCoef, CoefmLT, CoefmY, CoefmZ, "
          "TypCoefmLT, TypCoefmY, TypCoefmZ, Stiffeners)"}},
        {"woodeu", "woodeu/solid_beam_c24.json", R"q({"/definition/parameters/gammaM0": 0.0013})q", "check beam.json",
         {"beam.json: definition.parameters.gammaM0: a partial factor γM of 0.0013: it takes 1 to 2"}},
        // The factors within their spans warned of, and a volume factor above what the apex zone gives.
        {"woodeu", "woodeu/solid_beam_c24.json",
         R"q({"/definition/parameters/gammaM0": 1.1, "/definition/parameters/SystemCoeff": 1.3})q", "check beam.json",
         {"beam.json: definition.parameters.gammaM0 = 1.1 is below the partial factor γM of any ultimate limit state "
          "(1.15 at least, the least the national annexes take for glulam and LVL) outside fire design "
          "(case.integers.fireDesign 0): 1.0 is that of fire and accidental design; another factor swapped in? "
          "checked as written",
          "beam.json: definition.parameters.SystemCoeff = 1.3 lies outside the usual span of a system strength factor "
          "k_ls (k_sys) (1 to 1.2): another factor swapped in? checked as written"}},
        {"woodeu", "data/real_members/woodeu/pitched_cambered_beam_10_degrees_gl28h.json",
         R"q({"/definition/parameters/CurveKvol": 1.0})q", "check beam.json",
         {"beam.json: definition.parameters.CurveKvol = 1 is above the volume factor k_vol = (V0/V)^0.2 of any apex "
          "zone of a pitched cambered beam (definition.parameters.CurveType 3) of ... 0.491381 at most, V0 = 0.01 m³ "
          "and V at least the pitched cambered zone b·((r_in + hap)²·sin α·cos α − r_in²·α) = 0.349065 m³; a k_vol "
          "of 1, or (V/V0)^0.2 in its place, raises the strength across the grain"}},
        {"woodfr", "woodfr/solid_beam_final_deflection_c24.json",
         R"q({"/definition/parameters/gammaM0": 0.0013})q",
         "check beam.json",
         {"beam.json: definition.parameters.gammaM0: a partial factor γM of 0.0013: it takes 1 to 2"}},
        {"woodpol", "woodpol/c24_stud_38x63.json",
         R"q({"/definition/parameters/gammaM0": 0.0013})q",
         "check beam.json",
         {"beam.json: definition.parameters.gammaM0: a partial factor γM of 0.0013: it takes 1 to 2"}},
        // Member-format: the file, its code and its keys.
        {"steeljp", "steeljp/beam_column_h300.json", R"q({"/definition/name": "C1\nbeam"})q", "check beam.json",
         {"beam.json: definition.name: a text with the control character U+000A: a text holds none"}},
        {"steeljp", "steeljp/beam_column_h300.json",
         R"q({"/code": "EC5"})q",
         "{exe} --registry alone.txt register {bin}/steeljp.dll >/dev/null && {exe} --registry alone.txt check "
          "beam.json",
         {"beam.json: code: no installed code named 'EC5' (installed: 'AIJ-ASD 05')"}},
        {"woodeu", "woodeu/solid_beam_c24.json", "", "check --code 'AIJ-ASD 05' beam.json",
         {"beam.json: the file's code is 'EC5', but --code names 'AIJ-ASD 05'; leave --code out or name the file's "
          "code"}},
        {"steeljp", "steeljp/beam_column_h300.json",
         R"q({"/definition/parameters/LaterBuck": 7})q",
         "check beam.json",
         {"beam.json: definition.parameters.LaterBuck: the module refused the value 7: outside the key's codes (it "
          "takes 0 to 3)",
          "definition.parameters.LaterBuck: the module refused the value 7: outside the key's codes"}},
        {"steeljp", "steeljp/beam_column_h300.json", "", "check beam.json",
         {"parameters: Anetto 1, IsPipe 0, ...",
          "limit slenderness: 200 (case.reals.limitSlenderness), check on (case.integers.slendernessCheck 1)"}},
        {"steeljp", "steeljp/beam_column_h300.json",
         R"q({"/definition/memberType": 4, "/definition/parameters/LaterBuck": null})q",
         "check beam.json",
         {"LaterBuck 3 (member type 4: lateral buckling checked)"}},
        {"woodeu", "woodeu/solid_beam_c24.json", R"q({"/material/reals/fmk": -1})q", "check beam.json",
         {"beam.json: material.reals.fmk: a strength or modulus of -1 N/m²: it takes a value above 0"}},
        {"woodpol", "woodpol/c24_stud_38x63.json", R"q({"/case/integers/fireDesign": 99})q", "check beam.json",
         {"beam.json: case.integers.fireDesign: the value 99 is outside its codes (it takes 0 to 1)"}},
        {"steeljp", "steeljp/beam_column_h300.json",
         R"q({"/case/reals/admissibleRatio": 2100000000.0})q",
         "check beam.json",
         {"beam.json: case.reals.admissibleRatio: an admissible ratio of 2100000000: it takes above 0 to 2"}},
        {"steelru", "steelru/simple_beam_i296.json", R"q({"/configuration": {"GammaN": 0.5}})q", "check beam.json",
         {"beam.json: configuration.GammaN: the value 0.5 is outside what GammaN takes (0.8 to 1.2)"}},
        {"steelru", "steelru/simple_beam_i296.json", R"q({"/configuration": {"longs": [99]}})q", "check beam.json",
         {"configuration.longs[0] (CompressionLimitKind): ..."}},
        {"steeljp", "steeljp/beam_column_h300.json",
         R"q({"/points/2/forces/Vz": 3e12})q",
         "check beam.json",
         {"points[2].forces.Vz = 3e+12 N is beyond what any member carries (-1e+12 to 1e+12 N); --trust-units "
          "checks it as written"}},
        {"steeljp", "steeljp/beam_column_h300.json",
         R"q({"/points/0/forces/My": 2000000000000.0})q",
         "check beam.json",
         {"beam.json: points[0].forces.My = 2e+12 N·m is beyond what any member carries (-1e+12 to 1e+12 N·m); "
          "--trust-units checks it as written"}},
        {"steelnl", "steelnl/ipe300_beam_column_s235.json",
         R"q({"/forces/momentsY/span": 2000000000.0})q",
         "check beam.json",
         {"forces.momentsY.span = 2e+09 kN·m is beyond what any member carries (-1e+09 to 1e+09 kN·m); "
          "--trust-units checks it as written"}},
        {"steeljp", "steeljp/beam_column_h300.json",
         R"q({"/subjects/upperFlange/0/moments/max": 10000.0})q",
         "check beam.json",
         {"beam.json: subjects.upperFlange[0].moments.max: no longer read: the host derives the largest and "
          R"q(smallest moment and the end-moment ratio from "start", "quarter", "mid", "threeQuarter" and "end"; )q"
          "write those instead"}},
        {"steeljp", "steeljp/beam_column_h300.json",
         R"q({"/section/properties/tf": null})q",
         "check --trust-units beam.json",
         {"from the file: section tf = 0 m (not given): a plate of the section has no thickness"}},
        {"woodeu", "woodeu/solid_beam_deflections_c24.json", R"q({"/pointInfo": {"8": 7}})q", "check beam.json",
         {"from the file: pointInfo 8 = 7 (takes 0 to 5): member data not valid"}},
        {"woodeu", "woodeu/solid_beam_deflections_c24.json", R"q({"/pointInfo": {"8": 3}})q", "check beam.json",
         {"load-duration class 3 (medium-term): kmod 0.8"}},
        {"woodeu", "woodeu/solid_beam_deflections_c24.json", R"q({"/pointInfo": null})q", "check beam.json",
         {"not given: no load-duration class given (pointInfo 8): permanent taken"}},
        {"steelru", "steelru/frame_column_type14.json", "", "check beam.json",
         {"buckling about y from the adjoining members: factor 0.743696"}},
        {"steeljp", "steeljp/frame_column_type13.json", "", "check beam.json",
         {"buckling about y: l,y = 4 m, l,ky = 3.16779 m, factor 0.7919"}},
        {"steeljp", "steeljp/beam_column_h300.json",
         R"q({"/loadCases": {"id": 1, "cases": [{"number": 1, "name": "G"}]}})q",
         "check beam.json",
         {"beam.json: loadCases: AIJ-ASD 05 checks no deflections over load cases, and they change nothing"}},
        {"steeljp", "steeljp/beam_column_h300.json",
         R"q({"/detailedChecks": {"notch": {"case": 0}}})q",
         "check beam.json",
         {"detailedChecks: AIJ-ASD 05 has no detailed checks"}},
        {"woodpol", "woodpol/c24_floor_beam_deflections.json", "", "check beam.json",
         {"deflections over load-case set 1: ratio 0.8500; ratio limit passed; limits L/n passed",
          "limit slenderness: 150 (PN-B-03150's own: the host holds no configuration of it), ...",
          "none: no load case adds to it",
          "deflections over load-case set 1: ratio 0.8500; ratio limit passed; limits L/n passed u fin,y = 15.7 mm < "
          "u fin,max,y = L/200 = 20 mm: Deflection check satisfied; governing load case 1(1+0.6)*1 + 1(1+0.25)*2 u "
          "inst,y = 6.8 mm < u inst,max,y = L/500 = 8 mm: Deflection check satisfied; governing load case 1*2 u fin,z "
          "= 0 mm < u fin,max,z = L/200 = 20 mm: Deflection check satisfied; governing load case none: no load case "
          "adds to it u fin,yz = 15.7 mm < u fin,max,yz = L/200 = 20 mm: Deflection check satisfied; governing load "
          "case 1(1+0.6)*1 + 1(1+0.25)*2"}},
        {"woodpol", "woodpol/c24_floor_beam_deflections.json",
         R"q({"/loadCases": null})q",
         "check --report beam.json",
         {"beam.json: loadCases: the file gives none, so the deflection checks its member type switches on (finalY, "
          "finalZ, finalYZ) are not run",
          "deflections: not checkable (no load cases)",
          "Not checkable: no load cases were given to search for the deflections"}},
        {"woodeu", "woodeu/solid_beam_deflections_c24.json",
         R"q({"/definition/deflectionLimits/finalY": 0.5})q",
         "check beam.json",
         {"definition.deflectionLimits.finalY: the divisor n of the limit L/n is 0.5: it takes 1 to 1e+12"}},
        {"woodfi", "woodfi/solid_beam_precamber_c24.json",
         R"q({"/definition/deflectionLimits/precamber/y": 2000000000000.0})q",
         "check beam.json",
         {"definition.deflectionLimits.precamber.y: a precamber of 2000000000000 m: it takes -1e+12 to 1e+12 m"}},
        {"woodfi", "woodfi/solid_beam_precamber_c24.json",
         R"q({"/definition/deflectionLimits/finalY": 125.0, "/definition/deflectionLimits/finalZ": false})q",
         "check beam.json",
         {"deflection limits: final y L/125, final z off, precamber mode 2: y -0.005 m, z 0 m"}},
        {"woodeu", "woodeu/solid_beam_final_deflection_c24.json", "", "check beam.json",
         {"u fin,y = 30.78 mm < u fin,max,y = L/125 = 32 mm: passed; governing load case 1.35(1+0.6)*1 + "
          "1.5(1+0.2)*2 + 0.9*3"}},
        {"woodeu", "woodeu/solid_beam_final_deflection_c24.json",
         R"q({"/loadCases/cases/2/nature": 9})q",
         "check beam.json",
         {"u fin,y: not checkable (load case 3 of the combination CO1 1.35G + 1.5Q + 0.9W has ...)",
          "u fin,y: not checkable (...)"}},
        {"woodeu", "woodeu/solid_beam_detailed_checks_c24.json", "", "check beam.json",
         {"governing: point 2 at 0.5 (x = 2 m), ratio 1.2976, failed; check detailed checks: Notch at a support",
          "verdict: failed"}},
        {"woodeu", "woodeu/solid_beam_detailed_checks_c24.json",
         "",
         "{exe} --registry {reg} check --report-file beam.rtf beam.json; cat beam.rtf",
         {"Detailed checks on the results of point 2 at 0.5 L: failed"}},
        {"woodeu", "woodeu/solid_beam_detailed_checks_c24.json",
         R"q({"/detailedChecks/notch/case": 2})q",
         "check beam.json",
         {"beam.json: detailedChecks.notch.case: the module refused the value 2: it takes a whole number from 0 to 1"}},
        {"woodeu", "woodeu/solid_beam_detailed_checks_c24.json",
         R"q({"/detailedChecks/notch/case": 1.0})q",
         "check beam.json",
         {"detailedChecks.notch.case: the value 1.0 is not written as a whole number: ..."}},
        {"woodeu", "woodeu/solid_beam_detailed_checks_c24.json",
         R"q({"/detailedChecks/compression/F": [9000]})q",
         "check beam.json",
         {"detailedChecks.compression.F: the value [9000] is a list: it takes one number, ..."}},
        {"steelnl", "steelnl/hea200_column_s235.json", "", "check beam.json",
         {"parameters: lengthY 6, lengthZ 6, bucklingTypeY 1, ..., codeNumber 0, referenceLength 6"}},
        {"steeljp", "steeljp/beam_column_h300.json", R"q({"/points/1/forces/My": "45"})q", "check beam.json",
         {"beam.json: points[1].forces.My: expected a number, found a string"}},
        {"codecheck", "", "", R"q(printf '\n' > beam.json; {exe} --registry {reg} check beam.json)q",
         {"beam.json: the file is empty"}},
        {"codecheck", "", "", "check beam.json",
         {"beam.json: no such file"}},
        // Member-format: values no member can have.
        {"steeljp", "steeljp/beam_column_h300.json", R"q({"/material/reals/fy": 235})q", "check beam.json",
         {"beam.json: material.reals.fy = 235 N/m² is more than 2 times below the yield strength of any steel "
          "(1.5e+08 to 1.2e+09 N/m²): the file takes N/m² (Pa): 235 N/mm² is written 2.35e8; forces are in N, "
          "moments in N·m; --trust-units checks it as written"}},
        {"steeljp", "steeljp/beam_column_h300.json", R"q({"/material/reals/fy": 2000000000.0})q", "check beam.json",
         {"codecheck: warning: beam.json: material.reals.fy = 2e+09 N/m² is above the yield strength of any steel "
          "(1.5e+08 to 1.2e+09 N/m²): the file takes N/m² (Pa): ...",
          "beam.json: material.reals.fy = 2e+09 N/m² is above the yield strength of any steel (1.5e+08 to 1.2e+09 "
          "N/m²): the file takes N/m² (Pa): ..."}},
        {"steeljp", "steeljp/beam_column_h300.json", R"q({"/section/properties/Iy": 0.00721})q", "check beam.json",
         {"beam.json: section.properties.Iy = 0.00721 m⁴ cannot belong with section.properties.A = 0.004678 m², "
          "section.properties.ez1 = 0.15 m and section.properties.ez2 = 0.15 m: no cross-section has a second "
          "moment about y above A·ez1·ez2 = 0.000105255 m⁴; the file takes m⁴; --trust-units checks it as written"}},
        {"steeljp", "steeljp/beam_column_h300.json", R"q({"/definition/memberLength": 6000.0})q", "check beam.json",
         {"beam.json: definition.memberLength = 6000 m is above the length of any member (400 m at most); written "
          "in mm or cm? 6000 mm is 6 m, 6000 cm is 60 m; --trust-units checks it as written"}},
        {"woodfi", "woodfi/solid_beam_deflections_c24.json",
         R"q({"/definition/memberLength": 120.0})q",
         "check beam.json",
         {"beam.json: definition.memberLength = 120 m is above the length of any timber member (100 m at most); "
          "written in cm or mm? 120 cm is 1.2 m, 120 mm is 0.12 m; --trust-units checks it as written"}},
        {"woodpol", "woodpol/c24_stud_38x63.json",
         R"q({"/definition/memberLength": 0.5, "/definition/bucklingLengthZ": -0.15})q",
         "check beam.json",
         {"beam.json: definition.bucklingLengthZ = -0.15 (0.15 times definition.memberLength = 0.5 m: 0.075 m) is "
          "shorter than any member buckles over (0.1 m at least); --trust-units checks it as written"}},
        {"steeluk", "steeluk/ub457_beam_bending_shear.json",
         R"q({"/definition/memberLength": 60.0, "/definition/bucklingLengthZ": -1, "/definition/parameters/CoefZ": )q"
          "5e-05}",
         "check beam.json",
         {"beam.json: definition.parameters.CoefZ = 5e-05 times definition.bucklingLengthZ = -1 times "
          "definition.memberLength = 60 m gives 0.003 m, shorter than any member buckles over (0.1 m at least); "
          "--trust-units checks it as written"}},
        {"steelnl", "steelnl/ipe300_beam_column_s235.json",
         R"q({"/definition/lengthZ": 60.0, "/definition/ltbCoefB": 10.0})q",
         "check beam.json",
         {"beam.json: definition.ltbCoefB: a lateral-buckling reference length of 600 m, ltbCoefB 10 times the "
          "member length (definition.lengthZ = 60 m): it takes at most 500 m, beyond any member"}},
        {"steeljp", "steeljp/beam_column_h300.json",
         R"q({"/definition/parameters/LaterBuck": {"longs": [], "doubles": [2.0]}})q",
         "check beam.json",
         {R"q(definition.parameters.LaterBuck: the module refused the value {"longs": [], "doubles": [2.0]}: not )q"
          "the values the key reads"}},
        // The file's faults.
        {"codecheck", "",
         "",
         R"q(printf '{\n  "code": "EC5",\n  "definition" {}\n}\n' > beam.json; {exe} --registry {reg} check )q"
          "beam.json",
         {"beam.json: not valid JSON at line 3, column 16: '{' is not what JSON allows there"}},
        {"codecheck", "", "", "truncate -s 104857600 beam.json; {exe} --registry {reg} check beam.json",
         {"beam.json: 104857600 bytes, larger than a member file may be (16 MiB, 16777216 bytes)"}},
        {"codecheck", "",
         "",
         R"q({ printf '{"code": "EC5", "definition": {"parameters": '; head -c 100000 /dev/zero | tr '\0' '['; )q"
          R"q(head -c 100000 /dev/zero | tr '\0' ']'; printf '}}'; } > beam.json; {exe} --registry {reg} check )q"
          "beam.json",
         {"beam.json: nested too deep at line 1, column 108: an object or array more than 64 levels within others "
          "(a member file needs fewer than ten)"}},
        {"codecheck", "",
         "",
         R"q(printf '{"points": [{"position": 0, "forces": {}}, {"position": 1, "forces": {"My": 1, "My": 2}}]}' > )q"
          "beam.json; {exe} --registry {reg} check beam.json",
         {R"q(beam.json: points[1].forces: the key "My" is given twice)q"}},
        {"steeljp", "steeljp/beam_column_h300.json",
         "",
         R"q(cp beam.json "$(printf 'beam\351.json')"; {exe} --registry {reg} check --format json "$(printf )q"
          R"q('beam\351.json')")q",
         {R"q(codecheck: not UTF-8, written in JSON with \xHH for each byte outside UTF-8: beam\xE9.json)q"}},
        // Limit slenderness.
        {"steeluk", "steeluk/uc254_column_both_axes.json",
         R"q({"/case/integers/slendernessCheck": 1, "/case/reals/limitSlenderness": 40.0})q",
         "check beam.json",
         {"limit slenderness: λy 45.1848 > 40"}},
        {"steelru", "steelru/rolled_column_both_axes.json",
         R"q({"/configuration": {"CompressionLimitKind": 9, "CompressionLimitValue": 100}})q",
         "check beam.json",
         {"limit slenderness: λz 111.98 > 100"}},
        {"steelru", "steelru/rolled_beam_bending_shear.json",
         R"q({"/definition/memberLength": 4.0, "/points": [{"position": 0.5, "forces": {"N": -100000.0}}], )q"
          R"q("/case/integers/slendernessCheck": 1, "/configuration": {"TensionLimitKind": 7, "TensionLimitValue": )q"
          "60}}",
         "check beam.json",
         {"limit slenderness: λz 179.169 > 60"}},
        {"woodpol", "woodpol/c24_stud_38x63.json",
         R"q({"/case/integers/slendernessCheck": 1, "/case/reals/limitSlenderness": 100.0})q",
         "check beam.json",
         {"limit slenderness: 100 (case.reals.limitSlenderness), check on (case.integers.slendernessCheck 1)"}},
        {"woodpol", "woodpol/c24_floor_beam_deflections.json",
         R"q({"/definition/deflectionLimits": {"finalY": 300.0, "finalZ": false, "finalYZ": false}})q",
         "check beam.json",
         {"deflection limits: final y L/300, final z off, final yz off"}},
        // Deflections over the load cases.
        {"data", "data/glulam_roof_beam_deflection_limit.json",
         R"q({"/loadCases/combinations": null, "/loadCases/cases": [{"number": 1, "name": "G", "nature": 0, )q"
          R"q("durationClass": 1, "deflections": {"y": [0.0, 0.0091, 0.0128, 0.0091, 0.0], "wholeY": 0.02048}}], )q"
          R"q("/definition/deflectionLimits": {"finalY": 2500.0}})q",
         "check beam.json",
         {"deflections over load-case set 1: ratio 5.1200; ratio limit failed; limits L/n failed; besides, not "
          "checkable (a limit L/n or a deflection that cannot be evaluated)"}},
        {"data", "data/glulam_roof_beam_deflection_limit.json",
         R"q({"/loadCases/combinations": [{"name": "CO3 1.0G", "components": [{"case": 1}]}], )q"
          R"q("/definition/deflectionLimits": {"finalY": 2500.0}})q",
         "check beam.json",
         {"point 3 at 0.5: failed, ratio 0.6292"}},
        {"woodpol", "woodpol/c24_floor_beam_deflections.json",
         R"q({"/loadCases/cases/1/durationClass": 0})q",
         "check beam.json",
         {"Not checkable: load case 2 of the combination CO1 1.0G + 1.0Q has a load-duration class outside 1 to 5 "
          "(durationClass), so its kdef is not known"}},
        {"woodeu", "woodeu/solid_beam_final_deflection_c24.json",
         R"q({"/loadCases": {"id": 1, "cases": [{"number": 1, "name": "G", "nature": 0, "durationClass": 1, )q"
          R"q("deflections": {"y": [0.0, 0.02, 0.0]}}, {"number": 2, "name": "Q", "nature": 1, "durationClass": 4, )q"
          R"q("deflections": {"y": [0.0, 0.032, 0.0]}}, {"number": 3, "name": "W", "nature": 9, "durationClass": )q"
          R"q(4, "deflections": {"y": [0.0, 0.004, 0.0]}}], "combinationFactors": [{"nature": 1, "psi0": 0.7, )q"
          R"q("psi2": 0.0}], "combinations": [{"name": "G+Q", "components": [{"case": 1, "factor": 1.0}, {"case": )q"
          R"q(2, "factor": 1.0}]}, {"name": "G+W", "components": [{"case": 1, "factor": 1.0}, {"case": 3, )q"
          R"q("factor": 1.0}]}]}, "/definition/parameters/DeflInstY": {"longs": [0], "doubles": [300.0]}, )q"
          R"q("/definition/deflectionLimits": {"finalY": 125.0}})q",
         "check --report beam.json",
         {"deflections over load-case set 1: ratio 2.0000; ratio limit failed; limits L/n failed; besides, not "
          "checkable (u fin,y: load case 3 of the combination G+W has a nature outside the host's codes, neither "
          "permanent nor variable (nature), so what it adds is not known)",
          "failed; besides, not checkable: load case 3 of the combination G+W has ..."}},
        // What was not checked, and why.
        {"woodeu", "woodeu/solid_beam_final_deflection_c24.json",
         R"q({"/loadCases": null, "/points/0/forces/My": 16200.0})q",
         "check beam.json",
         {"not checked: the deflections of 1 point (1), because: deflections not checkable (no load cases)",
          "the deflections of 1 point (1)"}},
        {"woodeu", "woodeu/solid_beam_detailed_checks_c24.json", R"q({"/pointInfo": {"8": 7}})q", "check beam.json",
         {"3 points (1, 2, 3) and the detailed checks (compression; openings; notch), because: ...; the detailed "
          "checks did not run: no point of the member was checked, whose design strengths the detailed checks take",
          "governing: none, no point was checked"}},
        {"woodfr", "woodfr/solid_beam_detailed_checks_c24.json",
         R"q({"/detailedChecks/compression/twoSided": 1, "/detailedChecks/compression/ls": 0.1})q",
         "check beam.json",
         {"not checked: the detailed checks (Compression perpendicular to the grain; ...), because: the detailed "
          "checks stopped: ..."}},
        {"woodeu", "woodeu/solid_beam_detailed_checks_c24.json",
         R"q({"/detailedChecks/notch/he": 0.25})q",
         "check beam.json",
         {"beam.json: detailedChecks.notch.he, section.properties.h: the module refused the detailed input: ..."}},
        {"woodeu", "woodeu/solid_beam_detailed_checks_c24.json",
         R"q({"/detailedChecks/notch/slopeLength": 0.1})q",
         "check beam.json",
         {"detailedChecks.notch.slopeLength: not read with notch.case 0: the check reads it only with notch.case 1; "
          "leave it out, or set notch.case 1"}},
        {"woodeu", "woodeu/solid_beam_detailed_checks_c24.json",
         R"q({"/points": [{"position": 0.0, "forces": {"Vz": 9000.0}}, {"position": 0.5, "forces": {"My": )q"
          "9000.0}}]}",
         "check beam.json",
         {"Notch at a support: not checkable (host data could not be read; from the file: no point at or beyond the "
          "member's end (position 1): the notch takes the shear force at both member ends, where the points give it)"}},
        {"woodeu", "woodeu/solid_beam_detailed_checks_c24.json",
         R"q({"/points": [{"position": 0.0, "forces": {"Vz": 9000.0}}, {"position": 0.5, "forces": {"My": )q"
          "9000.0}}]}",
         "check --report beam.json",
         {"Not checkable: host data could not be read; from the file: no point at or beyond the member's end ..."}},
        {"woodfr", "woodfr/solid_beam_final_deflection_c24.json",
         R"q({"/loadCases/combinationFactors/0/psi2": -0.3})q",
         "check beam.json",
         {"loadCases.combinationFactors[0].psi2: the combination factor -0.3: it takes 0 to 1"}},
        {"woodeu", "woodeu/solid_beam_final_deflection_c24.json",
         R"q({"/loadCases/cases/1/deflections/y/2": 1e+300})q",
         "check beam.json",
         {"loadCases.cases[1].deflections.y[2]: a deflection of 1e+300 m: it takes -1e+12 to 1e+12 m"}},
        {"woodeu", "woodeu/solid_beam_final_deflection_c24.json",
         R"q({"/loadCases/combinations/0/components/1/factor": 0.003})q",
         "check beam.json",
         {"loadCases.combinations[0].components[1].factor: a load factor of a combination of 0.003: it takes 0 (the "
          "case does not act in the combination, ψ = 0) or 0.05 to 4"}},
        // Steelnl's messages.
        {"steelnl", "steelnl/ipe300_beam_column_s235.json", "", "check beam.json",
         {"message (note): ..."}},
        {"steelnl", "steelnl/ipe300_no_flange_invalid.json", "", "check beam.json",
         {"message: ..."}},
        {"steelnl", "steelnl/hea200_column_s235.json",
         R"q({"/state/limitValue": 100.0, "/state/stopOnLimit": true})q",
         "check beam.json",
         {"limit slenderness: λz 120 > 100; Nc;s;d / (ωbuc;z Nc;u;d) [NEN 6771, Flexural buckling]"}},
        // Registering a module.
        {"register", "", "", "cp {bin}/testmodule.dll x.dll; {exe} --registry {reg} register x.dll",
         {"register '.../x.dll' failed: the type library '.../x.tlb' cannot be read: No such file or directory "
          "(TYPE_E_CANTLOADLIBRARY)"}},
        {"register", "", "", "register x.dll 2>&1",
         {"register '.../x.dll' failed: the registry file '.../registry.txt' cannot be written: its lock file "
          "'.../registry.txt.lock' cannot be taken: Permission denied (ERROR_ACCESS_DENIED)"},
         "cp {bin}/testmodule.dll x.dll; cp {bin}/testmodule.tlb x.tlb; chmod 555 .", true},
        {"segv", "", "", "register steelru.dll",
         {"cannot load 'steelru.dll': loading it killed its test process (signal 11, SIGSEGV): the file is damaged, "
          "or its code ends the process that loads it"},
         "cp {bin}/misbehaving_load.dll steelru.dll; echo segv > steelru.dll.load"},
        {"register", "", "", "register --load-timeout 1 x.dll",
         {"cannot load 'x.dll': loading it did not end within 1 s (--load-timeout SECONDS waits longer)"},
         "cp {bin}/misbehaving_load.dll x.dll; echo sleep > x.dll.load"},
        {"register", "", "", "register x.dll",
         {"cannot load 'x.dll': .../x.dll: it was replaced by another file while it was loaded: it is not loaded",
          "it was replaced by another file while it was loaded: it is not loaded",
          "...: it was replaced by another file while it was loaded: it is not loaded"},
         "cp {bin}/misbehaving_load.dll x.dll; cp x.dll x.dll.swap; echo swap > x.dll.load"},
        {"register", "", "", "register x.dll",
         {"cannot load 'x.dll': it is a directory, not a library file"},
         "mkdir x.dll"},
        {"woodeu", "woodeu/solid_beam_c24.json", "", "{exe} --registry bad.txt check beam.json",
         {"the registry 'bad.txt' cannot be read: line 1853 is not a key, value or comment line"},
         "for line in $(seq 1852); do echo; done > bad.txt; echo stray >> bad.txt"},
        {"register", "", "", "alone/codecheck --registry {reg} register x.dll",
         {"register 'x.dll' failed: no test process could be started to load it (...)"},
         "mkdir alone; cp {bin}/codecheck alone/; cp {bin}/testmodule.dll x.dll"},
        {"register", "woodeu/solid_beam_c24.json", "", "check beam.json",
         {"its module ... changed since it was registered (...); it is not loaded: register it again"},
         "cp {bin}/woodeu.dll copy.dll; cp {bin}/woodeu.tlb copy.tlb; {exe} --registry {reg} register copy.dll; echo "
          ">> copy.dll"},
        {"register", "", "", "echo sleep > x.dll.load; {exe} --registry {reg} unregister --load-timeout 1 x.dll",
         {"'x.dll' is not unregistered: loading it did not end within 1 s (--load-timeout SECONDS waits longer); "
          "the registry is as it was"},
         "cp {bin}/misbehaving_load.dll x.dll; {exe} --registry {reg} register x.dll"},
        {"segv", "woodpol/c24_stud_38x63.json", "", "alone/codecheck --registry {reg} check beam.json",
         {"the language library '.../timbra_001.dll' is a shared object, and loading it killed its test process "
          "(signal 11, SIGSEGV): ...; no module is loaded beside it"},
         "mkdir alone; cp {bin}/codecheck {bin}/codecheck_load_probe alone/; cp {bin}/misbehaving_load.dll "
          "alone/timbra_001.dll; echo segv > alone/timbra_001.dll.load"},
        {"steelnl.dll", "steelnl/ipe300_beam_column_s235.json",
         "",
         "alone/codecheck --registry {reg} check beam.json",
         {"cannot load '.../steelnl.dll': loading it ended its test process with exit code 0: ..."},
         "mkdir alone; cp {bin}/codecheck {bin}/codecheck_load_probe {bin}/timbra_001.dll alone/; cp "
          "{bin}/misbehaving_load.dll alone/steelnl.dll; echo exit0 > alone/steelnl.dll.load"},
        {"steelnl.dll", "steelnl/ipe300_beam_column_s235.json",
         "",
         "alone/codecheck --registry {reg} check beam.json",
         {"codecheck: the module steelnl.dll ended the process (exit code 0) while codecheck was checking "
          "beam.json: the run did not finish"},
         "mkdir alone; cp {bin}/codecheck {bin}/codecheck_load_probe {bin}/timbra_001.dll alone/; cp "
          "{bin}/misbehaving_load.dll alone/steelnl.dll; echo check-exit0 > alone/steelnl.dll.load"},
        {"steelnl.dll", "steelnl/ipe300_beam_column_s235.json", "", "alone/codecheck --registry {reg} check beam.json",
         {"codecheck: the module steelnl.dll ended the process (_exit, exit code 0) while codecheck was checking "
          "beam.json: the run did not finish"},
         "mkdir alone; cp {bin}/codecheck {bin}/codecheck_load_probe {bin}/timbra_001.dll alone/; cp "
          "{bin}/misbehaving_load.dll alone/steelnl.dll; echo check-_exit0 > alone/steelnl.dll.load"},
        {"steelnl.dll", "steelnl/ipe300_beam_column_s235.json", "", "alone/codecheck --registry {reg} check beam.json",
         {"codecheck: the module steelnl.dll ended the process (signal 6, SIGABRT) while codecheck was checking "
          "beam.json: the run did not finish"},
         "mkdir alone; cp {bin}/codecheck {bin}/codecheck_load_probe {bin}/timbra_001.dll alone/; cp "
          "{bin}/misbehaving_load.dll alone/steelnl.dll; echo check-abort > alone/steelnl.dll.load"},
        {"woodeu", "woodeu/solid_beam_c24.json", "", "check beam.json 2>&1 >/dev/full",
         {"codecheck: the printout could not be written to stdout (/dev/full): No space left on device",
          "the printout could not be written to stdout (/dev/full): No space left on device"}},
        {"woodeu", "woodeu/solid_beam_c24.json", "", "check beam.json 2>&1",
         {"beam.json: cannot be read: Permission denied",
          "cannot be read: Permission denied"},
         "chmod 000 beam.json", true},
        {"steeljp", "steeljp/beam_column_h300.json", "", "check --report-file out/h300.rtf beam.json",
         {"cannot write the report file 'out/h300.rtf': No such file or directory"}},
        {"steeljp", "steeljp/beam_column_h300.json", "", "check --report-file shared/h300.rtf beam.json 2>&1",
         {"cannot write the report file 'shared/h300.rtf': its folder 'shared' takes no new file: Permission denied"},
         "mkdir shared", true},
        // Steeluk: a tee whose high shear leaves it no moment capacity.
        {"steeluk", "steeluk/ub457_beam_bending_shear.json",
         R"q({"/definition": {"name": "tee 250 x 120", "memberLength": 1.0, "memberType": 3, "parameters": )q"
          R"q({"Avnetto": 0.5}}, "/section": {"shapeIndex": 26, "properties": {"h": 0.25, "b": 0.12, "tw": 0.012, )q"
          R"q("tf": 0.01, "ey1": 0.06, "ey2": 0.06, "ez1": 0.093235, "ez2": 0.156765, "It": 1.7824e-07, "Iy": )q"
          R"q(2.70693e-05, "Iz": 1.47456e-06, "A": 0.00408}}, "/points": [{"position": 0.5, "forces": {"N": )q"
          R"q(-100000.0, "Vz": -341550.0, "My": 5000.0}}]})q",
         "check beam.json",
         {"Not checkable: the section-strength check could not be evaluated: an axial or moment capacity it divides "
          "by is not above 0 (under high shear py (S - rho Sv) may leave none)"}},
        // Steelru: moments not given in a combination; a tee girder's plates failing their local stability.
        {"steelru", "steelru/eccentric_column_h400.json",
         R"q({"/case/kind": 2, "/subjects": {"bucklingY": [{"from": 0.0, "to": 1.0, "factor": 1.0}]}})q",
         "check beam.json",
         {"not given: no moments given for the segment of buckling about y: the end moment Mb taken as 0"}},
        {"steelru", "steelru/rolled_column_both_axes.json",
         R"q({"/definition": {"name": "unequal girder", "memberLength": 3.0, "bucklingLengthY": -1, )q"
          R"q("bucklingLengthZ": -1, "parameters": {"LaterBuck": 3, "SuppCondY": 0, "SuppCondZ": 0}}, "/section": )q"
          R"q({"shapeIndex": 47, "properties": {"h": 0.8, "h4": 0.762, "tw": 0.01, "ey1": 0.25, "ey2": 0.25, "It": )q"
          R"q(4.7966666667e-06, "Iy": 0.001932876605042, "Iz": 0.0003229801666667, "A": 0.02462, "Avy": 0.017, )q"
          R"q("Avz": 0.00762, "b": 0.5, "tf": 0.03, "b2": 0.25, "tf2": 0.008, "ez1": 0.201008123477, "ez2": )q"
          R"q(0.598991876523}}, "/material": {"name": "C345", "reals": {"E": 206000000000.0, "fy": 345000000.0, )q"
          R"q("7": 490000000.0}}, "/case": {"kind": 1}, "/points": [{"position": 0.5, "forces": {"My": )q"
          "-900000.0}}]}",
         "check --summary beam.json",
         {"local stability: UFS[LocStab] 1.15435 > 1"}},
        // The door's relations: sections.
        {"steelno", "steelno/ipe200_beam_bending_shear.json",
         R"q({"/section": {"shapeIndex": 47, "properties": {"h": 1.25, "b": 0.35, "b2": 0.5, "tw": 0.01, "tf": )q"
          R"q(0.02, "tf2": 0.03, "ez1": 0.484265, "ez2": 0.765735, "ey1": 0.25, "ey2": 0.25, "Iy": 0.00899727, )q"
          R"q("Iz": 0.000384058, "A": 0.034}}})q",
         "check girder.json",
         {"girder.json: section.properties.ez1 = 0.484265 m and section.properties.ez2 = 0.765735 m cannot belong "
          "with section.properties.h = 1.25 m, ...: no welded I of these plates, its flange b × tf at ez1, has its "
          "fibres along z other than ez1 ... and ez2 ...; section.properties.ez1 and section.properties.ez2 "
          "swapped? --trust-units checks it as written"},
         "", false, "girder.json"},
        // A second flange's width under an index that reads none; plates that describe no section of their
        // family: a welded box's webs of half its width, a CHS 219.1 x 8 with its width written as its wall, two
        // angles whose legs along z fill their pair's width.
        {"steeluk", "data/real_members/steeluk/girder_unequal_flanges_1250.json", R"q({"/section/shapeIndex": 46})q",
         "check girder.json",
         {"girder.json: section.properties.b2 = 0.5 m cannot belong with section.properties.b = 0.35 m under shape "
          "46: BS 5950:2000 reads a second flange's own width (b2) only under 47 (the welded I with unequal "
          "flanges); under 46 it checks both flanges b wide, so b2 repeats b or is left out; --trust-units checks "
          "it as written"},
         "", false, "girder.json"},
        {"steeluk", "data/real_members/steeluk/column_welded_box_400x400x12.json",
         R"q({"/section/properties/tw": 0.2})q",
         "check column.json",
         {"column.json: section.properties.tw = 0.2 m cannot belong with section.properties.b = 0.4 m: no box or "
          "rectangular hollow section has its webs, 2·tw = 0.4 m, across all of its width b; the file takes m; "
          "--trust-units checks it as written"},
         "", false, "column.json"},
        {"steelru", "steelru/rolled_column_both_axes.json",
         R"q({"/section": {"shapeIndex": 60, "properties": {"h": 0.2191, "b": 0.008, "tw": 0.008, "tf": 0.008, )q"
          R"q("ey1": 0.10955, "ey2": 0.10955, "ez1": 0.10955, "ez2": 0.10955, "A": 0.00530559, "Iy": 2.95991e-05, )q"
          R"q("Iz": 2.95991e-05, "It": 5.91982e-05}}})q",
         "check tube.json",
         {"tube.json: section.properties.tw = 0.008 m cannot belong with section.properties.b = 0.008 m: no tube "
          "has its walls, 2·tw = 0.016 m, across all of its width b; ..."},
         "", false, "tube.json"},
        {"steeljp", "data/real_members/steeljp/strut_angle_pair_100x10_gap10.json",
         R"q({"/section/properties/tw": 0.1})q",
         "check strut.json",
         {"strut.json: section.properties.h = 0.1 m, section.properties.b = 0.21 m, section.properties.tw = 0.1 m, "
          "... and section.properties.b14 = 0.01 m describe no pair of angles laid as a tee: its plates do not fit "
          "together (...)"},
         "", false, "strut.json"},
        {"woodpol", "woodpol/c24_built_up_column.json", R"q({"/section/properties/b": 0.0})q", "check column.json",
         {"column.json: section.properties.b = 0 m: a timber section of two pieces b x h, tw apart (shape 44), is "
          "checked by its pieces, and b, each piece's width, is left out or not above 0: it takes the piece's size "
          "in m (a 50 mm piece is 0.05)"},
         "", false, "column.json"},
        {"woodpol", "woodpol/c24_built_up_column.json",
         R"q({"/section/properties": {"h": 0.24, "b": 0.115, "tw": 6.0, "A": 0.0552}})q",
         "check column.json",
         {"column.json: section.properties.tw = 6 m cannot belong with section.properties.b = 0.115 m: the gap "
          "between the two pieces of a timber section (shape 44) is at most 6·b, the free distance between the "
          "shafts of a spaced column with gussets (3·b with packs); beyond 12·b = 1.38 m, with 100 % room, two "
          "pieces are two members; written in cm or mm? 6 cm is 0.06 m, 6 mm is 0.006 m; --trust-units checks it as written"},
         "", false, "column.json"},
        {"woodeu", "woodeu/solid_beam_c24.json",
         R"q({"/section": {"shapeIndex": 43, "properties": {"h": 0.24, "b": 9.0, "A": 0.0216}}})q",
         "check column.json",
         {"column.json: section.properties.b = 9 m and section.properties.h = 0.24 m cannot belong with "
          "section.properties.A = 0.0216 m²: a timber rectangle of one piece (shape 43) has b·h = A within 5 %, "
          "here 2.16 m² against 0.0216 m²; b written in cm? 9 cm is 0.09 m; --trust-units checks it as written"},
         "", false, "column.json"},
        {"steeljp", "steeljp/tension_angle_l75.json",
         R"q({"/section": {"shapeIndex": 56, "properties": {"h": 1.0, "b": 1.0, "A": 0.785398}}})q",
         "check tie.json",
         {"tie.json: section.properties.A = 0.785398 m² is above the area of any solid steel bar (0.3 m² at most): "
          "it fills 79 % of its extents h·b = 1 m², as only a solid bar does; written in cm²? 0.785398 cm² is "
          "7.85398e-05 m²; --trust-units checks it as written"},
         "", false, "tie.json"},
        {"woodpol", "woodpol/glulam_apex_detailed_checks.json",
         R"q({"/detailedChecks/apex/volumeRatio": 0.2631})q",
         "check apex.json",
         {"apex.json: detailedChecks.apex.volumeRatio = 0.2631 (V/V0: a stressed volume V of 0.002631 m³) cannot "
          "belong with section.properties.b = 0.14 m, detailedChecks.apex.hap = 0.9 m, detailedChecks.apex.alpha = "
          "6° and detailedChecks.apex.rin = 10 m: no apex zone of a pitched cambered beam (detailedChecks.apex.type "
          "3) is smaller than the pitched cambered zone b·((r_in + hap)²·sin α·cos α − r_in²·α) = 0.263063 m³ (k_vol "
          "= (V0/V)^0.2 = 0.519982 at most); written as V in m³? V = 0.2631 m³ is V/V0 = 26.31"},
         "", false, "apex.json"},
        // An axis left out of buckling on purpose.
        {"steeljp", "steeljp/beam_column_h300.json",
         R"q({"/definition/parameters/SuppCondY": 31, "/definition/parameters/CoefY": 0.0, )q"
          R"q("/subjects/bucklingY/0/factor": 0.0})q",
         "check beam.json",
         {"buckling about y: not asked (factor 0)"}},
        {"steeljp", "steeljp/beam_column_h300.json",
         R"q({"/definition/parameters/SuppCondY": 17})q",
         "check beam.json",
         {"buckling about y: not asked (no buckling type)"}},
        // Deflections without load cases, in woodeu.
        {"woodeu", "woodeu/solid_beam_final_deflection_c24.json",
         R"q({"/loadCases": null})q",
         "check --report beam.json",
         {"Not checkable: no load cases were given to search for the deflections"}},
        // Printout lines the pages quote without a colon.
        {"steeluk", "steeluk/ub457_beam_bending_shear.json",
         R"q({"/definition": {"name": "tee 250 x 120", "memberLength": 1.0, "memberType": 3, "parameters": )q"
         R"q({"Avnetto": 1.0}}, "/section": {"shapeIndex": 26, "properties": {"h": 0.25, "b": 0.12, "tw": 0.012, )q"
         R"q("tf": 0.01, "ey1": 0.06, "ey2": 0.06, "ez1": 0.093235, "ez2": 0.156765, "It": 1.7824e-07, "Iy": )q"
         R"q(2.70693e-05, "Iz": 1.47456e-06, "A": 0.00408}}, "/points": [{"position": 0.5, "forces": {"N": )q"
         R"q(-100000.0, "Vz": -519750.0, "My": 5000.0}}]})q",
         "check beam.json",
         {"Fvz/Pvz = 1.05 > 1 (4.2.3)"}},
        {"woodeu", "woodeu/solid_beam_final_deflection_c24.json", R"q({"/case/reals/admissibleRatio": 0.9})q",
         "check beam.json",
         {"u fin,y = 30.78 mm < u fin,max,y = L/125 = 32 mm, ratio 0.961875 > admissible ratio 0.9"}},
        {"woodpol", "woodpol/c24_floor_beam_deflections.json",
         R"q({"/definition/deflectionLimits": {"precamber": {"mode": 2, "y": -0.005, "z": 0.0}}})q",
         "check beam.json",
         {"u fin,y = ut fin,y - u 0,y = 15.7 - 5 = 10.7 mm"}},
        {"woodpol", "woodpol/c24_floor_beam_deflections.json",
         R"q({"/definition/deflectionLimits": {"precamber": {"mode": 2, "y": -0.005, "z": 0.0}}, )q"
         R"q("/loadCases/cases/0/deflections/y": [0.0, 0.0013, 0.001875, 0.0013, 0.0], )q"
         R"q("/loadCases/cases/1/deflections/y": [0.0, 0.0, 0.0, 0.0, 0.0]})q",
         "check beam.json",
         {"u fin,y = u 0,y - ut fin,y = 5 - 3 = 2 mm"}},
        // The modules' messages the pages quote in double quotes, and the printouts of their code blocks.
        {"steeljp", "steeljp/beam_column_h300.json",
         R"q({"/section/shapeIndex": 104})q",
         "check beam.json",
         {"the section shape is not supported by this code"}},
        {"steelru", "steelru/simple_beam_i296.json",
         R"q({"/section/shapeIndex": 104})q",
         "check beam.json",
         {"the SNiP II-23-81 checks have no rule for the shape of the section"}},
        {"steelno", "steelno/ipe200_beam_bending_shear.json",
         R"q({"/section/shapeIndex": 104})q",
         "check beam.json",
         {"the NS 3472 checks have no rule for the shape of the section"}},
        {"steeluk", "steeluk/ub457_beam_bending_shear.json",
         R"q({"/section/shapeIndex": 104})q",
         "check beam.json",
         {"the BS 5950 checks have no rule for the shape of the section"}},
        {"woodpol", "woodpol/c24_stud_38x63.json",
         R"q({"/section/shapeIndex": 104})q",
         "check beam.json",
         {"the PN-B-03150 checks have no rule for the shape of the section"}},
        {"steelnl", "steelnl/ipe300_beam_column_s235.json",
         R"q({"/definition/lengthZ": 2.0})q",
         "check beam.json",
         {"Lateral-torsional buckling is not checkable: the calculation point lies beyond the length for z "
          "(lengthZ), the span of the lateral-buckling intervals, along the length for y (lengthY)"}},
        {"steelnl", "steelnl/ipe300_beam_column_s235.json",
         R"q({"/profile/shapeCode": 300})q",
         "check beam.json",
         {"The section is not valid: it has no section type or no area"}},
        {"steelnl", "steelnl/ipe300_beam_column_s235.json",
         R"q({"/definition/checkCoefficient": 0.9})q",
         "check beam.json",
         {"The check coefficient of the member definition is below 1"}},
        {"steelno", "steelno/ipe200_beam_bending_shear.json",
         R"q({"/section": {"shapeIndex": 36, "properties": {"h": 0.508, "b": 0.508, "tw": 0.004, "ez1": 0.254, )q"
         R"q("ez2": 0.254, "ey1": 0.254, "ey2": 0.254, "Iy": 0.000201104, "Iz": 0.000201104, "A": 0.00633345}}, )q"
         R"q("/points": [{"position": 0.5, "forces": {"N": 500000.0}}]})q",
         "check beam.json",
         {"Class 4 section without effective section properties for: ..."}},
        {"steeluk", "steeluk/ub457_beam_column_ltb.json",
         R"q({"/definition/parameters/SuppCondZ": 31, "/definition/parameters/CoefZ": 0.0, )q"
         R"q("/definition/parameters/TypCoefmZ": 11, "/definition/parameters/CoefmZ": 0.8, )q"
         R"q("/points": [{"position": 1.0, "forces": {"N": 250000.0, "Vz": 25000.0, "My": 200000.0, )q"
         R"q("Mz": 2000.0}}]})q",
         "check beam.json",
         {"buckling about z: not asked (factor 0)",
          "Fc/Pcz + ... (Pcz is the section's Pc: buckling about z not asked) = 0.791943 < 1 (4.8.3.3.2c)"}},
        {"steeluk", "steeluk/uc254_column_both_axes.json",
         R"q({"/definition/parameters/SuppCondZ": 31, "/definition/parameters/CoefZ": 1e-7})q",
         "check --trust-units beam.json",
         {"an effective-length factor at the point is no number or beyond 1e12, or below 1e-6 about an axis checked "
          "for buckling"}},
        {"steelru", "steelru/rolled_column_both_axes.json",
         R"q({"/definition": {"name": "tee of equal fibres", "memberLength": 3.0, "bucklingLengthY": -1, )q"
         R"q("bucklingLengthZ": -1, "parameters": {"LaterBuck": 3, "SuppCondY": 0, "SuppCondZ": 0}}, )q"
         R"q("/section": {"shapeIndex": 32, "properties": {"h": 0.15, "b": 0.3, "tw": 0.012, "tf": 0.02, )q"
         R"q("ey1": 0.15, "ey2": 0.15, "ez1": 0.075, "ez2": 0.075, "Iy": 9.361285714e-6, "Iz": 4.501872e-5, )q"
         R"q("A": 7.56e-3}}, "/case": {"kind": 1}, "/points": [{"position": 0.5, "forces": {"N": 500000.0, )q"
         R"q("My": 15000.0}}]})q",
         "check --trust-units beam.json",
         {"a tee, or a pair of angles laid as one, bent about either axis needs ez1 and ez2 above 0 and unequal: its "
          "flange lies on the nearer fibre"}},
        {"steelru", "steelru/rolled_column_both_axes.json",
         R"q({"/definition": {"name": "pair of angles laid as a tee", "memberLength": 2.0, "bucklingLengthY": -1, )q"
         R"q("bucklingLengthZ": -1, "parameters": {"LaterBuck": 0, "LoadY": 4, "SuppCondY": 0, "SuppCondZ": 0}}, )q"
         R"q("/section": {"shapeIndex": 6, "properties": {"h": 0.1, "b": 0.2, "tw": 0.008, "tf": 0.008, )q"
         R"q("ey1": 0.1, "ey2": 0.1, "ez1": 0.027958333333, "ez2": 0.072041666667, "Iy": 2.963450667e-6, )q"
         R"q("Iz": 5.364736e-6, "A": 3.072e-3, "It": 6.5e-8, "32": 0.0}}, "/material": {"name": "C345", )q"
         R"q("reals": {"E": 2.06e11, "fy": 3.45e8, "7": 4.9e8}}, "/case": {"kind": 1}, )q"
         R"q("/points": [{"position": 0.5, "forces": {"My": 13900.0}}]})q",
         "check beam.json",
         {"No check of this kind is required"}},
        {"woodeu", "woodeu/solid_beam_final_deflection_c24.json",
         R"q({"/loadCases/cases/2/durationClass": 7})q",
         "check beam.json",
         {"load case 3 of the combination CO1 1.35G + 1.5Q + 0.9W has a load-duration class outside 1 to 5 "
          "(durationClass), so its kdef is not known"}},
        {"woodfr", "woodfr/solid_beam_final_deflection_c24.json",
         R"q({"/loadCases/combinationFactors": null})q",
         "check beam.json",
         {"load case 2 of the combination CO1 1.35G + 1.5Q + 0.9W is variable and has no combination factors psi0 "
          "and psi2 for its nature (combinationFactors), so its final deflection is not known"}},
        {"woodpol", "woodpol/c24_floor_beam_deflections.json",
         R"q({"/loadCases/cases/1/durationClass": 7})q",
         "check beam.json",
         {"u fin,y: Not checkable: load case 2 of the combination CO1 1.0G + 1.0Q has a load-duration class outside "
          "1 to 5 (durationClass), so its kdef is not known"}},
        {"woodpol", "woodpol/c24_floor_beam_deflections.json",
         R"q({"/loadCases/cases/1/nature": 0})q",
         "check beam.json",
         {"none: no variable load case, so no instantaneous deflection"}},
        {"woodpol", "woodpol/c24_floor_beam_deflections.json",
         R"q({"/loadCases": {"id": 1, "cases": [{"number": 1, "name": "G", "nature": 0, "durationClass": 1, )q"
         R"q("deflections": {"y": [0.0, 0.02, 0.0]}}, {"number": 2, "name": "Q", "nature": 1, "durationClass": 4, )q"
         R"q("deflections": {"y": [0.0, 0.032, 0.0]}}, {"number": 3, "name": "W", "nature": 9, )q"
         R"q("durationClass": 4, "deflections": {"y": [0.0, 0.004, 0.0]}}], "combinations": [{"name": "G+Q", )q"
         R"q("components": [{"case": 1, "factor": 1.0}, {"case": 2, "factor": 1.0}]}, {"name": "G+W", )q"
         R"q("components": [{"case": 1, "factor": 1.0}, {"case": 3, "factor": 1.0}]}]}, )q"
         R"q("/definition/parameters/DeflInstY": {"longs": [0], "doubles": [300.0]}, )q"
         R"q("/definition/deflectionLimits": {"finalY": 125.0}})q",
         "check --report beam.json",
         {"u fin,y = 64 mm > u fin,max,y = L/125 = 32 mm: Deflection check not satisfied; besides, not checkable: "
          "load case 3 of the combination G+W has ...",
          "Not checkable: ..."}},
        {"steelru", "steelru/simple_beam_i296.json",
         "",
         "{exe} --registry {reg} info --keys 'SNiP II-23-81'",
         {"(taken by name; the module's list leaves it out)"}},
        {"steelru", "steelru/simple_beam_i296.json",
         "",
         "check beam.json",
         {"the configuration's CompressionLimitKind 0, CompressionLimitValue 200, ..."}},
        {"steelno", "steelno/ipe200_beam_bending_shear.json",
         R"q({"/section/properties/Wply": null})q",
         "check beam.json",
         {"Plastic modulus about y not given: elastic resistance used for: ..."}},
        {"steelnl", "steelnl/ipe300_end_moment_ltb_s235.json",
         "",
         "check beam.json",
         {"check M;s;d / (ωkip M;u;d) [NEN 6771, Lateral-torsional buckling]"}},
        {"woodeu", "woodeu/solid_beam_detailed_checks_c24.json",
         "",
         "check --report beam.json",
         {"The detailed checks do not pass",
          "detailed checks: Notch at a support"}},
        {"register", "",
         "",
         "unregister copy.dll",
         {"unregistered ... from codecheck's record of it, without loading it (it changed since it was registered "
          "(...))"},
         "cp {bin}/woodeu.dll copy.dll; cp {bin}/woodeu.tlb copy.tlb; {exe} --registry {reg} register copy.dll; echo "
         ">> copy.dll"},
        {"segv", "",
         "",
         "unregister x.dll",
         {"..., as it no longer loads (loading it killed its test process ...)"},
         "cp {bin}/misbehaving_load.dll x.dll; {exe} --registry {reg} register x.dll; echo segv > x.dll.load"},
        {"register", "",
         "",
         "register cut.dll",
         {"the file ends at byte 4096, but its segment 0 runs to byte ...: the file is cut short or damaged"},
         "head -c 4096 {bin}/testmodule.dll > cut.dll"},
        {"data", "data/invalid_member_failing_deflections_ec5.json",
         "",
         "check beam.json",
         {"the strength checks of 1 point (1)",
          "governing: point 1 at 0.5 (x = 2 m), ratio 2.8000, failed; check deflections over load-case set 1 not "
          "checked: the strength checks of 1 point (1), because: Member definition not valid (...); not checked: 1 "
          "verdict: failed"}},
        {"data", "data/invalid_member_failing_deflections_ec5.json",
         "",
         "check --summary beam.json",
         {"beam.json | EC5 | point 1 at 0.5 | deflections over load-case set 1 | 2.8000 | failed"}},
        {"woodeu", "woodeu/solid_beam_c24.json",
         "",
         "check --summary beam.json",
         {"beam.json | EC5 | point 2 at 0.5 | Sig_m,y,d/f m,y,d [5.1.6b] | 0.9141 | passed"}},
        {"steeljp", "steeljp/beam_column_h300.json",
         "",
         "check beam.json",
         {"governing: point 3 at 1 (x = 4 m), ratio 0.9689, passed; check Sig,c/MinVal(f,cy;f,cz) + c,Sig,by/f,by "
          "[6.1] verdict: passed"}},
        {"woodeu", "woodeu/solid_beam_detailed_checks_c24.json",
         "",
         "check beam.json",
         {"detailed checks on the results of point 2 at 0.5: failed Compression perpendicular to the grain: passed, "
          "ratio 0.5100 Sig c,90,d/(Kc,90*f c,90,d) = 0.9/(1.14706*1.53846) = 0.51 < 1.0 Opening 1 (x = 1 m): "
          "passed, ratio 0.9368 Tau z,d /(Khol*f v,d) = 0.45/(0.312243*1.53846) = 0.936771 < 1.0 Notch at a support: "
          "failed, ratio 1.2976 Tau z,d/(Kv*f v,d) = 0.9/(0.450845*1.53846) = 1.29756 > 1.0"}},
        {"woodeu", "woodeu/solid_beam_detailed_checks_c24.json",
         R"q({"/detailedChecks/notch/he": 0.25})q",
         "check beam.json",
         {"The input of the detailed checks does not fit the member: check the positions and lengths of the bearing, "
          "the openings and the notch."}},
        {"woodeu", "woodeu/solid_beam_final_deflection_c24.json",
         R"q({"/case/reals/admissibleRatio": 0.9})q",
         "check --report beam.json",
         {"The point's checks do not pass"}},
        {"woodeu", "woodeu/solid_beam_final_deflection_c24.json",
         R"q({"/definition/memberLength": 0.0})q",
         "check beam.json",
         {"the check needs a limit L/n with n above 0 (memberLength)"}},
        {"woodeu", "woodeu/solid_beam_final_deflection_c24.json",
         R"q({"/definition/deflectionLimits/finalY": 0.0})q",
         "check beam.json",
         {"beam.json: definition.deflectionLimits.finalY: the divisor n of the limit L/n is 0: it takes 1 to 1e+12"}},
        {"woodpol", "woodpol/c24_stud_38x63.json",
         R"q({"/definition": {"name": "GL24h 140x600 column, 10 m, net area 0.85", "memberLength": 10.0, )q"
         R"q("memberType": 3, "bucklingLengthY": 10.0, "bucklingLengthZ": 10.0, "parameters": {"TimbClass": 1, )q"
         R"q("gammaM0": 1.3, "Anetto": 0.85, "SuppCondY": 31, "CoefY": 0.8, "SuppCondZ": 31, "CoefZ": 0.0, )q"
         R"q("LaterBuck": 0}}, "/pointInfo": {"8": 3}, "/section": {"shapeIndex": 31, "kind": 0, )q"
         R"q("properties": {"h": 0.6, "b": 0.14, "A": 0.084, "Iy": 0.00252, "Iz": 0.0001372, "ez1": 0.3, )q"
         R"q("ez2": 0.3, "ey1": 0.07, "ey2": 0.07}}, "/material": {"name": "GL24h", "reals": {"fmk": 24000000.0, )q"
         R"q("ft0k": 16500000.0, "fc0k": 24000000.0, "fvk": 2700000.0, "ft90k": 400000.0, "fc90k": 2700000.0, )q"
         R"q("E0mean": 11600000000.0, "E005": 9400000000.0, "Gmean": 720000000.0}, )q"
         R"q("integers": {"materialKind": 1, "woodType": 1}}, "/case": {"kind": 1, )q"
         R"q("reals": {"admissibleRatio": 1.0}}, "/points": [{"position": 0.0, "forces": {"N": 120000.0}}]})q",
         "check beam.json",
         {"buckling about z: not asked (factor 0)",
          "Sig_c,0,d/(kc*f c,0,d) = 1.68067/(0.951351*14.7692) (kc,z = 1: buckling about z not asked) = 0.119615 < 1 "
          "[4.1.3(1)]"}},
    };
    // The reference is to the static table, not a copy, so callers may keep it, or pointers to its
    // rows, after the call returns; a non-static local here would leave them dangling.
    return fixtures;
}

}  // namespace docs_quotes
