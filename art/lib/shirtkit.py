"""The climbing shirts: eight cloth patterns drawn as SVG, for the sleeve textures and for the shop's cards.

What it is for: one place that says what each shirt looks like, so that a sleeve and its card always match.
What it is not: a drawing of the sleeve itself; the hand model's uv says how a tile wraps round the arm.

    for number in range(len(SHIRTS)):
        open(f"shirt_{number}.svg", "w").write(texture_svg(number))

A tile is TILE pixels square and repeats seamlessly both ways: x runs round the arm, y along it (the top of the
tile towards the hand), so that hearts and stars stand upright on a raised arm. Motifs that cross an edge are drawn
again on the far side.
"""

import math

from gltf import LIT  # The game's light brightens the sleeve this much: the cloth is drawn that much darker.

TILE = 256
INK = "#24324A"
CARD, CARD_LIP = "#FFF8EC", "#EFDDBF"

# id number: (name, base colour, what is drawn on it)
SHIRTS = [
    ("stripes", "#1495B4", "stripes"),
    ("dots", "#F88816", "dots"),
    ("stars", "#2F4A8A", "stars"),
    ("checks", "#F0525F", "checks"),
    ("zigzag", "#4CC26B", "zigzag"),
    ("hearts", "#FF8FB1", "hearts"),
    ("plain", "#FFC933", "plain"),
    ("rainbow", "#FFFFFF", "rainbow"),
]
RAINBOW = ["#F0525F", "#F88816", "#FFC933", "#4CC26B", "#1495B4", "#8A5CE0"]


def _wrapped(draw):
    """A motif drawn at x, y and again one tile over in every direction, so the tile joins its neighbours."""
    return "".join(draw(dx, dy) for dx in (-TILE, 0, TILE) for dy in (-TILE, 0, TILE))


def _star(cx, cy, outer, inner, colour):
    points = []
    for k in range(10):
        angle = math.pi / 2 + k * math.pi / 5
        radius = outer if k % 2 == 0 else inner
        points.append(f"{cx + radius * math.cos(angle):.1f},{cy - radius * math.sin(angle):.1f}")
    return (f'<polygon points="{" ".join(points)}" fill="{colour}" stroke="{colour}" stroke-width="6" '
            f'stroke-linejoin="round"/>')


def heart_path(cx, cy, size):
    """A plump heart of about `size` across, centred on cx, cy."""
    s = size / 100.0
    def p(x, y):
        return f"{cx + (x - 50) * s:.1f} {cy + (y - 52) * s:.1f}"
    return (f"M{p(50, 92)}C{p(14, 70)} {p(2, 48)} {p(6, 32)}C{p(10, 14)} {p(34, 8)} {p(46, 20)}"
            f"C{p(48, 22)} {p(49, 24)} {p(50, 27)}C{p(51, 24)} {p(52, 22)} {p(54, 20)}"
            f"C{p(66, 8)} {p(90, 14)} {p(94, 32)}C{p(98, 48)} {p(86, 70)} {p(50, 92)}Z")


def motifs(number):
    """The tile's drawing over its base colour, as SVG elements."""
    _, base, kind = SHIRTS[number]
    if kind == "stripes":
        return "".join(f'<rect x="0" y="{y}" width="{TILE}" height="40" fill="#FFFFFF"/>' for y in (24, 152))
    if kind == "dots":
        big = "".join(f'<circle cx="{x}" cy="{y}" r="26" fill="#FFF3C4"/>' for x, y in ((64, 64), (192, 192)))
        small = "".join(f'<circle cx="{x}" cy="{y}" r="13" fill="#FFFFFF"/>' for x, y in ((192, 64), (64, 192)))
        return big + small
    if kind == "stars":
        return _wrapped(lambda dx, dy: _star(64 + dx, 70 + dy, 40, 17, "#FFC933")
                        + _star(192 + dx, 196 + dy, 30, 13, "#FFFFFF"))
    if kind == "checks":
        lanes = "".join(f'<rect x="{x}" y="0" width="64" height="{TILE}" fill="#FFFFFF" fill-opacity="0.55"/>'
                        for x in (0, 128))
        rows = "".join(f'<rect x="0" y="{y}" width="{TILE}" height="64" fill="#FFFFFF" fill-opacity="0.55"/>'
                       for y in (0, 128))
        return lanes + rows
    if kind == "zigzag":
        lines = []
        for y in (64, 192):
            points = " ".join(f"{x},{y + (22 if (x // 32) % 2 else -22)}" for x in range(-32, TILE + 64, 32))
            lines.append(f'<polyline points="{points}" fill="none" stroke="#FFFFFF" stroke-width="22" '
                         f'stroke-linejoin="round"/>')
        return "".join(lines)
    if kind == "hearts":
        return _wrapped(lambda dx, dy: f'<path d="{heart_path(64 + dx, 66 + dy, 74)}" fill="#F0525F"/>'
                        + f'<path d="{heart_path(192 + dx, 194 + dy, 62)}" fill="#FFFFFF"/>')
    if kind == "rainbow":
        band = TILE / len(RAINBOW)
        return "".join(f'<rect x="0" y="{k * band:.2f}" width="{TILE}" height="{band + 0.5:.2f}" fill="{c}"/>'
                       for k, c in enumerate(RAINBOW))
    return ""


def tile(number):
    """The tile as SVG elements: the base colour and its motifs, TILE square at the origin."""
    base = SHIRTS[number][1]
    return f'<rect width="{TILE}" height="{TILE}" fill="{base}"/>' + motifs(number)


def texture_svg(number):
    name = SHIRTS[number][0]
    k = f"{1 / LIT:.4f}"
    darker = (f'<filter id="lit" color-interpolation-filters="sRGB"><feColorMatrix type="matrix" '
              f'values="{k} 0 0 0 0 0 {k} 0 0 0 0 0 {k} 0 0 0 0 0 1 0"/></filter>')
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{TILE}" height="{TILE}" viewBox="0 0 {TILE} {TILE}">\n'
            f'  <!-- Shirt {number}, {name}: one tile of the sleeve\'s cloth, repeating both ways, drawn darker by '
            f'the light\'s brightening. -->\n'
            f'  <defs>{darker}</defs>\n  <g filter="url(#lit)">{tile(number)}</g>\n</svg>\n')


# The card: a T-shirt cut from the cloth, on a cream card with a soft shadow.
CARD_SIZE = (300, 360)
TSHIRT = ("M104 92L62 112Q52 117 55 128L70 170Q74 180 84 177L104 170V282Q104 292 114 292H186Q196 292 196 282V170"
          "L216 177Q226 180 230 170L245 128Q248 117 238 112L196 92Q186 88 180 94Q150 122 120 94Q114 88 104 92Z")
COLLAR = "M120 94Q150 122 180 94"


def card_svg(number):
    name = SHIRTS[number][0]
    width, height = CARD_SIZE
    scale = 0.34  # The cloth on the card: a tile is about 87 pixels.
    return f'''<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" viewBox="0 0 {width} {height}">
  <!-- The shop's card of shirt {number}, {name}: the shirt, cut from its sleeve's cloth, on a cream card. -->
  <defs>
    <filter id="shade" x="-20%" y="-20%" width="140%" height="140%"><feGaussianBlur stdDeviation="8"/></filter>
    <pattern id="cloth" patternUnits="userSpaceOnUse" width="{TILE}" height="{TILE}"
             patternTransform="translate(150 96) scale({scale})">{tile(number)}</pattern>
  </defs>
  <rect x="18" y="24" width="264" height="324" rx="40" fill="{INK}" fill-opacity="0.22" filter="url(#shade)"/>
  <rect x="18" y="18" width="264" height="324" rx="40" fill="{CARD_LIP}"/>
  <rect x="18" y="12" width="264" height="320" rx="40" fill="{CARD}"/>
  <ellipse cx="150" cy="300" rx="92" ry="12" fill="{INK}" fill-opacity="0.12"/>
  <path d="{TSHIRT}" fill="url(#cloth)" stroke="{INK}" stroke-width="8" stroke-linejoin="round"/>
  <path d="{COLLAR}" fill="none" stroke="{INK}" stroke-width="8" stroke-linecap="round"/>
  <path d="M118 118Q112 160 114 200" fill="none" stroke="#FFFFFF" stroke-opacity="0.35" stroke-width="10"
        stroke-linecap="round"/>
</svg>
'''
