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


def ladder():
    rails = (f'<path d="M92 548L136 36" stroke="{INK}" stroke-width="40" stroke-linecap="round"/>'
             f'<path d="M212 548L230 36" stroke="{INK}" stroke-width="40" stroke-linecap="round"/>')
    rungs = "".join(f'<path d="M{104 + 3.7 * k:.0f} {470 - 74 * k}H{214 + 1.5 * k:.0f}" stroke="{INK}" '
                    f'stroke-width="34" stroke-linecap="round"/>' for k in range(7))
    wood_rungs = "".join(f'<path d="M{104 + 3.7 * k:.0f} {470 - 74 * k}H{214 + 1.5 * k:.0f}" stroke="{colour}" '
                         f'stroke-width="20" stroke-linecap="round"/>'
                         for k, colour in enumerate((WOOD, "#F88816", WOOD, "#4CC26B", WOOD, "#9B5CE5", WOOD)))
    wood_rails = (f'<path d="M92 548L136 36" stroke="{WOOD}" stroke-width="24" stroke-linecap="round"/>'
                  f'<path d="M212 548L230 36" stroke="{WOOD}" stroke-width="24" stroke-linecap="round"/>'
                  f'<path d="M96 500L132 80" stroke="#E2AE78" stroke-width="6" stroke-linecap="round"/>')
    return rails + rungs + wood_rungs + wood_rails


def hand():
    """A right hand from behind, fist closed on the top rung, its sleeve running down to the right."""
    sleeve = (f'<path d="M196 110L420 250" stroke="{INK}" stroke-width="80" stroke-linecap="round"/>'
              f'<path d="M196 110L420 250" stroke="{SLEEVE}" stroke-width="58" stroke-linecap="round"/>'
              f'<path d="M214 138L400 254" stroke="{SLEEVE_DARK}" stroke-width="12" stroke-linecap="round"/>'
              f'<path d="M166 104L224 100" stroke="{INK}" stroke-width="30" stroke-linecap="round"/>'
              f'<path d="M166 104L224 100" stroke="{SLEEVE_DARK}" stroke-width="16" stroke-linecap="round"/>')
    fist = (f'<rect x="148" y="14" width="84" height="92" rx="32" fill="{SKIN}" stroke="{INK}" stroke-width="11"/>'
            + "".join(f'<circle cx="{162 + 19 * k}" cy="{30 + (3 if k in (0, 3) else 0)}" r="13" fill="{SKIN}" '
                      f'stroke="{INK}" stroke-width="9"/>' for k in range(4))
            + f'<rect x="152" y="24" width="76" height="20" fill="{SKIN}"/>'
            + f'<rect x="136" y="50" width="30" height="46" rx="15" fill="{SKIN}" stroke="{INK}" stroke-width="9" '
            'transform="rotate(18 151 73)"/>'
            + f'<ellipse cx="206" cy="64" rx="10" ry="16" fill="#FFFFFF" fill-opacity="0.45"/>')
    return sleeve + fist


def main():
    sky = ('<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#FFFFFF"/>'
           '<stop offset="1" stop-color="#BFE8FF"/></linearGradient>')
    sun = ('<linearGradient id="sun" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#FFD84D"/>'
           '<stop offset="1" stop-color="#F88816"/></linearGradient>')
    body = (ladder() + hand() + word("Sky", 372, 250, 236, "url(#sky)", 4)
            + word("Ladder", 254, 500, 178, "url(#sun)", 2)
            + '<path d="M408 92Q424 76 444 80" stroke="#FFFFFF" stroke-width="12" stroke-linecap="round" fill="none"/>')
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}" '
           f'viewBox="0 0 {WIDTH} {HEIGHT}">\n'
           '  <!-- The logo: "Sky Ladder" in chunky lettering, a toy ladder beside it and a hand on its top rung. -->\n'
           f'  <defs>{sky}{sun}</defs>\n  {body}\n</svg>\n')
    with open("Logo.svg", "w") as file:
        file.write(svg)


if __name__ == "__main__":
    main()
