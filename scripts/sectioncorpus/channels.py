"""Channels: UPN with tapered flanges (DIN 1026-1), UPE (DIN 1026-2) and PFC (BS 4-1) with
parallel ones, American Standard channels (AISC C) with flanges sloping 2 in 12. The web's back lies at the ey2 fibre (right), the flanges' tips at ey1, as steelno
(tips on the y- side, the web at y+) and steeluk (the web's back on side 17, the host's ey2) read
them; their values are the outline's integrals, drawn with the back at y = 0 and turned."""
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


IN = 25.4

# AISC C: name, d, bf, tw, tf (in), and the AISC Manual's A (in²), Ix, Iy (in⁴) and x̄ (in, the web's
# back to the centroid). The Manual gives no root radius (ASTM A6 leaves fillets to the mills): r =
# 0.4 in, toes rounded to r/2, makes the outline agree with the table within 0.6 % of A and Ix, 1.1 %
# of Iy and 0.4 % of x̄.
AISC_C = [
    ("C 15 x 50", 15, 3.716, 0.716, 0.650, 14.7, 404, 11.0, 0.798),
    ("C 15 x 40", 15, 3.520, 0.520, 0.650, 11.8, 349, 9.23, 0.777),
    ("C 15 x 33.9", 15, 3.400, 0.400, 0.650, 9.96, 315, 8.13, 0.787),
    ("C 12 x 30", 12, 3.170, 0.510, 0.501, 8.82, 162, 5.14, 0.674),
    ("C 12 x 25", 12, 3.047, 0.387, 0.501, 7.35, 144, 4.47, 0.674),
    ("C 12 x 20.7", 12, 2.942, 0.282, 0.501, 6.09, 129, 3.88, 0.698),
    ("C 10 x 30", 10, 3.033, 0.673, 0.436, 8.82, 103, 3.94, 0.649),
    ("C 10 x 25", 10, 2.886, 0.526, 0.436, 7.35, 91.2, 3.36, 0.617),
]
AISC_C_ROOT = 0.4  # in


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
    values["ey1"], values["ey2"] = values["ey2"], values["ey1"]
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
    assert abs(values["ey2"] / 10 - e_cm) < 0.02 * e_cm + 0.01, (name, values["ey2"], e_cm)


def aisc_channel(name, d, bf, tw, tf, area, ix, iy, xbar):
    """The Manual's A, Ix, Iy and x̄ as the table prints them; Wply, Wplz, It and Avz of the outline."""
    h, b, t_w, t_f, r = d * IN, bf * IN, tw * IN, tf * IN, AISC_C_ROOT * IN
    values = channel_values(tapered.outline_american_channel(h, b, t_w, t_f, r, r / 2), h, b, t_w, t_f, r)
    printed = {"A": area * IN ** 2, "Iy": ix * IN ** 4, "Iz": iy * IN ** 4, "ey2": xbar * IN, "ey1": b - xbar * IN}
    for key, room in (("A", 0.006), ("Iy", 0.006), ("Iz", 0.012), ("ey2", 0.004)):
        assert abs(values[key] / printed[key] - 1) < room, (name, key, values[key], printed[key])
    values.update(printed)
    plate_values = {"h": h, "hw": h - 2 * t_f, "b": b, "tw": t_w, "tf": t_f, "r": round(r, 2)}
    return writings(name, [37], 37, plate_values, values)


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
        ("channel_c.json", family_file("C", "American Standard channels, flanges sloping 2 in 12",
                                       "the AISC Manual: d, bf, tw, tf, A, Ix, Iy, x̄; r 0.4 in and the rest the "
                                       "integrals of the nominal outline (scripts/sectioncorpus/channels.py)",
                                       [s for row in AISC_C for s in aisc_channel(*row)])),
    ]
