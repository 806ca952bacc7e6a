"""Equal and unequal angles of EN 10056-1: legs h (along z) and b (along y), thickness t, root
radius r1 and toe radius r2 = r1/2. Each is written about its legs' axes (host shapes 1 and 3: the
heel at the bottom right, ey2 and ez2 the heel's fibres) and about its principal axes (2 and 4: the
major axis along y, the heel towards y+). Values are the outline's integrals; the area is EN
10056-1's A = t (h + b - t) + (1 - π/4)(r1² - 2 r2²)."""
import math

from . import outline, section
from .corpus import ORDER, entry, family_file, without

# leg, t, r1
EQUAL = [
    (20, 3, 3.5), (25, 3, 3.5), (25, 4, 3.5), (30, 3, 5), (30, 4, 5), (35, 4, 5), (40, 4, 6), (40, 5, 6),
    (45, 4.5, 7), (50, 4, 7), (50, 5, 7), (50, 6, 7), (60, 5, 8), (60, 6, 8), (60, 8, 8), (65, 7, 9), (70, 6, 9),
    (70, 7, 9), (75, 6, 9), (75, 8, 9), (80, 8, 10), (80, 10, 10), (90, 7, 11), (90, 8, 11), (90, 9, 11),
    (90, 10, 11), (100, 8, 12), (100, 10, 12), (100, 12, 12), (120, 10, 13), (120, 12, 13), (130, 12, 14),
    (150, 10, 16), (150, 12, 16), (150, 15, 16), (160, 15, 17), (180, 16, 18), (180, 18, 18), (200, 16, 18),
    (200, 20, 18), (200, 24, 18), (250, 28, 18), (250, 35, 18),
]

# h, b, t, r1
UNEQUAL = [
    (40, 20, 4, 4), (50, 30, 5, 5), (60, 40, 5, 6), (60, 40, 6, 6), (65, 50, 5, 6), (70, 50, 6, 7), (75, 50, 6, 7),
    (75, 50, 8, 7), (80, 40, 6, 7), (80, 40, 8, 7), (80, 60, 7, 8), (100, 50, 6, 8), (100, 50, 8, 8),
    (100, 65, 7, 10), (100, 65, 8, 10), (100, 65, 10, 10), (100, 75, 8, 10), (100, 75, 10, 10), (100, 75, 12, 10),
    (120, 80, 8, 11), (120, 80, 10, 11), (120, 80, 12, 11), (125, 75, 8, 11), (125, 75, 10, 11), (125, 75, 12, 11),
    (135, 65, 8, 11), (135, 65, 10, 11), (150, 75, 9, 12), (150, 75, 10, 12), (150, 75, 12, 12), (150, 75, 15, 12),
    (150, 90, 10, 12), (150, 90, 12, 12), (150, 90, 15, 12), (150, 100, 10, 12), (150, 100, 12, 12),
    (200, 100, 10, 15), (200, 100, 12, 15), (200, 100, 15, 15), (200, 150, 12, 15), (200, 150, 15, 15),
]

# Areas of the EN 10056-1 tables (cm²) the outline is held to.
TABLE_AREAS = {"L 20 x 20 x 3": 1.12, "L 50 x 50 x 5": 4.80, "L 100 x 100 x 10": 19.2, "L 200 x 200 x 20": 76.3,
               "L 150 x 150 x 15": 43.0, "L 80 x 80 x 8": 12.3, "L 60 x 60 x 6": 6.91}


def name_of(h, b, t):
    return f"L {h:g} x {b:g} x {t:g}"


def outline_angle(h, b, t, r1):
    """The heel at (0, 0), the leg h up along z at y in [-t, 0] and the leg b along y to the left
    at z in [0, t]: so the heel is the bottom right corner."""
    r2 = r1 / 2.0
    corners = [(0.0, 0.0, 0), (0.0, h, 0), (-t, h, r2), (-t, t, r1), (-b, t, r2), (-b, 0.0, 0)]
    return [(outline.rounded(corners), 1)]


def torsion(h, b, t):
    """The legs' b·t³/3 along their middle lines, (h + b - t)·t³/3, the root's share left out."""
    return (h + b - t) * t ** 3 / 3.0


def legs_values(h, b, t, r1):
    values = section.outline_values(outline_angle(h, b, t, r1))
    values["It"] = torsion(h, b, t)
    return values


def principal(h, b, t, r1):
    """About the principal axes, the heel towards y+."""
    values = section.principal_values(outline_angle(h, b, t, r1), (0.0, 0.0))
    values["It"] = torsion(h, b, t)
    return values


def plates(h, b, t, r1):
    """hw and b8 the legs, as the shear formulas of the shapes 1 and 3 take them."""
    return {"h": h, "hw": h, "b": b, "b8": b, "tw": t, "tf": t, "r": r1}


def _writings(name, legs_shape, principal_shape, steelnl_legs, steelnl_principal, h, b, t, r1):
    full = section.file_properties(plates(h, b, t, r1), legs_values(h, b, t, r1), ORDER)
    turned = section.file_properties(without(plates(h, b, t, r1), "hw", "b8"), principal(h, b, t, r1), ORDER)
    return [
        entry(name, "about its legs, as tables give it", [legs_shape], full, steelnl_legs),
        entry(name, "about its legs, without r", [legs_shape], without(full, "r"), steelnl_legs),
        entry(name, "about its legs, the plates alone", [legs_shape], without(full, "hw", "b8", "Wply", "Wplz"),
              steelnl_legs),
        entry(name, "about its principal axes", [principal_shape], turned, steelnl_principal),
        entry(name, "about its principal axes, without r", [principal_shape], without(turned, "r"),
              steelnl_principal),
    ]


def families():
    equal, unequal = [], []
    for leg, t, r1 in EQUAL:
        name = name_of(leg, leg, t)
        area = legs_values(leg, leg, t, r1)["A"]
        formula = t * (2 * leg - t) + (1 - math.pi / 4) * (r1 ** 2 - 2 * (r1 / 2) ** 2)
        assert abs(area / formula - 1) < 1e-4, (name, area, formula)
        if name in TABLE_AREAS:
            assert abs(area / 100 / TABLE_AREAS[name] - 1) < 0.01, (name, area)
        equal += _writings(name, 1, 2, 1, 2, leg, leg, t, r1)
    for h, b, t, r1 in UNEQUAL:
        unequal += _writings(name_of(h, b, t), 3, 4, 3, 4, h, b, t, r1)
    source = ("EN 10056-1: legs, t, r1 (r2 = r1/2); the rest the integrals of the nominal outline "
              "(scripts/sectioncorpus/angles.py)")
    return [
        ("angle_equal.json", family_file("L equal", "Equal angles", source, equal)),
        ("angle_unequal.json", family_file("L unequal", "Unequal angles", source, unequal)),
    ]
