"""A section's values as a member file writes them (m, m², m³, m⁴), from its outline (mm) and
the plates the family gives it.

Fibre distances: ez1 from the centroid to the top (z+) fibre, ez2 to the bottom, ey1 to the left
(y-) fibre, ey2 to the right; each family's outline lies the way the modules read its host shape
(README.md beside the data)."""
import math

from . import integrals

# Powers of m of the values a member file gives.
_POWER = {"A": 2, "Avy": 2, "Avz": 2, "Iy": 4, "Iz": 4, "It": 4, "Wply": 3, "Wplz": 3}
# A computed value keeps the digits a section table prints.
SIGNIFICANT = 4


def round_significant(value, digits=SIGNIFICANT):
    if value == 0.0:
        return 0.0
    return float(f"{value:.{digits - 1}e}")


def in_metres(name, value_mm):
    """A value in mm, mm², mm³ or mm⁴ as the file takes it, in m, m², m³ or m⁴."""
    return value_mm * 10.0 ** (-3 * _POWER.get(name, 1))


def outline_values(region, plastic=True):
    """Area, second moments, plastic moduli and fibre distances of the outline (mm)."""
    a, yc, zc, iy, iz, _ = integrals.second_moments(region)
    ymin, ymax, zmin, zmax = integrals.extents(region)
    values = {"A": a, "Iy": iy, "Iz": iz, "ey1": yc - ymin, "ey2": ymax - yc, "ez1": zmax - zc, "ez2": zc - zmin}
    if plastic:
        values["Wply"] = integrals.plastic_modulus_y(region)
        values["Wplz"] = integrals.plastic_modulus_z(region)
    return values


def principal_values(region, mark):
    """The outline turned about its centroid to its principal axes, the major one along y (bending
    about y is about the major axis), and mirrored if need be so that the point mark (a heel) lies
    on the y+ side: area, second moments and fibre distances."""
    a, yc, zc, iy, iz, iyz = integrals.second_moments(region)

    def turned_by(angle):
        c, s = math.cos(angle), math.sin(angle)

        def turn(y, z):
            return (y - yc) * c - (z - zc) * s, (y - yc) * s + (z - zc) * c
        return turn, [([turn(y, z) for (y, z) in polygon], sign) for polygon, sign in region]

    # Of the two angles that could zero the product moment, the one that does.
    candidates = [turned_by(0.5 * math.atan2(sign * 2.0 * iyz, iz - iy)) for sign in (1.0, -1.0)]
    turn, turned = min(candidates, key=lambda c: abs(integrals.second_moments(c[1])[5]))
    values = outline_values(turned, plastic=False)
    mark_y = turn(*mark)[0]
    if values["Iy"] < values["Iz"]:
        turned = [([(-z, y) for (y, z) in polygon], sign) for polygon, sign in turned]
        mark_y = -turn(*mark)[1]
        values = outline_values(turned, plastic=False)
    if mark_y < 0.0:
        values["ey1"], values["ey2"] = values["ey2"], values["ey1"]
    return values


def file_properties(plates_mm, values_mm, order):
    """The member file's properties in m, in the given order: plates as given (mm), computed
    values rounded as tables print them."""
    properties = {}
    for name in order:
        if name in plates_mm:
            properties[name] = round(in_metres(name, plates_mm[name]), 9)
        elif name in values_mm:
            properties[name] = round_significant(in_metres(name, values_mm[name]))
    return properties
