"""Pairs of angles and of channels set back to back, with or without a gap between them.

Angles laid as a tee (host shapes 6 and 70): their legs along y at the top form the flange (at
ez1), their legs along z back to back the stem; b the pair's width over both legs and the gap,
b8 one flange leg, hw the stem below the flange legs. The gap is b14 of shape 6, `32` of shape 70.
Channels (39, gap b14; 64, gap `32`): webs back to back, flanges pointing away from each other.
Values are the integrals of the two outlines; It twice one piece's."""
from . import angles, channels, outline, section, tapered
from .corpus import ORDER, entry, family_file, without

# vertical leg h, horizontal leg b, t, r1, gap (mm)
ANGLE_PAIRS = [
    (50, 50, 5, 7, 0), (50, 50, 5, 7, 8), (60, 60, 6, 8, 10), (70, 70, 7, 9, 10), (80, 80, 8, 10, 0),
    (80, 80, 8, 10, 10), (90, 90, 9, 11, 10), (100, 100, 10, 12, 0), (100, 100, 10, 12, 10), (100, 100, 10, 12, 12),
    (120, 120, 12, 13, 12), (150, 150, 15, 16, 15), (50, 100, 8, 8, 10), (100, 50, 8, 8, 10), (65, 100, 8, 10, 10),
    (90, 150, 10, 12, 10), (150, 90, 10, 12, 12), (100, 200, 12, 15, 15),
]

# channel, gap (mm)
CHANNEL_PAIRS = [("UPN 100", 8), ("UPN 200", 10), ("UPN 300", 12), ("UPE 200", 10), ("PFC 300 x 100 x 46", 15),
                 ("PFC 100 x 50 x 10", 0)]


def _angle_piece(h, b, t, r1, gap):
    """The right angle of the pair: its leg along z at y in [gap/2, gap/2 + t], its leg along y at
    the top, z in [h - t, h]; the heel at the top left."""
    r2 = r1 / 2
    g = gap / 2
    corners = [(g, 0.0, 0), (g + t, 0.0, r2), (g + t, h - t, r1), (g + b, h - t, r2), (g + b, h, 0), (g, h, 0)]
    return outline.rounded(corners)


def _with_gap(name, base, gap, shapes, ways):
    """The pair at each of its host shapes, the gap (mm) in the field that shape reads it from
    (none where the pieces touch), in each way of writing it (the fields it leaves out); a gap
    written 0 as well, as the host writes a value it has not got."""
    records = []
    for shape, gap_field in shapes:
        properties = dict(base, **{gap_field: round(gap / 1000, 9)}) if gap > 0 else dict(base)
        properties = {k: properties[k] for k in ORDER if k in properties}
        records += [entry(name, writing, [shape], without(properties, *left_out)) for writing, left_out in ways]
        if gap > 0:
            records.append(entry(name, f"as tables give it, {gap_field} 0 (not known)", [shape],
                                 dict(properties, **{gap_field: 0.0})))
    return records


def angle_pair(h, b, t, r1, gap):
    piece = _angle_piece(h, b, t, r1, gap)
    region = [(piece, 1), (outline.mirrored_y(piece), 1)]
    values = section.outline_values(region)
    values["It"] = 2 * angles.torsion(h, b, t)
    name = f"2 L {h:g} x {b:g} x {t:g}, gap {gap:g}"
    plates = {"h": h, "hw": h - t, "b": 2 * b + gap, "b8": b, "tw": t, "tf": t, "r": r1}
    base = section.file_properties(plates, values, ORDER)
    ways = [("as tables give it", []), ("without r", ["r"]), ("the plates alone", ["hw", "b8", "Wply", "Wplz"])]
    return _with_gap(name, base, gap, ((6, "b14"), (70, "32")), ways)


def _channel_rows():
    rows = {}
    for name, h, b, tw, tf, r1, r2, *_ in tapered.UPN:
        rows[name] = (tapered.outline_upn(h, b, tw, tf, r1, r2)[0][0], h, b, tw, tf, r1)
    for name, h, b, tw, tf, r, *_ in channels.UPE + [row + (0, 0) for row in channels.PFC]:
        rows[name] = (channels.outline_parallel(h, b, tw, tf, r)[0][0], h, b, tw, tf, r)
    return rows


def channel_pair(name, gap, rows):
    piece, h, b, tw, tf, r = rows[name]
    right = outline.shifted(piece, gap / 2, 0.0)
    region = [(right, 1), (outline.mirrored_y(right), 1)]
    values = section.outline_values(region)
    values["It"] = 2 * channels.torsion(h, b, tw, tf)
    plates = {"h": h, "b": 2 * b + gap, "tw": tw, "tf": tf, "r": r}
    base = section.file_properties(plates, values, ORDER)
    ways = [("as tables give it", []), ("without r", ["r"])]
    return _with_gap(f"2 {name}, gap {gap:g}", base, gap, ((39, "b14"), (64, "32")), ways)


def families():
    rows = _channel_rows()
    return [
        ("pair_angles.json", family_file("angle pairs", "Pairs of angles back to back, laid as a tee",
                                         "EN 10056-1 angles (angles.py); the integrals of the two outlines "
                                         "(scripts/sectioncorpus/pairs.py)",
                                         [s for row in ANGLE_PAIRS for s in angle_pair(*row)])),
        ("pair_channels.json", family_file("channel pairs", "Pairs of channels back to back",
                                           "the channels of channels.py and tapered.py; the integrals of the two "
                                           "outlines (scripts/sectioncorpus/pairs.py)",
                                           [s for name, gap in CHANNEL_PAIRS for s in channel_pair(name, gap, rows)])),
    ]
