"""Hollow sections: hot-finished (EN 10210-2) and cold-formed (EN 10219-2) RHS, SHS and CHS, by
the formulas of the standards' annexes, and each written the ways engineers write them.

Corner radii the properties are computed with: hot-finished ro = 1.5 t, ri = t; cold-formed
ro = 2 t, ri = t for t <= 6 mm, ro = 2.5 t, ri = 1.5 t for 6 < t <= 10 mm, ro = 3 t, ri = 2 t above;
a cold-formed section's outer radius may lie anywhere within 1.6-2.4 t, 2.0-3.0 t and 2.4-3.6 t."""
import math

from . import outline, section
from .corpus import ORDER, entry, family_file, with_values, without

# (H, B): thicknesses. SHS have H = B.
HOT_RECTANGLES = {
    (40, 40): [2.6, 3.2, 4], (50, 50): [3.2, 4, 5, 6.3], (60, 60): [3.2, 4, 5, 6.3, 8], (70, 70): [3.6, 5, 6.3, 8],
    (80, 80): [3.6, 4, 5, 6.3, 8], (90, 90): [3.6, 4, 5, 6.3, 8], (100, 100): [4, 5, 6.3, 8, 10],
    (120, 120): [5, 6.3, 8, 10], (140, 140): [5, 6.3, 8, 10], (150, 150): [5, 6.3, 8, 10, 12.5],
    (160, 160): [6.3, 8, 10, 12.5], (180, 180): [6.3, 8, 10, 12.5, 16], (200, 200): [6.3, 8, 10, 12.5, 16],
    (250, 250): [6.3, 8, 10, 12.5, 16], (260, 260): [8, 10, 12.5, 16], (300, 300): [8, 10, 12.5, 16],
    (350, 350): [8, 10, 12.5, 16], (400, 400): [10, 12.5, 16, 20],
    (50, 30): [3.2, 4, 5], (60, 40): [3.2, 4, 5, 6.3], (80, 40): [3.2, 4, 5, 6.3, 8], (90, 50): [3.6, 5, 6.3, 8],
    (100, 50): [3.2, 4, 5, 6.3, 8, 10], (100, 60): [3.6, 5, 6.3, 8], (120, 60): [4, 5, 6.3, 8, 10],
    (120, 80): [5, 6.3, 8, 10], (150, 100): [5, 6.3, 8, 10, 12.5], (160, 80): [5, 6.3, 8, 10],
    (200, 100): [5, 6.3, 8, 10, 12.5, 16], (200, 120): [6.3, 8, 10, 12.5], (250, 150): [6.3, 8, 10, 12.5, 16],
    (300, 200): [6.3, 8, 10, 12.5, 16], (400, 200): [8, 10, 12.5, 16], (450, 250): [10, 12.5, 16],
    (500, 300): [10, 12.5, 16, 20],
}

COLD_RECTANGLES = {
    (20, 20): [2], (30, 30): [2, 3], (40, 40): [2, 3, 4], (50, 50): [2, 3, 4, 5], (60, 60): [3, 4, 5, 6],
    (70, 70): [3, 4, 5, 6], (80, 80): [3, 4, 5, 6, 8], (90, 90): [4, 5, 6], (100, 100): [4, 5, 6, 8, 10],
    (120, 120): [4, 5, 6, 8, 10], (140, 140): [5, 6, 8, 10], (150, 150): [5, 6, 8, 10, 12],
    (160, 160): [5, 6, 8, 10, 12], (180, 180): [6, 8, 10, 12], (200, 200): [6, 8, 10, 12, 16],
    (250, 250): [8, 10, 12, 16], (300, 300): [8, 10, 12, 16], (350, 350): [10, 12, 16], (400, 400): [10, 12, 16],
    (40, 20): [2, 3], (50, 30): [2, 3, 4], (60, 40): [2, 3, 4, 5], (80, 40): [3, 4, 5], (100, 50): [3, 4, 5, 6],
    (100, 60): [3, 4, 5, 6], (120, 60): [4, 5, 6], (120, 80): [4, 5, 6, 8], (150, 100): [5, 6, 8, 10],
    (160, 80): [5, 6, 8], (200, 100): [5, 6, 8, 10], (200, 120): [6, 8, 10], (250, 150): [6, 8, 10, 12],
    (300, 200): [8, 10, 12, 16], (400, 200): [10, 12, 16],
}

HOT_TUBES = {
    21.3: [2.3, 2.6, 3.2], 26.9: [2.3, 3.2], 33.7: [2.6, 3.2, 4], 42.4: [2.6, 3.2, 4], 48.3: [2.6, 3.2, 4, 5],
    60.3: [3.2, 4, 5], 76.1: [3.2, 4, 5], 88.9: [3.2, 4, 5, 6.3], 114.3: [3.6, 5, 6.3], 139.7: [5, 6.3, 8, 10],
    168.3: [5, 6.3, 8, 10], 193.7: [5, 6.3, 8, 10, 12.5], 219.1: [5, 6.3, 8, 10, 12.5, 16],
    244.5: [6.3, 8, 10, 12.5], 273: [6.3, 8, 10, 12.5, 16], 323.9: [6.3, 8, 10, 12.5, 16], 355.6: [8, 10, 12.5, 16],
    406.4: [8, 10, 12.5, 16], 457: [8, 10, 12.5, 16], 508: [10, 12.5, 16, 20], 610: [10, 12.5, 16, 20],
    711: [12.5, 16, 20, 25], 813: [16, 20, 25], 914: [16, 20, 25], 1016: [16, 20, 25], 1219: [20, 25],
}

COLD_TUBES = {
    21.3: [2], 26.9: [2], 33.7: [2, 2.5], 42.4: [2, 3], 48.3: [2, 3, 4], 60.3: [2, 3, 4], 76.1: [3, 4, 5],
    88.9: [3, 4, 5, 6], 114.3: [3, 4, 5, 6], 139.7: [4, 5, 6, 8], 168.3: [4, 5, 6, 8, 10], 219.1: [5, 6, 8, 10, 12],
    273: [6, 8, 10, 12], 323.9: [6, 8, 10, 12], 406.4: [8, 10, 12], 508: [10, 12, 16],
}

# Published values the formulas are held to: (hot?, H, B, t) -> A (cm²), Iy (cm⁴), Wply (cm³): the
# EN 10210-2 and EN 10219-2 tables of RHS 200 x 100 x 8 and SHS 100 x 100 x 5.
TABLES = {
    (True, 200, 100, 8): (44.8, 2234, 282),
    (True, 100, 100, 5): (18.7, 279, 66.4),
    (False, 100, 100, 5): (18.4, 271, 64.6),
}
# CHS 168.3 x 5 of EN 10210-2: A (cm²), I (cm⁴), Wpl (cm³).
TUBE_TABLE = {(168.3, 5): (25.7, 856, 133)}


def corner_radii(t, hot):
    """(ro, ri) the properties are computed with."""
    if hot:
        return 1.5 * t, t
    if t <= 6:
        return 2.0 * t, t
    if t <= 10:
        return 2.5 * t, 1.5 * t
    return 3.0 * t, 2.0 * t


def cold_radius_span(t):
    """The outer radius a cold-formed section of EN 10219-2 may have."""
    if t <= 6:
        return 1.6 * t, 2.4 * t
    if t <= 10:
        return 2.0 * t, 3.0 * t
    return 2.4 * t, 3.6 * t


def _spandrel(r):
    """A corner spandrel of radius r: area, arm of its centroid from the corner's edges, own I."""
    area = (1 - math.pi / 4) * r * r
    arm = (10 - 3 * math.pi) / (12 - 3 * math.pi) * r
    own = (1 - 5 * math.pi / 16) * r ** 4 - area * arm * arm
    return area, arm, own


def rectangle_values(h, b, t, ro, ri):
    """EN 10210-2 Annex B (EN 10219-2 likewise): the outer rectangle less the inner, each less its
    four corner spandrels (a spandrel of radius r: area (1 - π/4) r², centroid (10 - 3π)/(12 - 3π)·r
    in from both edges):
      A    = 2 t (B + H - 2 t) - (4 - π)(ro² - ri²)
      Iy   = [B H³ - (B - 2t)(H - 2t)³]/12 - 4 [Io + Ao (H/2 - go)²] + 4 [Ii + Ai (H/2 - t - gi)²]
      Wply = [B H² - (B - 2t)(H - 2t)²]/4 - 4 Ao (H/2 - go) + 4 Ai (H/2 - t - gi)
    the torsion constant It = t³ h/3 + 2 K Ah, Ah = (B - t)(H - t) - Rc² (4 - π),
    h = 2 [(B - t) + (H - t)] - 2 Rc (4 - π), K = 2 Ah t/h, Rc = (ro + ri)/2."""
    ao, go, io = _spandrel(ro)
    ai, gi, ii = _spandrel(ri)

    def second(hh, bb):
        return ((bb * hh ** 3 - (bb - 2 * t) * (hh - 2 * t) ** 3) / 12 - 4 * (io + ao * (hh / 2 - go) ** 2)
                + 4 * (ii + ai * (hh / 2 - t - gi) ** 2))

    def plastic(hh, bb):
        return ((bb * hh * hh - (bb - 2 * t) * (hh - 2 * t) ** 2) / 4 - 4 * ao * (hh / 2 - go)
                + 4 * ai * (hh / 2 - t - gi))

    rc = (ro + ri) / 2
    ah = (b - t) * (h - t) - rc * rc * (4 - math.pi)
    perimeter = 2 * ((b - t) + (h - t)) - 2 * rc * (4 - math.pi)
    k = 2 * ah * t / perimeter
    return {"A": 2 * t * (b + h - 2 * t) - (4 - math.pi) * (ro * ro - ri * ri), "Iy": second(h, b), "Iz": second(b, h),
            "It": t ** 3 * perimeter / 3 + 2 * k * ah, "Wply": plastic(h, b), "Wplz": plastic(b, h),
            "ey1": b / 2, "ey2": b / 2, "ez1": h / 2, "ez2": h / 2}


def outline_rectangle(h, b, t, ro, ri):
    outer = outline.rounded([(-b / 2, -h / 2, ro), (b / 2, -h / 2, ro), (b / 2, h / 2, ro), (-b / 2, h / 2, ro)])
    inner = outline.rounded([(-b / 2 + t, -h / 2 + t, ri), (b / 2 - t, -h / 2 + t, ri), (b / 2 - t, h / 2 - t, ri),
                             (-b / 2 + t, h / 2 - t, ri)])
    return [(outer, 1), (inner, -1)]


def tube_values(d, t):
    """EN 10210-2 Annex B: A = π (D - t) t, I = π [D⁴ - (D - 2t)⁴]/64, It = 2 I,
    Wpl = [D³ - (D - 2t)³]/6."""
    i = math.pi * (d ** 4 - (d - 2 * t) ** 4) / 64
    wpl = (d ** 3 - (d - 2 * t) ** 3) / 6
    return {"A": math.pi * (d - t) * t, "Iy": i, "Iz": i, "It": 2 * i, "Wply": wpl, "Wplz": wpl,
            "ey1": d / 2, "ey2": d / 2, "ez1": d / 2, "ez2": d / 2}


def _name(kind, h, b, t):
    return f"{'SHS' if h == b else 'RHS'} {h:g} x {b:g} x {t:g} {kind}"


def rectangle_writings(h, b, t, hot):
    """The ways a hollow section is written: r the outer radius, the inner one or left out; hw and
    b8 the flat width between the corner radii, H - 2 ro, EN 1993-1-1 Table 5.2's c = H - 3 t, or
    left out; a cold-formed section's outer radius at either end of its tolerance."""
    ro, ri = corner_radii(t, hot)
    values = rectangle_values(h, b, t, ro, ri)
    check = section.outline_values(outline_rectangle(h, b, t, ro, ri))
    for key in ("A", "Iy", "Iz", "Wply", "Wplz"):
        assert abs(values[key] / check[key] - 1) < 5e-4, (h, b, t, key)
    base = section.file_properties({"h": h, "b": b, "tw": t, "tf": t, "r": ro}, values, ORDER)

    def flats(hw, b8):
        return {"hw": round(hw / 1000, 9), "b8": round(b8 / 1000, 9)}

    flat = flats(h - 2 * ro, b - 2 * ro)
    table = flats(h - 3 * t, b - 3 * t)
    ways = [
        ("r the outer radius, hw and b8 the flat widths", with_values(base, flat)),
        ("r the outer radius, hw and b8 as c = h - 3t", with_values(base, table)),
        ("r the outer radius", base),
        ("r the inner radius, hw and b8 the flat widths", with_values(base, dict(flat, r=round(ri / 1000, 9)))),
        ("without r, hw and b8 the flat widths", without(with_values(base, flat), "r")),
        ("without r, hw and b8 as c = h - 3t", without(with_values(base, table), "r")),
        ("without r", without(base, "r")),
    ]
    if not hot:
        for end, radius in zip(("least", "largest"), cold_radius_span(t)):
            ways.append((f"r the {end} outer radius of the tolerance, hw and b8 the flat widths",
                         with_values(base, dict(flats(h - 2 * radius, b - 2 * radius), r=round(radius / 1000, 9)))))
    kind = "hot-finished" if hot else "cold-formed"
    return [entry(_name(kind, h, b, t), writing, [31, 16], properties, 31) for writing, properties in ways]


def tube_writings(d, t, hot):
    values = tube_values(d, t)
    base = section.file_properties({"h": d, "b": d, "tw": t, "tf": t}, values, ORDER)
    name = f"CHS {d:g} x {t:g} {'hot-finished' if hot else 'cold-formed'}"
    return [entry(name, "as tables give it", [34, 36], base, 36),
            entry(name, "the wall as tw alone", [34, 36], without(base, "tf"), 36),
            # steelnl's profile requires its width.
            entry(name, "without b, round of diameter h", [34, 36], without(base, "b"), None)]


def _check_tables():
    for (hot, h, b, t), (area, iy, wply) in TABLES.items():
        v = rectangle_values(h, b, t, *corner_radii(t, hot))
        for got, want in ((v["A"] / 100, area), (v["Iy"] / 1e4, iy), (v["Wply"] / 1e3, wply)):
            assert abs(got / want - 1) < 0.01, (hot, h, b, t, got, want)
    for (d, t), (area, i, wpl) in TUBE_TABLE.items():
        v = tube_values(d, t)
        for got, want in ((v["A"] / 100, area), (v["Iy"] / 1e4, i), (v["Wply"] / 1e3, wpl)):
            assert abs(got / want - 1) < 0.01, (d, t, got, want)


def families():
    _check_tables()
    files = []
    for hot, rectangles, tubes in ((True, HOT_RECTANGLES, HOT_TUBES), (False, COLD_RECTANGLES, COLD_TUBES)):
        kind = "hot" if hot else "cold"
        standard = "EN 10210-2" if hot else "EN 10219-2"
        sections = [s for (h, b), ts in rectangles.items() for t in ts for s in rectangle_writings(h, b, t, hot)]
        files.append((f"hollow_rhs_{kind}.json",
                      family_file(f"RHS/SHS {kind}", f"{'Hot-finished' if hot else 'Cold-formed'} rectangular and "
                                  "square hollow sections", f"{standard}: H, B, t and its corner radii; the rest by "
                                  "its formulas (scripts/sectioncorpus/hollow.py)", sections)))
        tube_sections = [s for d, ts in tubes.items() for t in ts for s in tube_writings(d, t, hot)]
        files.append((f"hollow_chs_{kind}.json",
                      family_file(f"CHS {kind}", f"{'Hot-finished' if hot else 'Cold-formed'} circular hollow sections",
                                  f"{standard}: D, t; the rest by its formulas (scripts/sectioncorpus/hollow.py)",
                                  tube_sections)))
    return files
