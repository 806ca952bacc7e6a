"""A region's area, centroid, second moments and plastic moduli by Green's theorem over its
polygons: each is exact for the polygon, so for the nominal outline of a section up to the chords
of its arcs (outline.ARC_POINTS). Holes count with sign -1."""
import math


def _moments(polygon):
    """(A, ∫y, ∫z, ∫y², ∫z², ∫yz) over a counter-clockwise polygon."""
    a = sy = sz = syy = szz = syz = 0.0
    n = len(polygon)
    for i in range(n):
        y0, z0 = polygon[i]
        y1, z1 = polygon[(i + 1) % n]
        c = y0 * z1 - y1 * z0
        a += c
        sy += (y0 + y1) * c
        sz += (z0 + z1) * c
        syy += (y0 * y0 + y0 * y1 + y1 * y1) * c
        szz += (z0 * z0 + z0 * z1 + z1 * z1) * c
        syz += (y0 * z1 + 2.0 * y0 * z0 + 2.0 * y1 * z1 + y1 * z0) * c
    return a / 2.0, sy / 6.0, sz / 6.0, syy / 12.0, szz / 12.0, syz / 24.0


def moments(region):
    total = [0.0] * 6
    for polygon, sign in region:
        for k, value in enumerate(_moments(polygon)):
            total[k] += sign * value
    return total


def centroid(region):
    a, sy, sz, _, _, _ = moments(region)
    return sy / a, sz / a


def second_moments(region):
    """(A, yc, zc, Iy, Iz, Iyz) about the centroid: Iy = ∫(z - zc)² dA (bending about y)."""
    a, sy, sz, syy, szz, syz = moments(region)
    yc, zc = sy / a, sz / a
    return a, yc, zc, szz - a * zc * zc, syy - a * yc * yc, syz - a * yc * zc


def _clip_above(polygon, z0):
    """The part of the polygon with z >= z0 (Sutherland-Hodgman against one line)."""
    out = []
    n = len(polygon)
    for i in range(n):
        p, q = polygon[i], polygon[(i + 1) % n]
        pin, qin = p[1] >= z0, q[1] >= z0
        if pin:
            out.append(p)
        if pin != qin:
            t = (z0 - p[1]) / (q[1] - p[1])
            out.append((p[0] + t * (q[0] - p[0]), z0))
    return out


def _swap(region):
    return [([(z, y) for (y, z) in reversed(polygon)], sign) for polygon, sign in region]


def _area_above(region, z0):
    return sum(sign * _moments(_clip_above(polygon, z0))[0] for polygon, sign in region if polygon)


def plastic_modulus_y(region):
    """Wpl about y: ∫|z - zp| dA about the axis zp that halves the area (found by bisection)."""
    zs = [z for polygon, _ in region for (_, z) in polygon]
    area = moments(region)[0]
    low, high = min(zs), max(zs)
    for _ in range(200):
        mid = (low + high) / 2.0
        if _area_above(region, mid) > area / 2.0:
            low = mid
        else:
            high = mid
    zp = (low + high) / 2.0
    total = 0.0
    for polygon, sign in region:
        above = _moments(_clip_above(polygon, zp))
        # ∫(z - zp) over the part above, and the same below as the whole less the part above.
        whole = _moments(polygon)
        first_above = above[2] - zp * above[0]
        first_below = (whole[2] - above[2]) - zp * (whole[0] - above[0])
        total += sign * (first_above - first_below)
    return total


def plastic_modulus_z(region):
    return plastic_modulus_y(_swap(region))


def extents(region):
    """(ymin, ymax, zmin, zmax) of the material polygons."""
    ys = [y for polygon, sign in region if sign > 0 for (y, _) in polygon]
    zs = [z for polygon, sign in region if sign > 0 for (_, z) in polygon]
    return min(ys), max(ys), min(zs), max(zs)


def principal_angle(iy, iz, iyz):
    """The angle (radians) by which the axes turn to the principal ones, y to the major axis."""
    return 0.5 * math.atan2(-2.0 * iyz, iy - iz)
