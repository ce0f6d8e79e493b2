"""The game's logo for the home screen and the store -> Logo.png: the name "Sky Ladder" in chunky rounded letters,
a toy ladder climbing beside it and a cartoon hand holding its top rung. The name is the product's own and is not
translated. Transparent around the lettering, so it sits on any sky."""

INK, WOOD, WOOD_DARK, SKIN, SKIN_DARK = "#24324A", "#C98A4B", "#9A6440", "#F6C29A", "#D99C74"
SLEEVE, SLEEVE_DARK = "#1495B4", "#0F6F87"
WIDTH, HEIGHT = 900, 560
FONT = 'font-family="Quicksand" font-weight="bold"'


def word(text, x, y, size, fill, spacing):
    base = f'x="{x}" y="{y}" font-size="{size}" letter-spacing="{spacing}" {FONT}'
    return (f'<text {base} transform="translate(0 14)" fill="{INK}" stroke="{INK}" stroke-width="34" '
            f'stroke-linejoin="round">{text}</text>'
            f'<text {base} fill="{fill}" stroke="{INK}" stroke-width="22" stroke-linejoin="round" '
            f'paint-order="stroke">{text}</text>'
            f'<text {base} fill="{fill}">{text}</text>')


RAIL_FOOT, RAIL_TOP = 548, 40  # The rails' ends, top to bottom of the picture.
LEFT_RAIL, RIGHT_RAIL = (96, 140), (216, 234)  # Each rail's x at its foot and at its top: the ladder leans a little.
RUNGS = 7
RUNG_STEP = 72
HAND_SCALE = 1.3
RUNG_COLOURS = (WOOD, "#F88816", WOOD, "#4CC26B", WOOD, "#9B5CE5", WOOD)  # The game's rung kinds, bottom to top.


def rail_x(rail, y):
    foot, top = rail
    return foot + (top - foot) * (RAIL_FOOT - y) / (RAIL_FOOT - RAIL_TOP)


def line(x1, y1, x2, y2, colour, width):
    return (f'<path d="M{x1:.1f} {y1:.1f}L{x2:.1f} {y2:.1f}" stroke="{colour}" stroke-width="{width}" '
            'stroke-linecap="round" fill="none"/>')


def rung_y(k):
    return RAIL_FOOT - 62 - RUNG_STEP * k


def ladder():
    """Rungs first, so that the rails cover their ends; each part has an ink outline and a lighter streak."""
    rungs = ""
    for k, colour in enumerate(RUNG_COLOURS):
        y = rung_y(k)
        x1, x2 = rail_x(LEFT_RAIL, y), rail_x(RIGHT_RAIL, y)
        rungs += line(x1, y, x2, y, INK, 38) + line(x1, y, x2, y, colour, 24)
        rungs += line(x1 + 8, y - 4, x2 - 8, y - 4, "#FFFFFF", 4).replace('fill="none"', 'fill="none" opacity="0.35"')
    rails = ""
    for rail in (LEFT_RAIL, RIGHT_RAIL):
        foot, top = rail
        rails += line(foot, RAIL_FOOT, top, RAIL_TOP, INK, 42) + line(foot, RAIL_FOOT, top, RAIL_TOP, WOOD, 26)
        rails += line(foot - 4, RAIL_FOOT - 40, top - 4, RAIL_TOP + 30, "#E2AE78", 6)
    return rungs + rails


def hand():
    """A right hand seen from behind, closed round the top rung, its sleeve running down to the right."""
    y = rung_y(RUNGS - 1)
    cx = (rail_x(LEFT_RAIL, y) + rail_x(RIGHT_RAIL, y)) / 2
    wrist = (cx + 34, y + 112)
    elbow = (430, 262)
    sleeve = (line(*wrist, *elbow, INK, 84) + line(*wrist, *elbow, SLEEVE, 62)
              + line(wrist[0] + 18, wrist[1] + 26, elbow[0] - 20, elbow[1] + 4, SLEEVE_DARK, 12)
              + line(wrist[0] + 6, wrist[1] - 10, elbow[0] - 10, elbow[1] - 28, "#5CC3DC", 8))
    cuff = (f'<rect x="{wrist[0] - 44:.1f}" y="{wrist[1] - 20:.1f}" width="76" height="40" rx="20" fill="{SLEEVE_DARK}" '
            f'stroke="{INK}" stroke-width="10" transform="rotate(32 {wrist[0]:.1f} {wrist[1]:.1f})"/>')
    top = y - 26
    back = (f'<path d="M{cx - 40:.1f} {top + 14:.1f}Q{cx - 44:.1f} {y + 70:.1f} {cx - 6:.1f} {y + 86:.1f}'
            f'Q{cx + 40:.1f} {y + 94:.1f} {cx + 44:.1f} {y + 40:.1f}L{cx + 42:.1f} {top + 14:.1f}Z" '
            f'fill="{SKIN}" stroke="{INK}" stroke-width="10" stroke-linejoin="round"/>')
    knuckles = "".join(f'<circle cx="{cx - 30 + 20 * k:.1f}" cy="{top + 16 + (4 if k in (0, 3) else 0):.1f}" r="14" '
                       f'fill="{SKIN}" stroke="{INK}" stroke-width="9"/>' for k in range(4))
    fill_seam = f'<rect x="{cx - 36:.1f}" y="{top + 18:.1f}" width="76" height="22" fill="{SKIN}"/>'
    creases = "".join(line(cx - 20 + 20 * k, top + 26, cx - 20 + 20 * k, top + 40, SKIN_DARK, 5) for k in range(3))
    thumb = (f'<rect x="{cx - 62:.1f}" y="{y + 6:.1f}" width="32" height="50" rx="16" fill="{SKIN}" stroke="{INK}" '
             f'stroke-width="9" transform="rotate(24 {cx - 46:.1f} {y + 31:.1f})"/>')
    shine = f'<ellipse cx="{cx + 20:.1f}" cy="{y + 36:.1f}" rx="9" ry="15" fill="#FFFFFF" fill-opacity="0.5"/>'
    fist = thumb + back + knuckles + fill_seam + creases + shine
    # The fist is drawn larger than life, as the game's hands are: they are the stars.
    grow = f'translate({cx:.1f} {y:.1f}) scale({HAND_SCALE}) translate({-cx:.1f} {-y:.1f})'
    return sleeve + cuff + f'<g transform="{grow}">{fist}</g>'


def sparkle(x, y, size):
    """A four-pointed twinkle in the coin colour."""
    s, t = size, size * 0.28
    points = f"{x},{y - s} {x + t},{y - t} {x + s},{y} {x + t},{y + t} {x},{y + s} {x - t},{y + t} {x - s},{y} {x - t},{y - t}"
    return (f'<polygon points="{points}" fill="#FFC933" stroke="{INK}" stroke-width="7" stroke-linejoin="round"/>')


def main():
    sky = ('<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#FFFFFF"/>'
           '<stop offset="1" stop-color="#BFE8FF"/></linearGradient>')
    sun = ('<linearGradient id="sun" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#FFD84D"/>'
           '<stop offset="1" stop-color="#F88816"/></linearGradient>')
    body = (ladder() + hand() + word("Sky", 372, 250, 236, "url(#sky)", 4)
            + word("Ladder", 254, 500, 178, "url(#sun)", 2)
            + '<path d="M408 92Q424 76 444 80" stroke="#FFFFFF" stroke-width="12" stroke-linecap="round" fill="none"/>'
            + sparkle(846, 64, 34) + sparkle(790, 120, 18) + sparkle(330, 40, 20))
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}" '
           f'viewBox="0 0 {WIDTH} {HEIGHT}">\n'
           '  <!-- The logo: "Sky Ladder" in chunky lettering, a toy ladder beside it and a hand on its top rung. -->\n'
           f'  <defs>{sky}{sun}</defs>\n  {body}\n</svg>\n')
    with open("Logo.svg", "w") as file:
        file.write(svg)


if __name__ == "__main__":
    main()
