"""Timber members as engineers write them, in each timber module: a 30 m glulam roof beam and a
40 m one whose purlins hold the compressed edge (written as factors), a 30 m glulam chord held by
purlins as factors and in metres, a single-tapered beam sloping by 1°, a limit slenderness of 0
("no limit") with the check switched on, block-glued beams of halls and bridges (A 1.15 to 1.2 m²),
a pitched cambered beam of 28°, a precambered floor beam whose analysis gives its variable case a
deflection of rounding size, and the beams nearest the bounds of their apex zones and factors:
pitched cambered, double-tapered and curved beams with the k_vol of their zones, an LVL joist
(γM 1.2, k_sys 1.1) and a glulam beam under a national annex's γM 1.15. Glulam GL24h or GL28h of EN
14080, N/m²; forces in N and N·m, compression positive; deflections in m."""

# code name, the definition's own keys of every member, whether the material carries its density.
MODULES = {
    "woodeu": ("EC5", {"TimbClass": 1, "gammaM0": 1.25, "SystemCoeff": 1.0}, True),
    "woodfi": ("EC5 - Finnish NAD", {"TimbClass": 1, "gammaM0": 1.2, "SystemCoeff": 1.0}, True),
    "woodfr": ("EC5_FR_12_05_2003", {"TimbClass": 1, "gammaM0": 1.3, "SystemCoeff": 1.0}, True),
    "woodpol": ("PN-B-03150", {"TimbClass": 1, "gammaM0": 1.3}, False),
}

GL24H = {"fmk": 24.0e6, "ft0k": 16.5e6, "fc0k": 24.0e6, "fvk": 2.7e6, "ft90k": 0.4e6, "fc90k": 2.7e6,
         "E0mean": 11.6e9, "E005": 9.4e9, "Gmean": 0.72e9}
GL28H = {"fmk": 28.0e6, "ft0k": 22.3e6, "fc0k": 28.0e6, "fvk": 3.5e6, "ft90k": 0.5e6, "fc90k": 2.5e6,
         "E0mean": 12.6e9, "E005": 10.5e9, "Gmean": 0.65e9}
# LVL of parallel veneers, edgewise (its size factor 1 at 300 mm deep, as solid timber's there).
LVL = {"fmk": 44.0e6, "ft0k": 35.0e6, "fc0k": 35.0e6, "fvk": 4.2e6, "ft90k": 0.8e6, "fc90k": 6.0e6,
       "E0mean": 13.8e9, "E005": 11.6e9, "Gmean": 0.6e9}
# Each grade: its values, its unit weight (N/m³: 380, 425 and 480 kg/m³), the material kind it is
# checked as.
GRADES = {"GL24h": (GL24H, 3727.8, 1), "GL28h": (GL28H, 4169.3, 1), "LVL 48 P": (LVL, 4707.2, 0)}

OWN_FACTOR = 31
EDGE_OWN_FACTOR = 5
FORK_SUPPORTS = 1
NO_LATERAL_BUCKLING = 3
# A taper of 1°: rad in the Eurocode 5 modules, degrees in woodpol.
ONE_DEGREE = {"woodeu": 0.0174533, "woodfi": 0.0174533, "woodfr": 0.0174533, "woodpol": 1.0}


def rectangle(b, h):
    """A glulam rectangle b wide, h deep: A = b h, Iy = b h³/12, Iz = h b³/12,
    It = h b³/3 (1 - 0.63 b/h) of its thinner side b."""
    return {"h": h, "b": b, "ey1": b / 2, "ey2": b / 2, "ez1": h / 2, "ez2": h / 2,
            "A": round(b * h, 8), "Iy": float(f"{b * h ** 3 / 12:.4e}"), "Iz": float(f"{h * b ** 3 / 12:.4e}"),
            "It": float(f"{h * b ** 3 / 3 * (1 - 0.63 * b / h):.4e}")}


def _point(position, n=0.0, vz=0.0, my=0.0):
    return {"position": position, "forces": {k: v for k, v in (("N", n), ("Vz", vz), ("My", my)) if v != 0.0}}


def _beam(length, load):
    """A simply supported beam under a uniform load (N/m): its support, quarter and mid-span."""
    moment = load * length ** 2 / 8
    shear = load * length / 2
    return [_point(0.0, vz=shear), _point(0.25, vz=shear / 2, my=0.75 * moment), _point(0.5, my=moment)]


MEMBERS = [
    {"file": "roof_beam_30m_glulam_purlins_1_2", "title": "GL24h roof beam 200 x 1800, 30 m, purlins every 1.2 m "
     "holding its upper edge (factor 0.04)", "section": rectangle(0.2, 1.8), "length": 30.0,
     "points": _beam(30.0, 6.0e3), "keys": {"LaterBuck": FORK_SUPPORTS, "UppFlange": EDGE_OWN_FACTOR,
                                          "UppFlangeCoef": 0.04}},
    {"file": "roof_beam_40m_glulam_purlins_1_2", "title": "GL24h roof beam 240 x 2000, 40 m, purlins every 1.2 m "
     "(factor 0.03)", "section": rectangle(0.24, 2.0), "length": 40.0, "points": _beam(40.0, 5.0e3),
     "keys": {"LaterBuck": FORK_SUPPORTS, "UppFlange": EDGE_OWN_FACTOR, "UppFlangeCoef": 0.03}},
    {"file": "chord_30m_glulam_factors", "title": "GL24h truss chord 200 x 360, 30 m, panel points every 3 m, "
     "purlins every 1.5 m (factors 0.1 and 0.05)", "section": rectangle(0.2, 0.36), "length": 30.0,
     "points": [_point(0.5, n=6.0e5)], "keys": {"SuppCondY": OWN_FACTOR, "CoefY": 0.1, "SuppCondZ": OWN_FACTOR,
                                               "CoefZ": 0.05, "LaterBuck": NO_LATERAL_BUCKLING}},
    {"file": "chord_30m_glulam_metres", "title": "GL24h truss chord 200 x 360, 30 m, held about y every 3 m and "
     "about z every 0.5 m, written in metres", "section": rectangle(0.2, 0.36), "length": 30.0,
     "points": [_point(0.5, n=6.0e5)], "bucklingLengths": (3.0, 0.5),
     "keys": {"SuppCondY": OWN_FACTOR, "CoefY": 1.0, "SuppCondZ": OWN_FACTOR, "CoefZ": 1.0,
              "LaterBuck": NO_LATERAL_BUCKLING}},
    {"file": "tapered_beam_one_degree", "title": "GL24h single-tapered roof beam 140 x 600, 10 m, its upper edge "
     "sloping by 1°", "section": rectangle(0.14, 0.6), "length": 10.0, "points": _beam(10.0, 8.0e3),
     "keys": {"LaterBuck": NO_LATERAL_BUCKLING, "DoVerify": 1, "CurveType": 0}, "taper": True},
    {"file": "column_glulam_no_limit", "title": "GL24h column 140 x 280, 6 m, the slenderness check on with a "
     "limit of 0 (no limit)", "section": rectangle(0.14, 0.28), "length": 6.0, "points": [_point(0.5, n=1.5e5)],
     "keys": {"LaterBuck": NO_LATERAL_BUCKLING}, "limitSlenderness": 0.0},
    {"file": "hall_beam_block_glued_480x2400", "title": "block-glued GL24h hall beam 480 x 2400 (A 1.152 m²), 36 m, "
     "purlins holding its compressed edge", "section": rectangle(0.48, 2.4), "length": 36.0,
     "points": _beam(36.0, 2.5e4), "keys": {"LaterBuck": NO_LATERAL_BUCKLING}},
    {"file": "bridge_beam_block_glued_600x2000", "title": "block-glued GL24h bridge beam 600 x 2000 (A 1.2 m²), "
     "40 m", "section": rectangle(0.6, 2.0), "length": 40.0, "points": _beam(40.0, 2.5e4),
     "keys": {"LaterBuck": NO_LATERAL_BUCKLING}},
    {"file": "floor_beam_precamber_variable_case_rounding", "title": "GL24h floor beam 140 x 280, 5 m, "
     "precambered 20 mm against its permanent deflection of 12 mm, its variable case (a partition on the "
     "floor beside it) 1e-9 m in y and the analysis 1e-12 m in z", "section": rectangle(0.14, 0.28), "length": 5.0,
     "points": _beam(5.0, 6.0e3), "keys": {"LaterBuck": NO_LATERAL_BUCKLING, "DeflInstY": {"longs": [1],
                                                                                             "doubles": [300.0]}},
     "deflectionLimits": {"finalY": 250.0, "precamber": {"mode": 2, "y": -0.02, "z": 0.0}},
     "loadCases": {"id": 1, "cases": [
         {"number": 1, "name": "G self weight and floor", "nature": 0, "durationClass": 1,
          "deflections": {"y": [0.0, 0.00855, 0.012, 0.00855, 0.0], "z": [0.0, 7e-13, 1e-12, 7e-13, 0.0]}},
         {"number": 2, "name": "Q partition beside it", "nature": 1, "durationClass": 3,
          "deflections": {"y": [0.0, 7e-10, 1e-9, 7e-10, 0.0], "z": [0.0, 7e-13, 1e-12, 7e-13, 0.0]}}],
         "combinationFactors": [{"nature": 1, "psi0": 0.7, "psi2": 0.3}],
         "combinations": [{"name": "CO1 1.0G + 1.0Q", "components": [{"case": 1}, {"case": 2}]}]}},
    {"file": "pitched_cambered_beam_28_degrees", "title": "GL24h pitched cambered roof beam 200 x 1600 at its apex, "
     "24 m, its roof pitched at 28°, r_in 15 m", "section": rectangle(0.2, 1.6), "length": 24.0,
     "points": _beam(24.0, 8.0e3), "keys": {"LaterBuck": NO_LATERAL_BUCKLING}, "apex": "pitched_28"},
    {"file": "pitched_cambered_beam_10_degrees_gl28h", "title": "GL28h pitched cambered roof beam 140 x 800 at its "
     "apex, 10 m, its roof pitched at 10°, r_in 10 m", "section": rectangle(0.14, 0.8), "length": 10.0,
     "grade": "GL28h", "points": _beam(10.0, 9.2e3), "keys": {"LaterBuck": NO_LATERAL_BUCKLING},
     "apex": "pitched_10"},
    {"file": "pitched_cambered_beam_curved_to_its_ends", "title": "GL24h pitched cambered roof beam 140 x 900 at "
     "its apex, 12 m, its roof pitched at 10°, r_in 30 m: its lower edge curved over 10.4 m", "section":
     rectangle(0.14, 0.9), "length": 12.0, "points": _beam(12.0, 6.0e3), "keys": {"LaterBuck": NO_LATERAL_BUCKLING},
     "apex": "pitched_cap"},
    {"file": "double_tapered_beam_5_degrees", "title": "GL24h double-tapered roof beam 160 x 1400 at its apex, 20 m, "
     "its roof pitched at 5°", "section": rectangle(0.16, 1.4), "length": 20.0, "points": _beam(20.0, 8.0e3),
     "keys": {"LaterBuck": NO_LATERAL_BUCKLING}, "apex": "double_tapered"},
    {"file": "curved_beam_180x1400", "title": "GL24h curved roof beam 180 x 1400, 20 m, r_in 15 m, curved over 40°",
     "section": rectangle(0.18, 1.4), "length": 20.0, "points": _beam(20.0, 6.0e3),
     "keys": {"LaterBuck": NO_LATERAL_BUCKLING}, "apex": "curved"},
    {"file": "joist_lvl_45x300_load_sharing", "title": "LVL floor joist 45 x 300, 6 m, load-sharing with its "
     "neighbours (k_sys 1.1), held by its deck", "section": rectangle(0.045, 0.3), "length": 6.0,
     "grade": "LVL 48 P", "points": _beam(6.0, 4.0e3), "keys": {"LaterBuck": NO_LATERAL_BUCKLING},
     "factors": {"gammaM0": 1.2, "SystemCoeff": 1.1}},
    {"file": "roof_beam_glulam_national_annex_gamma_1_15", "title": "GL24h roof beam 140 x 600, 10 m, under a "
     "national annex's γM 1.15 of glulam", "section": rectangle(0.14, 0.6), "length": 10.0,
     "points": _beam(10.0, 6.0e3), "keys": {"LaterBuck": NO_LATERAL_BUCKLING}, "factors": {"gammaM0": 1.15}},
]

# The apexes of the beams, by hand (EN 1995-1-1 6.4.3 and Figure 6.9, V0 = 0.01 m³), as the Eurocode 5
# modules' keys (angle in rad) and woodpol's apex check (angle in degrees):
# - 28° (0.488692 rad) on r_in 15 m, h_ap 1.6 m, b 0.2 m, 24 m long: its curved zone b·2α·h_ap·(r_in +
#   h_ap/2) = 0.2·0.977384·1.6·15.8 = 4.94166 m³, below two thirds of the beam, 2/3·0.2·1.6·24 = 5.12
#   m³, so k_vol = (0.01/4.94166)^0.2 = 0.2892 and V/V0 = 494.17;
# - 10° (0.174533 rad) on r_in 10 m, h_ap 0.8 m, b 0.14 m, 10 m long: its zone b·((r_in + h_ap)²·sin α·cos
#   α − r_in²·α) = 0.14·(116.64·0.171010 − 17.453293) = 0.349065 m³, below 2/3 of its beam (0.929 m³):
#   k_vol 0.4914, V/V0 34.91;
# - 10° on r_in 30 m, h_ap 0.9 m, b 0.14 m, 12 m long, its lower edge curved to 5.21 m from the apex: its
#   zone 0.14·(954.81·0.171010 − 157.079633) = 0.868349 m³ above 2/3 of its beam, 0.28·(30.9·5.209445 −
#   5.209445²·tan 10°/2 − (5.209445·29.544233 + 157.079633)/2 + 0.790555·0.437202) = 0.960550 m³, so V =
#   0.640367 m³: k_vol 0.4352, V/V0 64.04, at the bound;
# - double-tapered, 5° (0.0872665 rad), h_ap 1.4 m, b 0.16 m, 20 m long: b·h_ap²·(1 − tan α/4) =
#   0.3136·(1 − 0.0874887/4) = 0.306741 m³: k_vol 0.5042, V/V0 30.67;
# - curved over 40° (0.698132 rad) on r_in 15 m, 1.4 m deep, b 0.18 m: b·β·h_ap·(r_in + h_ap/2) =
#   0.18·0.698132·1.4·15.7 = 2.76209 m³ (the beam 0.18·1.4·20 = 5.04 m³, 2/3 3.36): k_vol 0.3249, V/V0
#   276.21; its apex as deep as its section.
APEXES = {
    "pitched_28": ({"CurveType": 3, "CurveAngle": 0.488692, "CurveRayon": 15.0, "CurveHap": 1.6, "CurveKvol": 0.2892},
                   {"type": 3, "Mapd": 5.76e5, "alpha": 28.0, "rin": 15.0, "hap": 1.6, "volumeRatio": 494.17}),
    "pitched_10": ({"CurveType": 3, "CurveAngle": 0.174533, "CurveRayon": 10.0, "CurveHap": 0.8, "CurveKvol": 0.4914},
                   {"type": 3, "Mapd": 1.15e5, "alpha": 10.0, "rin": 10.0, "hap": 0.8, "volumeRatio": 34.91}),
    "pitched_cap": ({"CurveType": 3, "CurveAngle": 0.174533, "CurveRayon": 30.0, "CurveHap": 0.9, "CurveKvol": 0.4352},
                    {"type": 3, "Mapd": 1.08e5, "alpha": 10.0, "rin": 30.0, "hap": 0.9, "volumeRatio": 64.04}),
    "double_tapered": ({"CurveType": 1, "CurveAngle": 0.0872665, "CurveHap": 1.4, "CurveKvol": 0.5042},
                       {"type": 1, "Mapd": 4.0e5, "alpha": 5.0, "hap": 1.4, "volumeRatio": 30.67}),
    "curved": ({"CurveType": 2, "CurveRayon": 15.0, "CurveHap": 1.4, "CurveKvol": 0.3249},
               {"type": 2, "Mapd": 3.0e5, "rin": 15.0, "hap": 1.4, "volumeRatio": 276.21}),
}
# Laminations 40 mm thick, but for a double-tapered beam, whose apex is sawn, not bent.
LAMINATION = 0.04


def _apex(module, member, parameters, document):
    keys, apex = APEXES[member["apex"]]
    bent = keys["CurveType"] != 1
    if module != "woodpol":
        parameters.update({"DoVerify": 1, **keys})
        if bent:
            parameters["CurveLamThick"] = LAMINATION
        return
    document["detailedChecks"] = {"apex": dict(apex, t=LAMINATION) if bent else dict(apex)}


def _member(module, member):
    code, own, density = MODULES[module]
    parameters = dict(own)
    parameters.update(member["keys"])
    # The factors of a national annex or of EN 1995-1-1 (k_sys) are the Eurocode 5 modules'; woodpol keeps
    # PN-B-03150's γM 1.3.
    if module != "woodpol":
        parameters.update(member.get("factors", {}))
    if member.get("taper"):
        parameters["CurveAngle"] = ONE_DEGREE[module]
    grade = member.get("grade", "GL24h")
    values, weight, kind = GRADES[grade]
    definition = {"name": member["title"], "memberLength": member["length"], "memberType": 2}
    if "bucklingLengths" in member:
        definition["bucklingLengthY"], definition["bucklingLengthZ"] = member["bucklingLengths"]
    definition["parameters"] = parameters
    if "deflectionLimits" in member:
        definition["deflectionLimits"] = member["deflectionLimits"]
    reals = dict(values, rhok=weight) if density else dict(values)
    document = {"code": code, "definition": definition, "pointInfo": {"8": 3},
                "section": {"shapeIndex": 43, "properties": member["section"]},
                "material": {"name": grade, "reals": reals, "integers": {"materialKind": kind, "woodType": 1}}}
    if member.get("limitSlenderness") is not None:
        document["case"] = {"kind": 1, "integers": {"slendernessCheck": 1},
                            "reals": {"limitSlenderness": member["limitSlenderness"], "admissibleRatio": 1.0}}
    document["points"] = member["points"]
    if "loadCases" in member:
        document["loadCases"] = member["loadCases"]
    if member.get("apex"):
        _apex(module, member, parameters, document)
    return document


def members():
    return [(module, member["file"], _member(module, member)) for member in MEMBERS for module in MODULES]
