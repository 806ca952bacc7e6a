"""Rolled sections with tapered flanges, IPN (DIN 1025-1) and UPN (DIN 1026-1), by the nominal
outline their tables are computed from: the flange's inner face slopes (IPN 14 %; UPN 8 %, 5 %
above 300 mm), its thickness tf is the one at the table's reference place, the root fillet r1 and
the toe's radius r2 round the inner corners. Their values are the outline's integrals
(integrals.py); the tables print them to three or four digits."""
import math

from . import outline, section
from .corpus import ORDER, entry, without

# name, h, b, tw, tf, r1, r2, table's A (cm²), Iy (cm⁴), Iz (cm⁴)
IPN = [
    ("IPN 80", 80, 42, 3.9, 5.9, 3.9, 2.3, 7.57), ("IPN 100", 100, 50, 4.5, 6.8, 4.5, 2.7, 10.6),
    ("IPN 120", 120, 58, 5.1, 7.7, 5.1, 3.1, 14.2), ("IPN 140", 140, 66, 5.7, 8.6, 5.7, 3.4, 18.2),
    ("IPN 160", 160, 74, 6.3, 9.5, 6.3, 3.8, 22.8), ("IPN 180", 180, 82, 6.9, 10.4, 6.9, 4.1, 27.9),
    ("IPN 200", 200, 90, 7.5, 11.3, 7.5, 4.5, 33.4), ("IPN 220", 220, 98, 8.1, 12.2, 8.1, 4.9, 39.5),
    ("IPN 240", 240, 106, 8.7, 13.1, 8.7, 5.2, 46.1), ("IPN 260", 260, 113, 9.4, 14.1, 9.4, 5.6, 53.3),
    ("IPN 280", 280, 119, 10.1, 15.2, 10.1, 6.1, 61.0), ("IPN 300", 300, 125, 10.8, 16.2, 10.8, 6.5, 69.0),
    ("IPN 320", 320, 131, 11.5, 17.3, 11.5, 6.9, 77.7), ("IPN 340", 340, 137, 12.2, 18.3, 12.2, 7.3, 86.7),
    ("IPN 360", 360, 143, 13.0, 19.5, 13.0, 7.8, 97.0), ("IPN 380", 380, 149, 13.7, 20.5, 13.7, 8.2, 107.0),
    ("IPN 400", 400, 155, 14.4, 21.6, 14.4, 8.6, 118.0), ("IPN 450", 450, 170, 16.2, 24.3, 16.2, 9.7, 147.0),
    ("IPN 500", 500, 185, 18.0, 27.0, 18.0, 10.8, 179.0), ("IPN 550", 550, 200, 19.0, 30.0, 19.0, 11.9, 212.0),
    ("IPN 600", 600, 215, 21.6, 32.4, 21.6, 13.0, 254.0),
]

# name, h, b, tw, tf, r1, r2, table's A (cm²), e (cm, web back to centroid)
UPN = [
    ("UPN 50", 50, 38, 5.0, 7.0, 7.0, 3.5, 7.12, 1.37), ("UPN 65", 65, 42, 5.5, 7.5, 7.5, 4.0, 9.03, 1.42),
    ("UPN 80", 80, 45, 6.0, 8.0, 8.0, 4.0, 11.0, 1.45), ("UPN 100", 100, 50, 6.0, 8.5, 8.5, 4.5, 13.5, 1.55),
    ("UPN 120", 120, 55, 7.0, 9.0, 9.0, 4.5, 17.0, 1.60), ("UPN 140", 140, 60, 7.0, 10.0, 10.0, 5.0, 20.4, 1.75),
    ("UPN 160", 160, 65, 7.5, 10.5, 10.5, 5.5, 24.0, 1.84), ("UPN 180", 180, 70, 8.0, 11.0, 11.0, 5.5, 28.0, 1.92),
    ("UPN 200", 200, 75, 8.5, 11.5, 11.5, 6.0, 32.2, 2.01), ("UPN 220", 220, 80, 9.0, 12.5, 12.5, 6.5, 37.4, 2.14),
    ("UPN 240", 240, 85, 9.5, 13.0, 13.0, 6.5, 42.3, 2.23), ("UPN 260", 260, 90, 10.0, 14.0, 14.0, 7.0, 48.3, 2.36),
    ("UPN 280", 280, 95, 10.0, 15.0, 15.0, 7.5, 53.3, 2.53), ("UPN 300", 300, 100, 10.0, 16.0, 16.0, 8.0, 58.8, 2.70),
    ("UPN 320", 320, 100, 14.0, 17.5, 17.5, 8.75, 75.8, 2.60), ("UPN 350", 350, 100, 14.0, 16.0, 16.0, 8.0, 77.3, 2.40),
    ("UPN 380", 380, 102, 13.5, 16.0, 16.0, 8.0, 80.4, 2.38), ("UPN 400", 400, 110, 14.0, 18.0, 18.0, 9.0, 91.5, 2.65),
]


def outline_ipn(h, b, tw, tf, r1, r2):
    """Symmetric about both axes; tf is the flange's thickness b/4 from its edge."""
    inner = lambda y: h / 2 - tf - 0.14 * (b / 4 - y)  # noqa: E731
    # Counter-clockwise from the web's right face: the top flange, then the bottom one mirrored.
    upper = [(tw / 2, inner(tw / 2), r1), (b / 2, inner(b / 2), r2), (b / 2, h / 2, 0), (-b / 2, h / 2, 0),
             (-b / 2, inner(b / 2), r2), (-tw / 2, inner(tw / 2), r1)]
    lower = [(y, -z, r) for (y, z, r) in reversed(upper)]
    return [(outline.rounded(upper + lower), 1)]


def outline_upn(h, b, tw, tf, r1, r2):
    """The web's back on the left (y = 0), the flanges pointing right; tf is the flange's thickness
    halfway along it, b/2 from the web's back."""
    slope = 0.08 if h <= 300 else 0.05
    inner = lambda y: h / 2 - tf - slope * (b / 2 - y)  # noqa: E731
    corners = [(0.0, -h / 2, 0), (b, -h / 2, 0), (b, -inner(b), r2), (tw, -inner(tw), r1), (tw, inner(tw), r1),
               (b, inner(b), r2), (b, h / 2, 0), (0.0, h / 2, 0)]
    return [(outline.rounded(corners), 1)]


def outline_american_channel(h, b, tw, tf, r1, r2):
    """An American Standard channel (AISC C): the web's back on the left, its flanges sloping 2 in
    12; tf is their mean thickness, the one halfway along the outstand b - tw."""
    slope = 2.0 / 12.0
    middle = tw + (b - tw) / 2
    inner = lambda y: h / 2 - tf - slope * (middle - y)  # noqa: E731
    corners = [(0.0, -h / 2, 0), (b, -h / 2, 0), (b, -inner(b), r2), (tw, -inner(tw), r1), (tw, inner(tw), r1),
               (b, inner(b), r2), (b, h / 2, 0), (0.0, h / 2, 0)]
    return [(outline.rounded(corners), 1)]


def straight_web(h, tw, r1, inner_at_web, slope):
    """The web's straight part between the root fillets (the d of the tables): the fillet meets the
    web r1 / tan(θ/2) below the corner of the web and the sloping face, θ their angle."""
    theta = math.pi / 2 + math.atan(slope)
    return 2 * (inner_at_web - r1 / math.tan(theta / 2))


def ipn_web(h, b, tw, tf, r1):
    return straight_web(h, tw, r1, h / 2 - tf - 0.14 * (b / 4 - tw / 2), 0.14)


def upn_web(h, b, tw, tf, r1):
    slope = 0.08 if h <= 300 else 0.05
    return straight_web(h, tw, r1, h / 2 - tf - slope * (b / 2 - tw), slope)
