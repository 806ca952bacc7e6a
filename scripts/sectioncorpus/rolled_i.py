"""Rolled I and H sections with parallel flanges: their outline and the closed formulas the
EN 10365 and BS 4-1 tables are computed with, each written as tables and engineers write it."""
import math

from . import outline, section
from .corpus import ORDER, entry, without

# A root fillet of radius r (the spandrel between the web, the flange and the arc): its area and
# the distance of its centroid from the web face and from the flange, (10 - 3π)/(12 - 3π)·r.
FILLET_AREA = 1.0 - math.pi / 4.0
FILLET_ARM = (10.0 - 3.0 * math.pi) / (12.0 - 3.0 * math.pi)
# Its second moment about its own centroid, r⁴ (1 - 5π/16) about an edge less the area times the arm².
FILLET_OWN = (1.0 - 5.0 * math.pi / 16.0) - FILLET_AREA * FILLET_ARM ** 2


def outline_i(h, b, tw, tf, r, b2=None, tf2=None):
    """The I centred on its web, flange b x tf on top (z+), b2 x tf2 below, root fillets r."""
    b2 = b if b2 is None else b2
    tf2 = tf if tf2 is None else tf2
    top, bottom = h / 2.0, -h / 2.0
    corners = [(-b2 / 2, bottom, 0), (b2 / 2, bottom, 0), (b2 / 2, bottom + tf2, 0), (tw / 2, bottom + tf2, r),
               (tw / 2, top - tf, r), (b / 2, top - tf, 0), (b / 2, top, 0), (-b / 2, top, 0), (-b / 2, top - tf, 0),
               (-tw / 2, top - tf, r), (-tw / 2, bottom + tf2, r), (-b2 / 2, bottom + tf2, 0)]
    return [(outline.rounded(corners), 1)]


def closed_form(h, b, tw, tf, r):
    """EN 10365's and BS 4-1's I of flanges b x tf, a web tw between them and four root fillets r:
      A    = 2 b tf + (h - 2 tf) tw + (4 - π) r²
      Iy   = [b h³ - (b - tw)(h - 2 tf)³]/12 + 4 [If + Af (h/2 - tf - g r)²]
      Iz   = [2 tf b³ + (h - 2 tf) tw³]/12 + 4 [If + Af (tw/2 + g r)²]
      Wply = b tf (h - tf) + tw (h - 2 tf)²/4 + 4 Af (h/2 - tf - g r)
      Wplz = tf b²/2 + (h - 2 tf) tw²/4 + 4 Af (tw/2 + g r)
    with the fillet's area Af = (1 - π/4) r², its arm g = (10 - 3π)/(12 - 3π) and If its own
    second moment. The torsion constant of the SCI's tables of UB and UC (P363, Appendix), the
    flanges' ends and the root fillets' junctions included:
      It = 2/3 b tf³ + 1/3 (h - 2 tf) tw³ + 2 α1 D1⁴ - 0.420 tf⁴,
      α1 = -0.042 + 0.2204 tw/tf + 0.1355 r/tf - 0.0865 r tw/tf² - 0.0725 tw²/tf²,
      D1 = [(tf + r)² + (r + tw/4) tw]/(2 r + tf).
    The shear area along the web, EN 1993-1-1 6.2.6(3)a: Avz = A - 2 b tf + (tw + 2 r) tf."""
    af = FILLET_AREA * r * r
    own = FILLET_OWN * r ** 4
    web = h - 2 * tf
    zf = h / 2 - tf - FILLET_ARM * r
    yf = tw / 2 + FILLET_ARM * r
    a = 2 * b * tf + web * tw + 4 * af
    alpha = (-0.042 + 0.2204 * tw / tf + 0.1355 * r / tf - 0.0865 * r * tw / tf ** 2 - 0.0725 * tw ** 2 / tf ** 2)
    d1 = ((tf + r) ** 2 + (r + tw / 4) * tw) / (2 * r + tf)
    return {
        "A": a,
        "Iy": (b * h ** 3 - (b - tw) * web ** 3) / 12 + 4 * (own + af * zf ** 2),
        "Iz": (2 * tf * b ** 3 + web * tw ** 3) / 12 + 4 * (own + af * yf ** 2),
        "Wply": b * tf * (h - tf) + tw * web ** 2 / 4 + 4 * af * zf,
        "Wplz": tf * b * b / 2 + web * tw ** 2 / 4 + 4 * af * yf,
        "It": 2 / 3 * b * tf ** 3 + web * tw ** 3 / 3 + 2 * alpha * d1 ** 4 - 0.420 * tf ** 4,
        "Avz": a - 2 * b * tf + (tw + 2 * r) * tf,
    }


def values_of(h, b, tw, tf, r):
    """The closed forms, held to the outline's integrals (they describe one shape)."""
    values = closed_form(h, b, tw, tf, r)
    by_outline = section.outline_values(outline_i(h, b, tw, tf, r))
    for name in ("A", "Iy", "Iz", "Wply", "Wplz"):
        assert abs(values[name] / by_outline[name] - 1.0) < 1e-4, (h, b, name, values[name], by_outline[name])
    values.update({k: by_outline[k] for k in ("ey1", "ey2", "ez1", "ez2")})
    return values


def plates(h, b, tw, tf, r):
    """hw the web between the flanges, h4 its straight part between the fillets (the d of the
    tables), b8 the flange on one side of the web as the shear formulas take it (b/2)."""
    return {"h": h, "hw": h - 2 * tf, "h4": h - 2 * tf - 2 * r, "b": b, "b2": b, "b8": b / 2, "tw": tw, "tf": tf,
            "tf2": tf, "r": r}


def writings(name, shapes, steelnl, h, b, tw, tf, r, with_avz):
    values = values_of(h, b, tw, tf, r)
    if not with_avz:
        del values["Avz"]
    full = section.file_properties(plates(h, b, tw, tf, r), values, ORDER)
    plain = without(full, "hw", "h4", "b2", "b8", "tf2", "Wply", "Wplz", "Avz")
    return [
        entry(name, "as tables give it", shapes, full, steelnl),
        entry(name, "without r", shapes, without(full, "r"), steelnl),
        entry(name, "the plates alone", shapes, plain, steelnl),
    ]


def check_mass(name, area_mm2, kg_per_m, room=0.02):
    """A table's section weighs its area times 7850 kg/m³, within the rounding of the table."""
    mass = area_mm2 * 7850e-6
    assert abs(mass / kg_per_m - 1.0) < room, (name, mass, kg_per_m)
