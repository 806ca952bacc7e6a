"""Round and square bars and flats (EN 10060, EN 10059, EN 10058 and wide flats), written as the
host's shape without plate parts (56):
  round bar d:  A = π d²/4, I = π d⁴/64, It = π d⁴/32, Wpl = d³/6;
  square bar a: A = a², I = a⁴/12, It = 0.1406 a⁴, Wpl = a³/4;
  flat b x t:   A = b t, I = t b³/12 and b t³/12, Wpl = t b²/4 and b t²/4,
                It = b t³/3 (1 - 0.63 t/b + 0.052 (t/b)⁵) (Saint-Venant's rectangle)."""
import math

from . import section
from .corpus import ORDER, entry, family_file

ROUNDS = [10, 12, 16, 20, 25, 30, 40, 50, 60, 80, 100, 120, 150, 200, 250, 300, 400, 500, 600]
SQUARES = [10, 20, 30, 40, 50, 60, 80, 100, 150, 200, 300, 400, 500]
FLATS = [(20, 2), (20, 5), (30, 5), (40, 8), (50, 10), (60, 10), (80, 10), (100, 10), (100, 20), (120, 12),
         (150, 15), (200, 20), (250, 25), (300, 30), (400, 40), (500, 50), (1250, 80)]


def _rectangle(h, b):
    """A solid rectangle h deep (along z) and b wide."""
    thin, wide = min(h, b), max(h, b)
    it = wide * thin ** 3 / 3 * (1 - 0.63 * thin / wide + 0.052 * (thin / wide) ** 5)
    return {"A": h * b, "Iy": b * h ** 3 / 12, "Iz": h * b ** 3 / 12, "It": it, "Wply": b * h * h / 4,
            "Wplz": h * b * b / 4, "ey1": b / 2, "ey2": b / 2, "ez1": h / 2, "ez2": h / 2}


def _round(d):
    i = math.pi * d ** 4 / 64
    return {"A": math.pi * d * d / 4, "Iy": i, "Iz": i, "It": 2 * i, "Wply": d ** 3 / 6, "Wplz": d ** 3 / 6,
            "ey1": d / 2, "ey2": d / 2, "ez1": d / 2, "ez2": d / 2}


def _square(a):
    values = _rectangle(a, a)
    values["It"] = 0.1406 * a ** 4
    return values


def families():
    sections = []
    for d in ROUNDS:
        sections.append(entry(f"round bar {d:g}", "as tables give it", [56],
                              section.file_properties({"h": d, "b": d}, _round(d), ORDER), 44))
    for a in SQUARES:
        sections.append(entry(f"square bar {a:g}", "as tables give it", [56],
                              section.file_properties({"h": a, "b": a}, _square(a), ORDER), 43))
    for b, t in FLATS:
        for writing, h, w in (("on edge", b, t), ("laid flat", t, b)):
            sections.append(entry(f"flat {b:g} x {t:g}", writing, [56],
                                  section.file_properties({"h": h, "b": w}, _rectangle(h, w), ORDER), 43))
    return [("solid_bars.json", family_file("bars and flats", "Round and square bars, flats and wide flats",
                                            "EN 10060, EN 10059, EN 10058 and wide flats: d, a, b x t; the rest by "
                                            "the formulas of scripts/sectioncorpus/solids.py", sections))]
