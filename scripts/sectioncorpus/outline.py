"""Outlines of cross-sections: polygons in the section's plane (y to the right, z up, mm) whose
corners may be rounded, as a rolled section's root fillets, toe radii and corner radii are.

A region is a list of (polygon, sign): +1 for material, -1 for a hole cut from it (the inside of a
hollow section). A polygon is a list of (y, z) points, counter-clockwise for material."""
import math

ARC_POINTS = 48  # chords of each rounded corner: the area they cut off is below 2e-4 r²


def rounded(corners):
    """The polygon through corners [(y, z, r), ...], each corner rounded by an arc of radius r
    tangent to both its edges (r 0: a sharp corner). The arc's centre lies inside the corner's
    angle, so one rule rounds a convex corner (a toe, a tube's outer corner) and a re-entrant one
    (a root fillet)."""
    points = []
    n = len(corners)
    for i, (py, pz, r) in enumerate(corners):
        if r <= 0.0:
            points.append((py, pz))
            continue
        ay, az, _ = corners[i - 1]
        by, bz, _ = corners[(i + 1) % n]
        points.extend(_arc_at(py, pz, ay, az, by, bz, r))
    return points


def _unit(dy, dz):
    length = math.hypot(dy, dz)
    return dy / length, dz / length


def _arc_at(py, pz, ay, az, by, bz, r):
    uy, uz = _unit(ay - py, az - pz)
    vy, vz = _unit(by - py, bz - pz)
    theta = math.acos(max(-1.0, min(1.0, uy * vy + uz * vz)))
    tangent = r / math.tan(theta / 2.0)
    by_, bz_ = _unit(uy + vy, uz + vz)
    centre = r / math.sin(theta / 2.0)
    cy, cz = py + by_ * centre, pz + bz_ * centre
    t1 = (py + uy * tangent - cy, pz + uz * tangent - cz)
    t2 = (py + vy * tangent - cy, pz + vz * tangent - cz)
    a1 = math.atan2(t1[1], t1[0])
    a2 = math.atan2(t2[1], t2[0])
    sweep = a2 - a1
    # The arc spans pi - theta, the short way round from the first tangent point to the second.
    while sweep > math.pi:
        sweep -= 2.0 * math.pi
    while sweep < -math.pi:
        sweep += 2.0 * math.pi
    return [(cy + r * math.cos(a1 + sweep * k / ARC_POINTS), cz + r * math.sin(a1 + sweep * k / ARC_POINTS))
            for k in range(ARC_POINTS + 1)]


def rectangle(y0, z0, y1, z1):
    """A sharp rectangle from (y0, z0) to (y1, z1), counter-clockwise."""
    return [(y0, z0), (y1, z0), (y1, z1), (y0, z1)]


def circle(cy, cz, radius, points=720):
    return [(cy + radius * math.cos(2.0 * math.pi * k / points), cz + radius * math.sin(2.0 * math.pi * k / points))
            for k in range(points)]


def mirrored_y(polygon):
    """The polygon mirrored about z (y to -y), kept counter-clockwise."""
    return [(-y, z) for (y, z) in reversed(polygon)]


def mirrored_z(polygon):
    """The polygon mirrored about y (z to -z), kept counter-clockwise."""
    return [(y, -z) for (y, z) in reversed(polygon)]


def shifted(polygon, dy, dz):
    return [(y + dy, z + dz) for (y, z) in polygon]


def rotated(polygon, angle):
    c, s = math.cos(angle), math.sin(angle)
    return [(c * y - s * z, s * y + c * z) for (y, z) in polygon]
