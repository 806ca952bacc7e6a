"""How each steel module is told a member's restraints, load level and limits, by its keys
(docs/keys-<module>.md): a buckling factor of your own is support condition 31 with `CoefY`,
`CoefZ`; a flange's own factor is flange length 5 with `UppFlangeCoef`; lengths between a
flange's internal points (its segments' factors) are flange length 7."""

# code name and material of each module's members: a grade of its own standard, N/m².
MODULES = {
    "steeljp": ("AIJ-ASD 05", {"name": "SN490B", "reals": {"E": 2.05e11, "fy": 3.25e8, "7": 4.9e8}}),
    "steelru": ("SNiP II-23-81", {"name": "C345", "reals": {"E": 2.06e11, "fy": 3.15e8, "7": 4.6e8}}),
    "steelno": ("NS 3472:2001", {"name": "S355", "reals": {"E": 2.1e11, "fy": 3.55e8, "7": 4.7e8}}),
    "steeluk": ("BS 5950:2000", {"name": "S355", "reals": {"E": 2.05e11, "fy": 3.55e8}}),
}

OWN_FACTOR = 31
NO_BUCKLING = 28
FLANGE_OWN_FACTOR = 5
FLANGE_SEGMENTS = 7
LTB_CHECKED = 0
LTB_NOT_CHECKED = 3


def keys(module, member):
    """The definition's parameters of the member in the module."""
    p = {}
    restraint = member.get("restraint", {})
    for axis in ("Y", "Z"):
        factor = restraint.get("coef" + axis)
        if factor is not None:
            p["SuppCond" + axis] = OWN_FACTOR
            p["Coef" + axis] = factor
        else:
            p["SuppCond" + axis] = 0
    p["LaterBuck"] = LTB_CHECKED if member.get("lateralBuckling") else LTB_NOT_CHECKED
    if "flange" in restraint:
        p["UppFlange"] = FLANGE_OWN_FACTOR
        p["UppFlangeCoef"] = restraint["flange"]
    if "flangeSegments" in restraint:
        p["UppFlange"] = FLANGE_SEGMENTS
    level = member.get("loadLevel")
    if level is not None:
        if module == "steelno":
            # The load's height above the shear centre as a share of the half-depth.
            p["LoadLevel"] = 2
            p["LoadLevelValue"] = level
        elif module == "steelru":
            # 3, 4: the load on the upper flange; 0: at the shear centre or below.
            p["LoadLevel"] = 4 if level > 0 else 0
    if module == "steeluk" and "hotFinished" in member:
        p["Thermique"] = 1 if member["hotFinished"] else 0
    return p


def case(member):
    """A limit of slenderness asked for, or the member's own."""
    limit = member.get("limitSlenderness")
    if limit is None:
        return None
    return {"kind": 1, "integers": {"slendernessCheck": 1}, "reals": {"limitSlenderness": limit, "admissibleRatio": 1.0}}
