"""Steel members as engineers write them: crane runway girders loaded at the rail head, hangers
below the flange, purlin-braced rafters and chords written as factors and in metres, hollow
sections with each reading of hw and r, welded columns measured between their welds, welded
girders and boxes, pairs with gaps, tees, channels, angles, cruciforms, a limit slenderness of 0
("no limit") with the check switched on, and sections as other standards write them (American
channels, box girders between their plates' centre lines, a gap written 0, Avy = A - d·tw,
AISC's detailing depth T as hw, a weld's leg as r), and members written each of two usual ways
(a second flange or a tube's width left out, a tee's flange twice, a girder turned over).
Forces in N and N·m, compression positive."""
import json
import math
import pathlib

from . import steel_keys, steelnl_member

COM_MODULES = ["steeljp", "steelru", "steelno", "steeluk"]
# The shapes each module's checks have a rule for, of those below (docs/keys-<module>.md).
NOT_TAKEN = {"steelru": {51, 61}, "steelno": {51, 61, 64, 70}, "steeluk": {51, 61, 64, 70}, "steeljp": {64, 70}}


def _point(position, n=0.0, vz=0.0, my=0.0, vy=0.0, mz=0.0):
    forces = {k: v for k, v in (("N", n), ("Vy", vy), ("Vz", vz), ("My", my), ("Mz", mz)) if v != 0.0}
    return {"position": position, "forces": forces}


def _beam(length, moment, shear, axial=0.0):
    """Points of a simply supported beam: the support, a quarter and mid-span."""
    return [_point(0.0, axial, shear, 0.0), _point(0.25, axial, shear / 2, 0.75 * moment),
            _point(0.5, axial, 0.0, moment)]


def _column(axial, moment=0.0):
    return [_point(0.0, axial, moment / 4.0, moment), _point(0.5, axial, moment / 4.0, moment / 2.0)]


HOT_RHS = ("hollow_rhs_hot", "RHS 200 x 100 x 8 hot-finished")
HOT_RHS_WRITINGS = ["r the outer radius, hw and b8 the flat widths", "r the outer radius, hw and b8 as c = h - 3t",
                    "r the outer radius", "r the inner radius, hw and b8 the flat widths",
                    "without r, hw and b8 the flat widths", "without r, hw and b8 as c = h - 3t", "without r"]


def _hollow_members():
    members = []
    for i, writing in enumerate(HOT_RHS_WRITINGS):
        members.append({"file": f"column_rhs200x100x8_hot_{i + 1}", "title": f"RHS 200 x 100 x 8 column, 4 m, {writing}",
                        "section": HOT_RHS + (writing,), "length": 4.0, "points": _column(6.0e5, 2.0e4),
                        "hotFinished": True})
    more = [
        ("column_rhs200x100x8_hot_box_index", "hollow_rhs_hot", "RHS 200 x 100 x 8 hot-finished",
         "without r, hw and b8 the flat widths", 16, True, 6.0e5),
        ("column_shs400x400x20_hot_flat", "hollow_rhs_hot", "SHS 400 x 400 x 20 hot-finished",
         "without r, hw and b8 the flat widths", None, True, 6.0e6),
        ("column_shs400x400x20_hot_c", "hollow_rhs_hot", "SHS 400 x 400 x 20 hot-finished",
         "without r, hw and b8 as c = h - 3t", None, True, 6.0e6),
        ("strut_rhs50x30x3_2_hot_c", "hollow_rhs_hot", "RHS 50 x 30 x 3.2 hot-finished",
         "without r, hw and b8 as c = h - 3t", None, True, 3.0e4),
        ("column_shs300x300x16_cold_r48", "hollow_rhs_cold", "SHS 300 x 300 x 16 cold-formed",
         "r the outer radius, hw and b8 the flat widths", None, False, 3.0e6),
        ("column_shs300x300x16_cold_largest_r", "hollow_rhs_cold", "SHS 300 x 300 x 16 cold-formed",
         "r the largest outer radius of the tolerance, hw and b8 the flat widths", None, False, 3.0e6),
        ("column_shs300x300x16_cold_c", "hollow_rhs_cold", "SHS 300 x 300 x 16 cold-formed",
         "without r, hw and b8 as c = h - 3t", None, False, 3.0e6),
        ("column_rhs200x100x8_cold_r", "hollow_rhs_cold", "RHS 200 x 100 x 8 cold-formed",
         "r the outer radius, hw and b8 the flat widths", None, False, 6.0e5),
        ("column_rhs200x100x8_cold_flat", "hollow_rhs_cold", "RHS 200 x 100 x 8 cold-formed",
         "without r, hw and b8 the flat widths", None, False, 6.0e5),
        ("column_rhs200x100x8_cold_c", "hollow_rhs_cold", "RHS 200 x 100 x 8 cold-formed",
         "without r, hw and b8 as c = h - 3t", None, False, 6.0e5),
    ]
    for file, family, name, writing, shape, hot, axial in more:
        member = {"file": file, "title": f"{name} column, 4 m, {writing}", "section": (family, name, writing),
                  "length": 4.0, "points": _column(axial, axial / 30.0), "hotFinished": hot}
        if shape:
            member["shape"] = shape
        members.append(member)
    return members


def _restrained_members():
    rafters = [("rafter_24m_ipe450_purlins_1_2", "IPE 450", 24.0, 1.2, 3.0e5),
               ("rafter_30m_ipe500_purlins_1_5", "IPE 500", 30.0, 1.5, 4.0e5),
               ("rafter_36m_ipe600_purlins_1_8", "IPE 600", 36.0, 1.8, 6.5e5),
               ("rafter_40m_hea800_purlins_1_6", "HE 800 A", 40.0, 1.6, 1.2e6)]
    members = []
    for file, section, length, spacing, moment in rafters:
        factor = round(spacing / length, 4)
        family = "rolled_ipe" if section.startswith("IPE") else "rolled_hea"
        members.append({"file": file, "title": f"{section} rafter, {length:g} m, purlins every {spacing:g} m "
                        f"holding its upper flange and about z (factor {factor:g})",
                        "section": (family, section, "as tables give it"), "length": length,
                        "points": _beam(length, moment, 4 * moment / length, 1.0e5), "lateralBuckling": True,
                        "restraint": {"coefZ": factor, "flange": factor}})
    members += [
        {"file": "chord_30m_heb200_factors", "title": "HE 200 B top chord, 30 m, panel points every 3 m, "
         "purlins every 1.5 m (factors 0.1 and 0.05)", "section": ("rolled_heb", "HE 200 B", "as tables give it"),
         "length": 30.0, "points": [_point(0.5, 8.0e5)], "restraint": {"coefY": 0.1, "coefZ": 0.05}},
        {"file": "chord_30m_heb200_metres", "title": "HE 200 B top chord, 30 m, held about y every 3 m and about "
         "z every 0.5 m, written in metres", "section": ("rolled_heb", "HE 200 B", "as tables give it"),
         "length": 30.0, "points": [_point(0.5, 8.0e5)], "restraint": {"coefY": 1.0, "coefZ": 1.0},
         "bucklingLengths": (3.0, 0.5)},
        {"file": "beam_20m_ipe600_flange_segment", "title": "IPE 600 beam, 20 m, its upper flange held every 1 m "
         "(its segment's factor 0.05)", "section": ("rolled_ipe", "IPE 600", "as tables give it"), "length": 20.0,
         "points": _beam(20.0, 8.0e5, 1.6e5), "lateralBuckling": True, "restraint": {"flangeSegments": 0.05}},
    ]
    return members


def _loaded_members():
    return [
        {"file": "crane_runway_heb300_rail_head", "title": "HE 300 B crane runway girder, 6 m, wheel load at the "
         "head of a 65 mm rail, 215 mm above the shear centre", "section": ("rolled_heb", "HE 300 B", "as tables give it"),
         "length": 6.0, "points": _beam(6.0, 1.5e5, 1.0e5), "lateralBuckling": True, "loadLevel": 1.43},
        {"file": "beam_ipe400_load_on_post", "title": "IPE 400 beam, 8 m, a load through a post 200 mm above its "
         "upper flange", "section": ("rolled_ipe", "IPE 400", "as tables give it"), "length": 8.0,
         "points": _beam(8.0, 1.6e5, 4.0e4), "lateralBuckling": True, "loadLevel": 2.0},
        {"file": "beam_ipe400_hanger_below", "title": "IPE 400 beam, 8 m, a hanger 60 mm below its lower flange",
         "section": ("rolled_ipe", "IPE 400", "as tables give it"), "length": 8.0, "points": _beam(8.0, 1.6e5, 4.0e4),
         "lateralBuckling": True, "loadLevel": -1.3},
        {"file": "column_heb200_no_limit", "title": "HE 200 B column, 4 m, the slenderness check on with a limit of "
         "0 (no limit)", "section": ("rolled_heb", "HE 200 B", "as tables give it"), "length": 4.0,
         "points": _column(6.0e5), "limitSlenderness": 0.0},
    ]


def _welded_and_other_members():
    return [
        {"file": "column_welded_300x300_between_welds", "title": "welded column 300 x 300, flanges 15, web 10, "
         "a 7, 5 m, its web between the fillet welds", "section": ("welded_i", "welded column 300 x 300, flanges 15, "
         "web 10, a 7", "hw between the fillet welds, h - 2tf - 2a"), "length": 5.0, "points": _column(1.5e6, 6.0e4)},
        {"file": "column_welded_500x500x40_between_welds", "title": "welded column 500 x 500 x 40, 6 m, its web "
         "between the fillet welds", "section": ("welded_i", "welded column 500 x 500 x 40",
                                                 "hw between the fillet welds, h - 2tf - 2a"),
         "length": 6.0, "points": _column(8.0e6, 4.0e5)},
        {"file": "plate_girder_1250", "title": "plate girder, web 1200 x 10, flanges 400 x 25, 20 m",
         "section": ("welded_i", "plate girder 1250, web 1200 x 10, flanges 400 x 25", "hw the web plate, r the weld"),
         "length": 20.0, "points": _beam(20.0, 3.0e6, 6.0e5), "restraint": {"flange": 0.25}, "lateralBuckling": True},
        {"file": "girder_unequal_flanges_1250", "title": "welded girder, top 350 x 20, bottom 500 x 30, web 1200 x 10, "
         "14 m", "section": ("welded_i", "girder 1250, top 350 x 20, bottom 500 x 30, web 1200 x 10",
                             "hw the web plate"), "length": 14.0, "points": _beam(14.0, 2.5e6, 7.0e5)},
        {"file": "crane_girder_unequal_flanges_1555", "title": "crane girder, top 600 x 30, bottom 400 x 25, web "
         "1500 x 14, 16 m", "section": ("welded_i", "crane girder 1555, top 600 x 30, bottom 400 x 25, web 1500 x 14",
                                        "hw the web plate, r the weld"), "length": 16.0,
         "points": _beam(16.0, 5.0e6, 1.2e6), "lateralBuckling": True, "loadLevel": 1.2},
        {"file": "column_welded_box_400x400x12", "title": "welded box column 400 x 400 x 12, 6 m",
         "section": ("welded_box", "welded box 400 x 400 x 12", "hw and b8 the clear spans between the plates"),
         "length": 6.0, "points": _column(3.0e6, 2.0e5)},
        {"file": "column_box_400x250_overhanging", "title": "box column 400 x 250, webs 200 apart, 4 m",
         "section": ("welded_box_overhanging", "box 400 x 250, webs 200 apart", "b6 and b8 to the webs' middles"),
         "length": 4.0, "points": _column(1.5e6, 8.0e4)},
        {"file": "column_cruciform_heb300", "title": "cruciform column of HE 300 B and two tees of HE 300 B, 5 m",
         "section": ("cruciform", "cruciform of HE 300 B and two tees of HE 300 B", "as the host's plates give it"),
         "length": 5.0, "points": _column(3.0e6, 1.0e5)},
        {"file": "strut_angle_pair_100x10_gap10", "title": "2 L 100 x 100 x 10 back to back, gap 10 mm, 3 m",
         "section": ("pair_angles", "2 L 100 x 100 x 10, gap 10", "as tables give it"), "length": 3.0,
         "points": _column(3.0e5)},
        {"file": "strut_angle_pair_100x10_gap10_host70", "title": "2 L 100 x 100 x 10 back to back, gap 10 mm "
         "given as the host's gap, 3 m", "section": ("pair_angles", "2 L 100 x 100 x 10, gap 10", "as tables give it"),
         "shape": 70, "length": 3.0, "points": _column(3.0e5)},
        {"file": "column_channel_pair_upn200_gap10", "title": "2 UPN 200 back to back, gap 10 mm, 4 m",
         "section": ("pair_channels", "2 UPN 200, gap 10", "as tables give it"), "length": 4.0,
         "points": _column(5.0e5, 2.0e4)},
        {"file": "beam_tee_of_ipe600", "title": "tee cut from IPE 600, 4 m, flange on top",
         "section": ("tee_cut", "tee of IPE 600", "flange on top, as tables give it"), "length": 4.0,
         "points": _beam(4.0, 6.0e4, 6.0e4)},
        {"file": "beam_tee_of_ipe600_on_its_flange", "title": "tee cut from IPE 600, 4 m, standing on its flange",
         "section": ("tee_cut", "tee of IPE 600", "standing on its flange, as tables give it"), "length": 4.0,
         "points": _beam(4.0, 6.0e4, 6.0e4)},
        # Its one flange written twice, b2 and tf2 (steelnl's width2 and flangeThickness2) of the
        # flange's plates, as steelnl's examples write every profile.
        {"file": "beam_tee_of_ipe600_flange_twice", "title": "tee cut from IPE 600, 4 m, flange on top, b2 and tf2 "
         "its flange's", "section": ("tee_cut", "tee of IPE 600", "flange on top, as tables give it"), "length": 4.0,
         "points": _beam(4.0, 6.0e4, 6.0e4), "flangeTwice": True},
        {"file": "beam_channel_upn200", "title": "UPN 200 purlin, 5 m", "section": ("channel_upn", "UPN 200",
                                                                                   "as tables give it"),
         "length": 5.0, "points": _beam(5.0, 2.5e4, 2.0e4)},
        {"file": "strut_angle_l100x100x10", "title": "L 100 x 100 x 10 bracing strut, 2.5 m",
         "section": ("angle_equal", "L 100 x 100 x 10", "about its legs, as tables give it"), "length": 2.5,
         "points": _column(1.2e5)},
        {"file": "beam_ub457x191x67", "title": "UB 457 x 191 x 67 floor beam, 8 m",
         "section": ("rolled_ub", "UB 457 x 191 x 67", "as tables give it"), "length": 8.0,
         "points": _beam(8.0, 2.4e5, 1.2e5), "restraint": {"flange": 0.25}, "lateralBuckling": True},
    ]


def _standards_members():
    """Sections as other standards and catalogues write them: American channels with their root
    radius, box girders measured between their plates' centre lines, a pair's gap written 0 (not
    known), Avy = A - d·tw, AISC's detailing depth T as hw, a weld's leg as r."""
    return [
        {"file": "beam_channel_c15x50", "title": "C 15 x 50 (AISC) beam, 5 m, with its root radius",
         "section": ("channel_c", "C 15 x 50", "as tables give it"), "length": 5.0,
         "points": _beam(5.0, 6.0e4, 5.0e4)},
        {"file": "purlin_channel_c12x20_7", "title": "C 12 x 20.7 (AISC) purlin, 5 m, with its root radius",
         "section": ("channel_c", "C 12 x 20.7", "as tables give it"), "length": 5.0,
         "points": _beam(5.0, 3.0e4, 2.4e4)},
        {"file": "girder_box_2000x1000_centre_lines", "title": "welded box girder 2000 x 1000, flanges 40, webs 20, "
         "30 m, hw and b8 between the plates' centre lines",
         "section": ("welded_box", "welded box girder 2000 x 1000, flanges 40, webs 20",
                     "hw and b8 between the plates' centre lines"), "length": 30.0,
         "points": _beam(30.0, 2.0e7, 2.7e6)},
        {"file": "girder_box_1200x600_centre_lines", "title": "welded box girder 1200 x 600, flanges 25, webs 12, "
         "20 m, hw and b8 between the plates' centre lines",
         "section": ("welded_box", "welded box girder 1200 x 600, flanges 25, webs 12",
                     "hw and b8 between the plates' centre lines"), "length": 20.0,
         "points": _beam(20.0, 4.0e6, 8.0e5)},
        {"file": "column_box_500x500x25_centre_lines", "title": "welded box column 500 x 500 x 25, 6 m, hw and b8 "
         "between the plates' centre lines", "section": ("welded_box", "welded box 500 x 500 x 25",
                                                         "hw and b8 between the plates' centre lines"),
         "length": 6.0, "points": _column(8.0e6, 3.0e5)},
        {"file": "column_channel_pair_upn200_gap_not_known", "title": "2 UPN 200 back to back, gap 10 mm written 0 "
         "(not known), 4 m", "section": ("pair_channels", "2 UPN 200, gap 10", "as tables give it, b14 0 (not known)"),
         "length": 4.0, "points": _column(5.0e5, 2.0e4)},
        {"file": "beam_ipe300_avy_a_minus_d_tw", "title": "IPE 300 beam, 6 m, Avy = A - d·tw",
         "section": ("rolled_ipe", "IPE 300", "as tables give it, Avy = A - d·tw"), "length": 6.0,
         "points": _beam(6.0, 1.0e5, 6.0e4)},
        {"file": "column_w14x90_hw_detailing_t", "title": "W 14 x 90 column, 5 m, hw its detailing depth T = 10 in",
         "section": ("rolled_w", "W 14 x 90", "as tables give it, hw AISC's detailing depth T"), "length": 5.0,
         "points": _column(2.0e6, 1.0e5)},
        {"file": "column_welded_500x500x40_weld_leg", "title": "welded column 500 x 500 x 40, 6 m, r its welds' leg "
         "0.7 tw, A without the welds", "section": ("welded_i", "welded column 500 x 500 x 40",
                                                    "hw the web plate, r the welds' leg 0.7 tw"),
         "length": 6.0, "points": _column(8.0e6, 4.0e5)},
    ]


_CHS_WRITINGS = {"": "", "_b_left_out": ", b left out", "_wall_tw_alone": ", its wall as tw alone"}


def _written_other_ways():
    """Members written each of two usual ways, which give one ratio: a rolled I with and without its
    second flange (tf2 = tf), a tube with and without its width (b = h) and its wall as tw and tf
    or as tw alone, a tee with its flange written twice and alone, and girders of unequal flanges
    as built and turned over (girders whose compressed flange is the smaller)."""
    ipe = ("rolled_ipe", "IPE 300", "as tables give it")
    chs = ("hollow_chs_hot", "CHS 323.9 x 8 hot-finished")
    tee = ("tee_cut", "tee of IPE 600", "flange on top, as tables give it")
    girder = ("welded_i", "girder 800, top 300 x 20, bottom 300 x 12, web 768 x 8", "hw the web plate, r the weld")
    tee_plate = ("welded_i", "I of a tee of IPE 600 and a plate 300 x 12 at its stem's tip",
                 "hw the web plate, r the weld")
    members = []
    for suffix, extra in (("", {}), ("_tf2_left_out", {"secondFlangeLeftOut": True})):
        members.append(dict({"file": "beam_ipe300_shear_and_bending" + suffix,
                             "title": "IPE 300 beam, 6 m, Vz and My at its quarter point" +
                                      (", b2 and tf2 left out" if extra else ""),
                             "section": ipe, "length": 6.0, "points": _beam(6.0, 1.2e5, 8.0e4),
                             "lateralBuckling": True}, **extra))
    for shape in (36, 60):
        for suffix, writing in (("", "as tables give it"), ("_b_left_out", "without b, round of diameter h"),
                                ("_wall_tw_alone", "the wall as tw alone")):
            member = {"file": f"column_chs323_9x8_{shape}{suffix}",
                      "title": f"CHS 323.9 x 8 column, 4 m, shape {shape}" + _CHS_WRITINGS[suffix],
                      "section": chs + (writing,), "shape": shape, "length": 4.0, "points": _column(1.5e6, 1.0e5),
                      "roundTubeShearAreas": True}
            if shape == 36:
                member["steelnlShape"] = 36  # its profile's width written 0 where b is left out
            members.append(member)
    # The tee over an inner support too, My of the other sign there: its stem's tip compressed, where
    # a plate at that tip would count in steelru's lateral buckling.
    tee_points = _beam(4.0, 6.0e4, 6.0e4) + [_point(1.0, my=-6.0e4)]
    for suffix, extra in (("", {}), ("_flange_twice", {"flangeTwice": True})):
        members.append(dict({"file": "beam_tee_of_ipe600_lateral_buckling" + suffix,
                             "title": "tee cut from IPE 600, 4 m, flange on top, lateral buckling checked" +
                                      (", b2 and tf2 its flange's" if extra else ""),
                             "section": tee, "length": 4.0, "points": tee_points,
                             "lateralBuckling": True}, **extra))
    for file, title, section, moment in (
            ("girder_unequal_flanges_800", "welded girder, top 300 x 20, bottom 300 x 12, web 768 x 8, 10 m, its "
             "smaller flange compressed", girder, -4.0e5),
            ("girder_tee_of_ipe600_with_plate", "I of a tee of IPE 600 and a plate 300 x 12 at its stem's tip, 10 m, "
             "the tee's flange compressed", tee_plate, 3.6e5)):
        for suffix, extra in (("", {}), ("_turned_over", {"turnedOver": True})):
            members.append(dict({"file": file + suffix, "title": title + (", turned over" if extra else ""),
                                 "section": section, "length": 10.0, "points": [_point(0.5, my=moment)],
                                 "lateralBuckling": True}, **extra))
    return members


def _section(corpus, family, name, writing):
    for record in corpus[family]:
        if record["name"] == name and record["writing"] == writing:
            return record
    raise KeyError((family, name, writing))


def _com_member(module, member, record):
    code, material = steel_keys.MODULES[module]
    definition = {"name": member["title"], "memberLength": member["length"], "parameters": steel_keys.keys(module, member)}
    if "bucklingLengths" in member:
        definition["bucklingLengthY"], definition["bucklingLengthZ"] = member["bucklingLengths"]
    document = {"code": code, "definition": definition,
                "section": {"shapeIndex": member.get("shape", record["shapes"][0]), "properties": record["properties"]},
                "material": material}
    case = steel_keys.case(member)
    if case:
        document["case"] = case
    factor = member.get("restraint", {}).get("flangeSegments")
    if factor is not None:
        document["subjects"] = {"upperFlange": [{"from": 0.0, "to": 1.0, "factor": factor}]}
    document["points"] = member["points"]
    return document


def _flange_twice(record):
    """The record with its flange written twice: b2 and tf2 of b and tf."""
    values = record["properties"]
    return dict(record, properties=dict(values, b2=values["b"], tf2=values["tf"]))


def _second_flange_left_out(record):
    """The record without its second flange's plates: b2, tf2 (and the part b9) left out."""
    values = record["properties"]
    return dict(record, properties={k: v for k, v in values.items() if k not in ("b2", "tf2", "b9")})


def _round_tube_shear_areas(record):
    """The record with a round tube's shear areas, Avy = Avz = 2A/π (EN 1993-1-1 6.2.6(3)g), as an
    engineer gives them to a module that asks for them."""
    values = record["properties"]
    area = float(f"{2.0 * values['A'] / math.pi:.4g}")
    return dict(record, properties=dict(values, Avy=area, Avz=area))


def _turned_over(record):
    """The record turned over about y: each flange's plates and fibres the other's."""
    values = dict(record["properties"])
    for first, second in (("b", "b2"), ("tf", "tf2"), ("b8", "b9"), ("ez1", "ez2")):
        if first in values and second in values:
            values[first], values[second] = values[second], values[first]
    return dict(record, properties=values)


def _turned_points(points):
    """The points of a member turned over about y: My of the other sign."""
    return [dict(p, forces={k: (-v if k == "My" else v) for k, v in p["forces"].items()}) for p in points]


def members(sections_folder):
    corpus = {path.stem: json.loads(path.read_text(encoding="utf-8"))["sections"]
              for path in pathlib.Path(sections_folder).glob("*.json")}
    out = []
    for member in (_loaded_members() + _restrained_members() + _hollow_members() + _welded_and_other_members() +
                   _standards_members() + _written_other_ways()):
        record = _section(corpus, *member["section"])
        if member.get("flangeTwice"):
            record = _flange_twice(record)
        if member.get("secondFlangeLeftOut"):
            record = _second_flange_left_out(record)
        if member.get("roundTubeShearAreas"):
            record = _round_tube_shear_areas(record)
        if member.get("turnedOver"):
            record = _turned_over(record)
            member = dict(member, points=_turned_points(member["points"]))
        shape = member.get("shape", record["shapes"][0])
        for module in COM_MODULES:
            # steelru takes its limit slenderness from its configuration, not from the case.
            if module == "steelru" and "limitSlenderness" in member:
                continue
            if shape not in NOT_TAKEN[module]:
                out.append((module, member["file"], _com_member(module, member, record)))
        if "steelnlShape" in member or ("steelnlShape" in record and "shape" not in member):
            out.append(("steelnl", member["file"], steelnl_member.member(member, record)))
    return out
