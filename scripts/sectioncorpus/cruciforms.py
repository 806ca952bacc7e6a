"""Cruciforms (host shape 51): an H, its web along z, and two tees cut from another whose stems
stand on the faces of its web. The host's plates: 32 the H's web between its flanges, 33 its
flanges' width, 36 and 37 its web and flange thicknesses; 34 a tee's stem outside the H's web, 35
its flange's width, 38 and 39 its stem and flange thicknesses. The shear areas are the plates
along each shear: Avz = 32·36 + 2·35·39, Avy = 2·33·37 + 2·34·38. Values are the integrals of the
outline, the rolled parts' root fillets included; It the plates' (b - 0.63 t) t³/3."""
from . import outline, rolled_i, rolled_i_tables as t, section, tees
from .corpus import ORDER, entry, family_file

_ROWS = {row[0]: row[:6] for table in (t.IPE, t.HEA, t.HEB, t.HEM) for row in table}

# the H, the section the tees are cut from
ROLLED = [("HE 300 B", "HE 300 B"), ("HE 300 A", "HE 300 A"), ("IPE 400", "IPE 400"), ("HE 500 B", "HE 500 B"),
          ("HE 300 M", "HE 300 M"), ("HE 400 B", "IPE 400")]

# name, H: web depth between flanges, flange width, web, flange; tees: stem, flange width, stem, flange
WELDED = [("welded cruciform 650 x 650", 618, 200, 12, 16, 303, 200, 6, 16),
          ("welded cruciform 400 x 400", 374, 200, 8, 13, 183, 200, 8, 13),
          ("welded cruciform 500 x 500", 460, 300, 15, 20, 222.5, 300, 15, 20)]


def _region(h_web, h_flange, h_tw, h_tf, h_r, stem, t_flange, t_tw, t_tf, t_r):
    h = h_web + 2 * h_tf
    region = [(polygon, sign) for polygon, sign in rolled_i.outline_i(h, h_flange, h_tw, h_tf, h_r)]
    tee = tees.outline_tee(stem + t_tf, t_flange, t_tw, t_tf, t_r)[0][0]
    right = outline.shifted(outline.rotated(tee, -1.5707963267948966), h_tw / 2, 0.0)
    region += [(right, 1), (outline.mirrored_y(right), 1)]
    return region


def _writing(name, h_web, h_flange, h_tw, h_tf, h_r, stem, t_flange, t_tw, t_tf, t_r):
    values = section.outline_values(_region(h_web, h_flange, h_tw, h_tf, h_r, stem, t_flange, t_tw, t_tf, t_r),
                                    plastic=False)
    plates = [(h_web, h_tw), (h_flange, h_tf), (h_flange, h_tf), (stem, t_tw), (stem, t_tw), (t_flange, t_tf),
              (t_flange, t_tf)]
    values["It"] = sum((b - 0.63 * th) * th ** 3 / 3 for b, th in plates)
    values["Avz"] = h_web * h_tw + 2 * t_flange * t_tf
    values["Avy"] = 2 * h_flange * h_tf + 2 * stem * t_tw
    given = {"32": h_web, "33": h_flange, "34": stem, "35": t_flange, "36": h_tw, "37": h_tf, "38": t_tw,
             "39": t_tf}
    return entry(name, "as the host's plates give it", [51], section.file_properties(given, values, ORDER))


def families():
    sections = []
    for h_name, t_name in ROLLED:
        _, h, b, tw, tf, r = _ROWS[h_name]
        _, th, tb, ttw, ttf, tr = _ROWS[t_name]
        stem = (th - tw) / 2 - ttf
        sections.append(_writing(f"cruciform of {h_name} and two tees of {t_name}", h - 2 * tf, b, tw, tf, r,
                                 stem, tb, ttw, ttf, tr))
    for name, h_web, h_flange, h_tw, h_tf, stem, t_flange, t_tw, t_tf in WELDED:
        sections.append(_writing(name, h_web, h_flange, h_tw, h_tf, 0.0, stem, t_flange, t_tw, t_tf, 0.0))
    return [("cruciform.json", family_file("cruciform", "Cruciforms of an H and two tees",
                                           "the rolled parts' h, b, tw, tf, r (rolled_i_tables.py) or welded plates; "
                                           "the integrals of the outline (scripts/sectioncorpus/cruciforms.py)",
                                           sections))]
