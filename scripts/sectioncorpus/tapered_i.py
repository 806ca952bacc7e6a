"""IPN, the European I beams with tapered flanges (DIN 1025-1), as tables and engineers write
them. hw is the web between the flanges' reference thicknesses, h - 2 tf; h4 the web's straight
part between the root fillets (the d of the tables, 159 mm of an IPN 200)."""
from . import section, tapered
from .corpus import ORDER, entry, family_file, without


def _torsion(h, b, tw, tf):
    """The plates' b·t³/3 (each flange's free ends less 0.63 tf), the root's share left out."""
    return 2 * (b - 0.63 * tf) * tf ** 3 / 3 + (h - 2 * tf) * tw ** 3 / 3


def writings(name, h, b, tw, tf, r1, r2):
    values = section.outline_values(tapered.outline_ipn(h, b, tw, tf, r1, r2))
    values["It"] = _torsion(h, b, tw, tf)
    # EN 1993-1-1 6.2.6(3)a, as the producers' tables of IPN give Avz.
    values["Avz"] = values["A"] - 2 * b * tf + (tw + 2 * r1) * tf
    plates = {"h": h, "hw": h - 2 * tf, "h4": tapered.ipn_web(h, b, tw, tf, r1), "b": b, "b2": b, "b8": b / 2,
              "tw": tw, "tf": tf, "tf2": tf, "r": r1}
    full = section.file_properties(plates, values, ORDER)
    full["h4"] = round(full["h4"], 4)
    return [entry(name, "as tables give it", [25], full, 25),
            entry(name, "without r", [25], without(full, "r"), 25),
            entry(name, "the plates alone", [25], without(full, "hw", "h4", "b2", "b8", "tf2", "Wply", "Wplz", "Avz"),
                  25)]


def families():
    sections = []
    for name, h, b, tw, tf, r1, r2, area in tapered.IPN:
        values = section.outline_values(tapered.outline_ipn(h, b, tw, tf, r1, r2), plastic=False)
        assert abs(values["A"] / 100 / area - 1) < 0.01, (name, values["A"], area)
        sections += writings(name, h, b, tw, tf, r1, r2)
    return [("rolled_ipn.json", family_file("IPN", "European I beams, tapered flanges",
                                            "DIN 1025-1: h, b, tw, tf, r1, r2; the rest the integrals of the "
                                            "nominal outline (scripts/sectioncorpus/tapered.py)", sections))]
