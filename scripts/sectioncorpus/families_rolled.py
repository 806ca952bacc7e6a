"""The families of rolled I and H sections with parallel flanges."""
from . import rolled_i, rolled_i_tables as t, section
from .corpus import ORDER, entry, family_file, without

# family, table, host shape indexes, steelnl's shape code, Avz published, description, source
_FAMILIES = [
    ("IPE", t.IPE, [20], 20, True, "European I beams", "EN 10365 (IPE 80 to 600; IPE 750 of the producers)"),
    ("HEA", t.HEA, [10], 10, True, "European wide-flange H, light series", "EN 10365 (HE A)"),
    ("HEB", t.HEB, [12], 12, True, "European wide-flange H", "EN 10365 (HE B)"),
    ("HEM", t.HEM, [14], 14, True, "European wide-flange H, heavy series", "EN 10365 (HE M)"),
    ("HD", t.HD, [10], 10, True, "Wide-flange columns", "the producers' HD tables"),
    ("UB", t.UB, [20], 20, False, "Universal beams", "BS 4-1, the SCI/BCSA tables"),
    ("UC", t.UC, [10], 10, False, "Universal columns", "BS 4-1, the SCI/BCSA tables"),
    ("W", t.W, None, None, False, "American wide-flange shapes", "ASTM A6, metric dimensions"),
]


# AISC's detailing depth T, measured to the largest fillet the mills roll (the Manual, mm).
DETAILING_T = {"W 14 x 90": 254.0}


def _more_writings(family, name, sections):
    """Of the EN 10365 families, Avy = A - d·tw as tables of rolled sections take it (EN 1993-1-1
    6.2.6 writes A - Σ hw·tw); of a W shape with its T, hw as T."""
    full = sections[0]
    properties = dict(full["properties"])
    if family in ("IPE", "HEA", "HEB", "HEM"):
        d = properties["h"] - 2 * properties["tf"] - 2 * properties["r"]
        with_avy = dict(properties, Avy=section.round_significant(properties["A"] - d * properties["tw"]))
        sections.append(entry(name, "as tables give it, Avy = A - d·tw", full["shapes"],
                              {k: with_avy[k] for k in ORDER if k in with_avy}, full.get("steelnlShape")))
    if name in DETAILING_T:
        with_t = without(dict(properties, hw=round(DETAILING_T[name] / 1000, 9)), "h4")
        sections.append(entry(name, "as tables give it, hw AISC's detailing depth T", full["shapes"], with_t,
                              full.get("steelnlShape")))
    return sections


def _mass_of(name, row):
    """The table's kg/m: its last column, or a UB's or UC's designation."""
    if len(row) == 7:
        return row[6]
    return float(name.split(" x ")[-1])


def _w_shapes(h, b):
    # A W shape as wide as it is deep is a column (the H index), a narrow one a beam.
    return ([10], 10) if b > 0.8 * h else ([20], 20)


def families():
    files = []
    for family, table, shapes, steelnl, with_avz, description, source in _FAMILIES:
        sections = []
        for row in table:
            name, h, b, tw, tf, r = row[:6]
            rolled_i.check_mass(name, rolled_i.closed_form(h, b, tw, tf, r)["A"], _mass_of(name, row))
            row_shapes, row_steelnl = (shapes, steelnl) if shapes else _w_shapes(h, b)
            sections += _more_writings(family, name, rolled_i.writings(name, row_shapes, row_steelnl, h, b, tw, tf,
                                                                       r, with_avz))
        files.append((f"rolled_{family.lower()}.json",
                      family_file(family, description,
                                  f"{source}: h, b, tw, tf, r; the rest by the formulas of "
                                  "scripts/sectioncorpus/rolled_i.py", sections)))
    return files
