"""Tees: cut from IPE, HE and UB/UC sections (the I halved through its web), rolled tees of
EN 10055 (their 2 % tapers left out) and welded tees. Written with the flange on top (host shapes
26 to 29: the flange at ez1, the stem's tip at ez2) and standing on its flange (32, 33: the stem's
tip at ez1). Values are the outline's integrals; the torsion constant of a cut tee is half its
I's (rolled_i.closed_form), of a rolled or welded one its plates' b·t³/3."""
from . import outline, rolled_i, rolled_i_tables as t, section
from .corpus import ORDER, entry, family_file, with_values, without

# The halves of these I and H sections (every other one of the long series).
CUT_FROM = [("IPE", t.IPE[:18]), ("HEA", t.HEA[::2]), ("HEB", t.HEB[::2]), ("HEM", t.HEM[::3]), ("UB", t.UB[::3]),
            ("UC", t.UC[::3])]

# EN 10055: b = h, t (flange and stem), r1 = t, r2 = t/2; the table's area (cm²).
ROLLED = [(30, 4, 2.26), (35, 4.5, 2.97), (40, 5, 3.77), (50, 6, 5.66), (60, 7, 7.94), (70, 8, 10.6), (80, 9, 13.6),
          (100, 11, 20.9), (120, 13, 29.6), (140, 15, 39.9)]

# Welded tees: h, flange b x tf, stem tw, fillet weld a.
WELDED = [(200, 200, 12, 8, 5), (300, 250, 20, 12, 6), (400, 300, 25, 15, 7), (600, 400, 30, 16, 8)]


def outline_tee(h, b, tw, tf, r, toe=0.0):
    """Flange b x tf on top (z = h), stem tw down to z = 0, root fillets r, flange and stem toes
    rounded by toe."""
    corners = [(-tw / 2, 0.0, toe), (tw / 2, 0.0, toe), (tw / 2, h - tf, r), (b / 2, h - tf, toe), (b / 2, h, 0),
               (-b / 2, h, 0), (-b / 2, h - tf, toe), (-tw / 2, h - tf, r)]
    return [(outline.rounded(corners), 1)]


def plates(h, b, tw, tf, r):
    """hw the stem below the flange, b8 the flange on one side of the stem (b/2)."""
    return {"h": h, "hw": h - tf, "b": b, "b8": b / 2, "tw": tw, "tf": tf, "r": r}


def flipped(properties):
    """The tee standing on its flange: the fibres of the flange and the stem's tip change sides."""
    return with_values(properties, {"ez1": properties["ez2"], "ez2": properties["ez1"]})


def writings(name, plate_values, values, steelnl, extra=()):
    full = section.file_properties(plate_values, values, ORDER)
    ways = [("as tables give it", full), ("without r", without(full, "r")),
            ("the plates alone", without(full, "hw", "b8", "Wply", "Wplz"))] + list(extra)
    records = []
    for writing, properties in ways:
        records.append(entry(name, "flange on top, " + writing, [26], properties, steelnl))
        records.append(entry(name, "standing on its flange, " + writing, [32], flipped(properties)))
    return records


def cut_tees():
    records = []
    for family, table in CUT_FROM:
        for row in table:
            name, h, b, tw, tf, r = row[:6]
            values = section.outline_values(outline_tee(h / 2, b, tw, tf, r))
            values["It"] = rolled_i.closed_form(h, b, tw, tf, r)["It"] / 2
            records += writings("tee of " + name, plates(h / 2, b, tw, tf, r), values, 26)
    return records


def rolled_tees():
    records = []
    for size, thickness, area in ROLLED:
        values = section.outline_values(outline_tee(size, size, thickness, thickness, thickness, thickness / 2))
        assert abs(values["A"] / 100 / area - 1) < 0.03, (size, values["A"], area)
        values["It"] = (size + size - thickness) * thickness ** 3 / 3
        records += writings(f"T {size} x {size} x {thickness:g}", plates(size, size, thickness, thickness, thickness),
                            values, 26)
    return records


def welded_tees():
    """Plates without weld metal; hw the stem below the flange, or between the flange's fillet weld
    and the tip (hw - a), r the weld's size a or left out."""
    records = []
    for h, b, tf, tw, a in WELDED:
        values = section.outline_values(outline_tee(h, b, tw, tf, 0.0))
        values["It"] = ((b - 0.63 * tf) * tf ** 3 + (h - tf - 0.63 * tw) * tw ** 3) / 3
        full = section.file_properties(plates(h, b, tw, tf, a), values, ORDER)
        clear = with_values(full, {"hw": round((h - tf - a) / 1000, 9)})
        name = f"welded tee {h:g} x {b:g}, flange {tf:g}, stem {tw:g}, a {a:g}"
        for writing, properties in [("the stem's plate, r the weld", full), ("the stem's plate", without(full, "r")),
                                    ("the stem clear of the weld, r the weld", clear),
                                    ("the stem clear of the weld", without(clear, "r"))]:
            # Of the welded tee's own index 48 steelru, steelno and steeluk read the flange on the nearer
            # fibre, steeljp on ez2 alone: it is written standing on its flange there.
            records.append(entry(name, "flange on top, " + writing, [26], properties, 26))
            records.append(entry(name, "standing on its flange, " + writing, [32, 48], flipped(properties)))
    return records


def families():
    return [
        ("tee_cut.json", family_file("tee cut", "Tees cut from rolled I and H sections",
                                     "the I's h, b, tw, tf, r (rolled_i_tables.py) halved; the rest the integrals "
                                     "of the outline (scripts/sectioncorpus/tees.py)", cut_tees())),
        ("tee_rolled.json", family_file("T rolled", "Rolled tees", "EN 10055: h = b, t, r1 = t, r2 = t/2; the "
                                        "rest the integrals of the outline, tapers left out", rolled_tees())),
        ("tee_welded.json", family_file("tee welded", "Welded tees", "plates; the integrals of the outline",
                                        welded_tees())),
    ]
