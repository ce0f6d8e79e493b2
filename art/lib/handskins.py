"""The hands' skins, shared by the climb's skin tones and the tap-ladder game's hand skins.

TONES are the six skin tones as they should look. SKINS are the tap-ladder's hand skins in the order of its
HandSkin.json: the six tones, then two play colours; each (id, colour as it should look, cuff colour)."""

TONES = [("light", "#F6C29A"), ("peach", "#EFB083"), ("tan", "#D9955F"), ("golden", "#C4814E"),
         ("brown", "#9C6338"), ("deep", "#6E4126")]

CUFFS = ["#F88816", "#1495B4", "#4CC26B", "#F0525F", "#FFC933", "#8A6BE0", "#F0525F", "#F88816"]

SKINS = [("Hand" + name.capitalize(), tone, CUFFS[i]) for i, (name, tone) in enumerate(TONES)] + [
    ("HandFrog", "#7CCB5B", CUFFS[6]), ("HandOcean", "#5DB4EE", CUFFS[7])]


def shade(colour, factor):
    """'#RRGGBB' with each channel times `factor`."""
    rgb = [int(colour[i : i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{max(0, min(255, round(v * factor))):02X}" for v in rgb)


def open_hand(colour, cuff):
    """An open hand waving from a striped cuff, as SVG: the palm's middle at x 0, the fingertips near y 120 and the
    cuff's bottom at y 498; a darker line of the skin's own colour goes round it."""
    line = shade(colour, 0.72)
    # Four fingers fanned a little, a thumb out to the side, and the palm; one stroke round them all.
    fingers = [(-66, 150, -10), (-22, 128, -3), (22, 132, 4), (64, 156, 12)]
    parts = "".join(f'<rect x="{x - 21}" y="{y}" width="42" height="170" rx="21" transform="rotate({turn} {x} 330)"/>'
                    for x, y, turn in fingers)
    parts += '<rect x="-122" y="262" width="50" height="150" rx="25" transform="rotate(-36 -97 400)"/>'
    parts += '<rect x="-96" y="262" width="192" height="170" rx="70"/>'
    skin = (f'<g fill="{colour}" stroke="{line}" stroke-width="14" stroke-linejoin="round">{parts}</g>'
            f'<g fill="{colour}">{parts}</g>')
    crease = f'<path d="M-42 360Q0 384 44 356" fill="none" stroke="{line}" stroke-width="9" stroke-linecap="round"/>'
    glow = '<ellipse cx="-30" cy="320" rx="40" ry="28" fill="#FFFFFF" opacity="0.25"/>'
    return f"{skin}{glow}{crease}{sleeve(cuff)}"


def sleeve(cuff):
    """The striped cuff under a hand, from y 408 to 498, as SVG."""
    stripes = "".join(f'<rect x="{x}" y="414" width="22" height="78" fill="#FFFFFF" opacity="0.35"/>'
                      for x in (-78, -22, 34))
    return (f'<rect x="-112" y="408" width="224" height="90" rx="26" fill="{cuff}" stroke="{shade(cuff, 0.75)}" '
            f'stroke-width="10"/>{stripes}')
