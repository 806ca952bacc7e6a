"""A steel member in steelnl's own format (m, kN, kN·m, kPa): its definition field by field,
its section as a profile, the forces of its governing point."""

_PROFILE_NAMES = [("h", "depth"), ("hw", "webDepth"), ("b", "width"), ("b2", "width2"), ("tw", "webThickness"),
                  ("tf", "flangeThickness"), ("tf2", "flangeThickness2"), ("r", "radius"), ("ez1", "fibreY1"),
                  ("ez2", "fibreY2"), ("ey1", "fibreZ1"), ("ey2", "fibreZ2"), ("It", "It"), ("Iy", "Iy"), ("Iz", "Iz"),
                  ("A", "area"), ("Wply", "wplY"), ("Wplz", "wplZ")]


def profile(record, shape=None):
    """The profile of a section record; a width it leaves out written 0, as the form requires one."""
    values = record["properties"]
    result = {"sectionName": record["name"], "shapeCode": shape or record["steelnlShape"]}
    for name, field in _PROFILE_NAMES:
        if name in values:
            result[field] = values[name]
        elif field == "width":
            result[field] = 0.0
    return result


def _governing(points):
    """The point of the largest moment, else the first."""
    return max(points, key=lambda p: abs(p["forces"].get("My", 0.0)) + abs(p["forces"].get("N", 0.0)) * 1e-9)


def member(member, record):
    length = member["length"]
    restraint = member.get("restraint", {})
    coef_y, coef_z = restraint.get("coefY", 1.0), restraint.get("coefZ", 1.0)
    if "bucklingLengths" in member:
        coef_y, coef_z = (round(l / length * c, 6) for l, c in zip(member["bucklingLengths"], (coef_y, coef_z)))
    flange = restraint.get("flange", restraint.get("flangeSegments", 1.0))
    level = member.get("loadLevel")
    definition = {
        "name": member["title"], "lengthY": length, "lengthZ": length, "referenceLength": length,
        "bucklingTypeY": 1, "bucklingTypeZ": 1, "bucklingCoefY": coef_y, "bucklingCoefZ": coef_z,
        "latBuckType": 1 if member.get("lateralBuckling") else 12,
        "loadLevelType": 1 if level is not None else 0, "loadLevelValue": level if level is not None else 0.0,
        "ltbCoefA": flange, "ltbCoefB": flange, "checkCoefficient": 1.0,
    }
    point = _governing(member["points"])
    forces = point["forces"]
    document = {
        "code": "steelnl", "definition": definition, "profile": profile(record, member.get("steelnlShape")),
        "forces": {"point": {"Fx": forces.get("N", 0.0) / 1e3, "Fz": forces.get("Vz", 0.0) / 1e3,
                             "My": forces.get("My", 0.0) / 1e3}},
        "material": {"name": "S355", "kind": 1, "E": 2.1e8, "G": 8.1e7, "fy": 355000.0, "nu": 0.3},
        "state": {"pointPosition": point["position"]},
    }
    if member.get("limitSlenderness") is not None:
        document["state"].update({"limitValue": member["limitSlenderness"], "stopOnLimit": True})
    return document
