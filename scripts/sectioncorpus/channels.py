"""Channels: UPN with tapered flanges (DIN 1026-1), UPE (DIN 1026-2) and PFC (BS 4-1) with
parallel ones. The web's back lies at the ey1 fibre (left), the flanges point to ey2; their values
are the outline's integrals."""
from . import outline, section, tapered
from .corpus import ORDER, entry, family_file, without

# name, h, b, tw, tf, r, table's A (cm²), e (cm)
UPE = [
    ("UPE 80", 80, 50, 4.0, 7.0, 10, 10.1, 1.82), ("UPE 100", 100, 55, 4.5, 7.5, 10, 12.5, 1.91),
    ("UPE 120", 120, 60, 5.0, 8.0, 12, 15.4, 1.98), ("UPE 140", 140, 65, 5.0, 9.0, 12, 18.4, 2.17),
    ("UPE 160", 160, 70, 5.5, 9.5, 12, 21.7, 2.27), ("UPE 180", 180, 75, 5.5, 10.5, 12, 25.1, 2.47),
    ("UPE 200", 200, 80, 6.0, 11.0, 13, 29.0, 2.56), ("UPE 220", 220, 85, 6.5, 12.0, 13, 33.9, 2.70),
    ("UPE 240", 240, 90, 7.0, 12.5, 15, 38.5, 2.79), ("UPE 270", 270, 95, 7.5, 13.5, 15, 44.8, 2.89),
    ("UPE 300", 300, 100, 9.5, 15.0, 15, 56.6, 2.89), ("UPE 330", 330, 105, 11.0, 16.0, 18, 67.8, 2.90),
    ("UPE 360", 360, 110, 12.0, 17.0, 18, 77.9, 2.97), ("UPE 400", 400, 115, 13.5, 18.0, 18, 91.9, 2.98),
]

# name, h, b, tw, tf, r; the mass per metre is the designation's last number.
PFC = [
    ("PFC 430 x 100 x 64", 430, 100, 11.0, 19.0, 15), ("PFC 380 x 100 x 54", 380, 100, 9.5, 17.5, 15),
    ("PFC 300 x 100 x 46", 300, 100, 9.0, 16.5, 15), ("PFC 300 x 90 x 41", 300, 90, 9.0, 15.5, 12),
    ("PFC 260 x 90 x 35", 260, 90, 8.0, 14.0, 12), ("PFC 260 x 75 x 28", 260, 75, 7.0, 12.0, 12),
    ("PFC 230 x 90 x 32", 230, 90, 7.5, 14.0, 12), ("PFC 230 x 75 x 26", 230, 75, 6.5, 12.5, 12),
    ("PFC 200 x 90 x 30", 200, 90, 7.0, 14.0, 12), ("PFC 200 x 75 x 23", 200, 75, 6.0, 12.5, 12),
    ("PFC 180 x 90 x 26", 180, 90, 6.5, 12.5, 12), ("PFC 180 x 75 x 20", 180, 75, 6.0, 10.5, 12),
    ("PFC 150 x 90 x 24", 150, 90, 6.5, 12.0, 12), ("PFC 150 x 75 x 18", 150, 75, 5.5, 10.0, 12),
    ("PFC 125 x 65 x 15", 125, 65, 5.5, 9.5, 12), ("PFC 100 x 50 x 10", 100, 50, 5.0, 8.5, 9),
]


def outline_parallel(h, b, tw, tf, r):
    """The web's back at y = 0, the flanges b x tf pointing to y+, root fillets r."""
    corners = [(0.0, -h / 2, 0), (b, -h / 2, 0), (b, -h / 2 + tf, 0), (tw, -h / 2 + tf, r), (tw, h / 2 - tf, r),
               (b, h / 2 - tf, 0), (b, h / 2, 0), (0.0, h / 2, 0)]
    return [(outline.rounded(corners), 1)]


def torsion(h, b, tw, tf):
    """The sum of the plates' b·t³/3, each flange's free end less 0.63 tf (Saint-Venant's
    rectangle); the root fillets' share is left out, as tables of channels leave it within 10 %."""
    return 2 * (b - 0.63 * tf) * tf ** 3 / 3 + (h - 2 * tf) * tw ** 3 / 3


def avz(area, b, tw, tf, r):
    """EN 1993-1-1 6.2.6(3)c: Avz = A - 2 b tf + (tw + r) tf of a rolled channel."""
    return area - 2 * b * tf + (tw + r) * tf


def channel_values(region, h, b, tw, tf, r):
    values = section.outline_values(region)
    values["It"] = torsion(h, b, tw, tf)
    values["Avz"] = avz(values["A"], b, tw, tf, r)
    return values


def plates(h, b, tw, tf, r):
    """hw the web between the flanges, h4 its straight part (d of the tables)."""
    return {"h": h, "hw": h - 2 * tf, "h4": h - 2 * tf - 2 * r, "b": b, "tw": tw, "tf": tf, "r": r}


def writings(name, shapes, steelnl, plate_values, values):
    full = section.file_properties(plate_values, values, ORDER)
    return [
        entry(name, "as tables give it", shapes, full, steelnl),
        entry(name, "without r", shapes, without(full, "r"), steelnl),
        entry(name, "the plates alone", shapes, without(full, "hw", "h4", "Wply", "Wplz", "Avz"), steelnl),
    ]


def _check(name, values, area_cm2, e_cm):
    assert abs(values["A"] / 100 / area_cm2 - 1) < 0.015, (name, values["A"], area_cm2)
    assert abs(values["ey1"] / 10 - e_cm) < 0.02 * e_cm + 0.01, (name, values["ey1"], e_cm)


def families():
    upn, upe, pfc = [], [], []
    for name, h, b, tw, tf, r1, r2, area, e in tapered.UPN:
        values = channel_values(tapered.outline_upn(h, b, tw, tf, r1, r2), h, b, tw, tf, r1)
        _check(name, values, area, e)
        upn += writings(name, [37], 37, dict(plates(h, b, tw, tf, r1), h4=round(tapered.upn_web(h, b, tw, tf, r1), 1)),
                        values)
    for name, h, b, tw, tf, r, area, e in UPE:
        values = channel_values(outline_parallel(h, b, tw, tf, r), h, b, tw, tf, r)
        _check(name, values, area, e)
        upe += writings(name, [38], 38, plates(h, b, tw, tf, r), values)
    for name, h, b, tw, tf, r in PFC:
        values = channel_values(outline_parallel(h, b, tw, tf, r), h, b, tw, tf, r)
        mass = float(name.split(" x ")[-1])
        assert abs(values["A"] * 7850e-6 / mass - 1) < 0.03, (name, values["A"])
        pfc += writings(name, [38], 38, plates(h, b, tw, tf, r), values)
    source = "; the rest the integrals of the nominal outline (scripts/sectioncorpus/channels.py)"
    return [
        ("channel_upn.json", family_file("UPN", "European channels, tapered flanges",
                                         "DIN 1026-1: h, b, tw, tf, r1, r2" + source, upn)),
        ("channel_upe.json", family_file("UPE", "European channels, parallel flanges",
                                         "DIN 1026-2: h, b, tw, tf, r" + source, upe)),
        ("channel_pfc.json", family_file("PFC", "Parallel flange channels", "BS 4-1: D, B, t, T, r" + source, pfc)),
    ]
