"""Welded sections of plates: I columns and plate girders with equal or unequal flanges, boxes,
and boxes whose flanges overhang their webs. Values are the plates' integrals (the fillet welds'
metal left out, as tables of welded sections leave it); a is the fillet weld's size."""
import math

from . import outline, section
from .corpus import ORDER, entry, family_file, with_values, without

# name, h, top flange b x tf, bottom flange b2 x tf2, web tw, weld a
I_SECTIONS = [
    ("welded column 300 x 300, flanges 15, web 10, a 7", 300, 300, 15, 300, 15, 10, 7),
    ("welded column 500 x 500 x 40", 500, 500, 40, 500, 40, 40, 12),
    ("welded column 400 x 400, flanges 25, web 15, a 8", 400, 400, 25, 400, 25, 15, 8),
    ("welded column 600 x 400, flanges 30, web 15, a 8", 600, 400, 30, 400, 30, 15, 8),
    ("welded beam 300 x 150, flanges 8, web 5, a 4", 300, 150, 8, 150, 8, 5, 4),
    ("welded beam 800 x 300, flanges 20, web 10, a 6", 800, 300, 20, 300, 20, 10, 6),
    ("plate girder 624, web 600 x 6, flanges 250 x 12", 624, 250, 12, 250, 12, 6, 4),
    ("plate girder 940, web 900 x 8, flanges 300 x 20", 940, 300, 20, 300, 20, 8, 5),
    ("plate girder 1250, web 1200 x 10, flanges 400 x 25", 1250, 400, 25, 400, 25, 10, 6),
    ("plate girder 1560, web 1500 x 12, flanges 500 x 30", 1560, 500, 30, 500, 30, 12, 7),
    ("plate girder 2080, web 2000 x 16, flanges 600 x 40", 2080, 600, 40, 600, 40, 16, 8),
    ("plate girder 3100, web 3000 x 20, flanges 800 x 50", 3100, 800, 50, 800, 50, 20, 10),
    ("plate girder 4500, web 4260 x 30, flanges 1200 x 120", 4500, 1200, 120, 1200, 120, 30, 15),
    ("girder 1250, top 350 x 20, bottom 500 x 30, web 1200 x 10", 1250, 350, 20, 500, 30, 10, 6),
    ("girder 1245, top 400 x 25, bottom 300 x 20, web 1200 x 10", 1245, 400, 25, 300, 20, 10, 6),
    ("crane girder 600, top 300 x 20, bottom 200 x 16, web 564 x 9", 600, 300, 20, 200, 16, 9, 5),
    ("crane girder 1555, top 600 x 30, bottom 400 x 25, web 1500 x 14", 1555, 600, 30, 400, 25, 14, 8),
    ("girder 800, top 300 x 20, bottom 300 x 12, web 768 x 8", 800, 300, 20, 300, 12, 8, 5),
    # A tee of the plates of a half IPE 600 with a plate 300 x 12 welded to its stem's tip: an I of
    # unequal flanges, its smaller the tee's flange.
    ("I of a tee of IPE 600 and a plate 300 x 12 at its stem's tip", 312, 220, 19, 300, 12, 12, 6),
]

# name, h, b, flanges tf (full width, top and bottom), webs tw (between the flanges, flush), weld a
BOXES = [
    ("welded box 180 x 175, flanges 10, webs 4", 180, 175, 10, 4, 3),
    ("welded box 300 x 300 x 10", 300, 300, 10, 10, 5),
    ("welded box 400 x 400 x 12", 400, 400, 12, 12, 6),
    ("welded box 400 x 400, flanges 12, webs 20", 400, 400, 12, 20, 8),
    ("welded box 600 x 600 x 20", 600, 600, 20, 20, 8),
    ("welded box 800 x 500, flanges 25, webs 12", 800, 500, 25, 12, 6),
    ("welded box 1000 x 400, flanges 15, webs 8", 1000, 400, 15, 8, 5),
    ("welded box 2000 x 2000 x 100", 2000, 2000, 100, 100, 20),
    ("welded box 500 x 500 x 25", 500, 500, 25, 25, 10),
    ("welded box girder 1200 x 600, flanges 25, webs 12", 1200, 600, 25, 12, 6),
    ("welded box girder 2000 x 1000, flanges 40, webs 20", 2000, 1000, 40, 20, 10),
]

# name, h, b, flanges tf, webs tw, the webs' middles b6 apart
OVERHANGING = [
    ("box 400 x 250, webs 200 apart", 400, 250, 12, 9, 200),
    ("box 600 x 400, webs 300 apart", 600, 400, 20, 12, 300),
    ("box 800 x 500, webs 400 apart", 800, 500, 25, 10, 400),
    ("box 1200 x 600, webs 450 apart", 1200, 600, 30, 14, 450),
]


def _i_region(h, b, tf, b2, tf2, tw):
    web = h - tf - tf2
    return [(outline.rectangle(-b2 / 2, 0, b2 / 2, tf2), 1), (outline.rectangle(-tw / 2, tf2, tw / 2, tf2 + web), 1),
            (outline.rectangle(-b / 2, tf2 + web, b / 2, h), 1)]


def _plate_torsion(*plates):
    """Saint-Venant's thin rectangles, (b - 0.63 t) t³/3 each."""
    return sum((b - 0.63 * t) * t ** 3 / 3 for b, t in plates)


def i_writings(name, h, b, tf, b2, tf2, tw, a):
    """hw (and h4) the web plate h - tf - tf2, or between the fillet welds as EN 1993-1-1 Table 5.2
    measures c, h - tf - tf2 - 2a (or - 2√2·a, the welds' legs); r the weld's size, its leg up to
    0.7 tw or left out; b8 and b9 the flanges' outstands (b - tw)/2."""
    values = section.outline_values(_i_region(h, b, tf, b2, tf2, tw))
    values["It"] = _plate_torsion((b, tf), (b2, tf2), (h - tf - tf2, tw))
    web = h - tf - tf2
    plates = {"h": h, "hw": web, "h4": web, "b": b, "b2": b2, "b8": (b - tw) / 2, "b9": (b2 - tw) / 2, "tw": tw,
              "tf": tf, "tf2": tf2, "r": a}
    base = section.file_properties(plates, values, ORDER)

    def web_of(depth):
        return {"hw": round(depth / 1000, 9), "h4": round(depth / 1000, 9)}

    clear = with_values(base, web_of(web - 2 * a))
    legs = with_values(base, web_of(web - 2 * math.sqrt(2) * a))
    # The welds' leg at its largest, 0.7 tw, as r beside an area of the plates alone.
    leg = with_values(base, {"r": round(0.7 * tw / 1000, 9)})
    ways = [("hw the web plate, r the weld", base), ("hw the web plate", without(base, "r")),
            ("hw the web plate, r the welds' leg 0.7 tw", leg),
            ("hw between the fillet welds, h - 2tf - 2a, r the weld", clear),
            ("hw between the fillet welds, h - 2tf - 2a", without(clear, "r")),
            ("hw between the welds' legs, h - 2tf - 2√2 a, r the weld", legs)]
    equal = b == b2 and tf == tf2
    shapes = [46, 47] if equal else [47]
    return [entry(name, writing, shapes, properties, 94 if equal else None) for writing, properties in ways]


def box_writings(name, h, b, tf, tw, a):
    """hw and b8 the clear spans between the plates, h - 2tf and b - 2tw, between the fillet welds,
    less 2a, or between the plates' centre lines, h - tf and b - tw, as box girders are measured; r
    the weld's size or left out. It by Bredt, 4 Am²/Σ(s/t) about the plates' middle lines."""
    region = [(outline.rectangle(-b / 2, -h / 2, b / 2, h / 2), 1),
              (outline.rectangle(-b / 2 + tw, -h / 2 + tf, b / 2 - tw, h / 2 - tf), -1)]
    values = section.outline_values(region)
    mid_area = (b - tw) * (h - tf)
    values["It"] = 4 * mid_area ** 2 / (2 * (b - tw) / tf + 2 * (h - tf) / tw)
    plates = {"h": h, "hw": h - 2 * tf, "b": b, "b8": b - 2 * tw, "tw": tw, "tf": tf, "tf2": tf, "r": a}
    base = section.file_properties(plates, values, ORDER)
    clear = with_values(base, {"hw": round((h - 2 * tf - 2 * a) / 1000, 9), "b8": round((b - 2 * tw - 2 * a) / 1000, 9)})
    middles = with_values(base, {"hw": round((h - tf) / 1000, 9), "b8": round((b - tw) / 1000, 9)})
    ways = [("hw and b8 the clear spans between the plates, r the weld", base),
            ("hw and b8 the clear spans between the plates", without(base, "r")),
            ("hw and b8 between the fillet welds, r the weld", clear),
            ("hw and b8 between the fillet welds", without(clear, "r")),
            ("hw and b8 between the plates' centre lines", without(middles, "r"))]
    return [entry(name, writing, [16], properties, 47) for writing, properties in ways]


def overhanging_writings(name, h, b, tf, tw, b6):
    """b6 the webs' middles apart and b8 each overhang to a web's middle (b6 + 2 b8 = b), or both
    measured clear of the webs (b6 - tw, b8 - tw/2); h4 the webs between the flanges."""
    b8 = (b - b6) / 2
    web = h - 2 * tf
    region = [(outline.rectangle(-b / 2, -h / 2, b / 2, -h / 2 + tf), 1),
              (outline.rectangle(-b / 2, h / 2 - tf, b / 2, h / 2), 1)]
    for centre in (-b6 / 2, b6 / 2):
        region.append((outline.rectangle(centre - tw / 2, -h / 2 + tf, centre + tw / 2, h / 2 - tf), 1))
    values = section.outline_values(region)
    closed = (b6 * (h - tf)) ** 2 * 4 / (2 * b6 / tf + 2 * (h - tf) / tw)
    values["It"] = closed + 2 * _plate_torsion((b8, tf), (b8, tf))
    plates = {"h": h, "h4": web, "b": b, "b6": b6, "b8": b8, "tw": tw, "t12": tw, "tf": tf, "tf2": tf}
    base = section.file_properties(plates, values, ORDER)
    clear = with_values(base, {"b6": round((b6 - tw) / 1000, 9), "b8": round((b8 - tw / 2) / 1000, 9)})
    return [entry(name, "b6 and b8 to the webs' middles", [61], base),
            entry(name, "b6 and b8 clear of the webs", [61], clear)]


def families():
    return [
        ("welded_i.json", family_file("welded I", "Welded I columns, beams and plate girders, equal and unequal "
                                      "flanges (the first flange on top, at ez1)",
                                      "plates; the integrals of the plates (scripts/sectioncorpus/welded.py)",
                                      [s for row in I_SECTIONS for s in i_writings(*row)])),
        ("welded_box.json", family_file("welded box", "Welded box columns and girders",
                                        "plates; the integrals of the plates (scripts/sectioncorpus/welded.py)",
                                        [s for row in BOXES for s in box_writings(*row)])),
        ("welded_box_overhanging.json",
         family_file("box with overhanging flanges", "Welded boxes whose flanges overhang their webs",
                     "plates; the integrals of the plates (scripts/sectioncorpus/welded.py)",
                     [s for row in OVERHANGING for s in overhanging_writings(*row)])),
    ]
