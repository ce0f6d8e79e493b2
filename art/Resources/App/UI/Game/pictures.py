"""The tap-ladder panels' pictures -> icon_hand.svg, IconHandTap.svg, IconHandSwipe.svg and fail_slip.svg (drawn to
PNG by the bake; the gesture guide names the middle two by these image keys).

icon_hand is a white glyph for a coloured button (one stroke weight with a soft ink shadow, as the climb's icons);
the guide's two pictures show the two moves on a piece of ladder under a morning sky: a tap lifts the lower hand
past the other, a swipe swaps the hands' heights. fail_slip is the fail pop-up's picture on the same ladder: one
hand still holds on while the other slips off with a whoosh and a few stars, a cartoon oops rather than a loss."""

import math

from handskins import TONES, open_hand, shade, sleeve

WHITE, INK, WOOD, WOOD_LINE, MAIN = "#FFFFFF", "#24324A", "#C98A4B", "#A06A36", "#F88816"
SKY_TOP, SKY_LOW = "#3E9BF0", "#CDEFFF"
STAR, STAR_LINE = "#FFC933", "#E39B12"
SKIN = TONES[0][1]
CUFF_LEFT, CUFF_RIGHT = "#1495B4", "#4CC26B"
SHADOW = ('<filter id="glyphShadow" x="-30%" y="-30%" width="160%" height="170%"><feGaussianBlur in="SourceAlpha" '
          'stdDeviation="2.5"/><feOffset dy="4" result="b"/><feFlood flood-color="#24324A" flood-opacity="0.3"/>'
          '<feComposite in2="b" operator="in"/><feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>'
          '</filter>')
GUIDE_W, GUIDE_H = 560, 460
RAILS = (150, 410)
RUNG_STEP = 92


def svg(width, height, comment, body, defs=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">\n  <!-- {comment} -->\n  <defs>{defs}</defs>\n  {body}\n</svg>\n')


def icon_hand():
    fingers = "".join(f'<rect x="{x}" y="{y}" width="15" height="52" rx="7.5"/>'
                      for x, y in ((36, 24), (54, 16), (72, 18), (90, 28)))
    body = (f'<g filter="url(#glyphShadow)" fill="{WHITE}">{fingers}'
            '<rect x="34" y="58" width="72" height="52" rx="24"/>'
            '<rect x="16" y="56" width="17" height="40" rx="8.5" transform="rotate(-34 24 92)"/></g>')
    return svg(128, 128, "A white glyph icon, an open hand; one weight with a soft ink shadow.", body, SHADOW)


def ladder():
    sky = (f'<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{SKY_TOP}"/>'
           f'<stop offset="1" stop-color="{SKY_LOW}"/></linearGradient>'
           f'<clipPath id="frame"><rect x="0" y="0" width="{GUIDE_W}" height="{GUIDE_H}" rx="48"/></clipPath>')
    rungs = "".join(f'<rect x="{RAILS[0]}" y="{y}" width="{RAILS[1] - RAILS[0]}" height="22" rx="11" fill="{WOOD}" '
                    f'stroke="{WOOD_LINE}" stroke-width="5"/>' for y in range(40, GUIDE_H, RUNG_STEP))
    rails = "".join(f'<rect x="{x - 18}" y="-20" width="36" height="{GUIDE_H + 40}" rx="14" fill="{WOOD}" '
                    f'stroke="{WOOD_LINE}" stroke-width="5"/>' for x in RAILS)
    body = f'<rect x="0" y="0" width="{GUIDE_W}" height="{GUIDE_H}" fill="url(#sky)"/>{rungs}{rails}'
    return sky, body


def grip_hand(colour, cuff):
    """A fist closed round a rung at y 330, drawn as open_hand is: four curled fingers over the rung's front, the
    thumb folded across them and the palm below, on the same striped cuff."""
    line = shade(colour, 0.72)
    palm = '<rect x="-100" y="300" width="200" height="140" rx="60"/>'
    fingers = "".join(f'<rect x="{x - 24}" y="{y}" width="48" height="92" rx="24"/>'
                      for x, y in ((-72, 282), (-24, 272), (24, 274), (72, 286)))
    thumb = '<rect x="-118" y="338" width="120" height="48" rx="24" transform="rotate(-8 -58 362)"/>'
    skin = (f'<g fill="{colour}" stroke="{line}" stroke-width="14" stroke-linejoin="round">{palm}{fingers}</g>'
            f'<g fill="{colour}">{palm}{fingers}</g>'
            f'<g fill="{colour}" stroke="{line}" stroke-width="12" stroke-linejoin="round">{thumb}</g>')
    knuckles = "".join(f'<path d="M{x - 12} 318Q{x} 326 {x + 12} 318" fill="none" stroke="{line}" stroke-width="8" '
                       'stroke-linecap="round"/>' for x in (-72, -24, 24, 72))
    return f"{skin}{knuckles}{sleeve(cuff)}"


def hand_at(x, y, cuff, scale=0.42, mirror=False, grip=False):
    flip = f"scale({-scale} {scale})" if mirror else f"scale({scale})"
    drawn = grip_hand(SKIN, cuff) if grip else open_hand(SKIN, cuff)
    # The hand's grip (the palm's middle) on the point, its cuff running down below it.
    return f'<g transform="translate({x} {y}) {flip} translate(0 -330)">{drawn}</g>'


def arrow(path, head):
    return (f'<path d="{path}" fill="none" stroke="{WHITE}" stroke-width="30" stroke-linecap="round"/>'
            f'<path d="{path}" fill="none" stroke="{MAIN}" stroke-width="18" stroke-linecap="round"/>'
            f'<path d="{head}" fill="{MAIN}" stroke="{WHITE}" stroke-width="6" stroke-linejoin="round"/>')


def guide(comment, overlay):
    defs, body = ladder()
    return svg(GUIDE_W, GUIDE_H, comment, f'<g clip-path="url(#frame)">{body}{overlay}</g>', defs)


def guide_tap():
    hands = hand_at(RAILS[0] + 40, 51 + RUNG_STEP, CUFF_RIGHT, mirror=True)
    hands += hand_at(RAILS[1] - 40, 51 + RUNG_STEP * 3, CUFF_LEFT)
    up = arrow("M500 370V150", "M470 160L500 108L530 160Z")
    ring = f'<circle cx="500" cy="400" r="26" fill="{WHITE}" fill-opacity="0.85" stroke="{MAIN}" stroke-width="8"/>'
    return guide("The gesture guide's tap: the lower hand reaches up past the other one.", hands + up + ring)


def guide_swipe():
    hands = hand_at(RAILS[0] + 40, 51 + RUNG_STEP * 0.5, CUFF_RIGHT, mirror=True)
    hands += hand_at(RAILS[1] - 40, 51 + RUNG_STEP * 1.5, CUFF_LEFT)
    swap = arrow("M96 386Q280 446 464 386", "M440 362L494 374L462 418Z")
    back = arrow("M464 356Q280 296 96 356", "M120 380L66 368L98 324Z")
    return guide("The gesture guide's swipe: the two hands swap their heights.", hands + swap + back)


def star(x, y, size, turn):
    points = []
    for k in range(10):
        radius = size if k % 2 == 0 else size * 0.45
        angle = math.radians(turn + 36 * k - 90)
        points.append(f"{x + radius * math.cos(angle):.1f},{y + radius * math.sin(angle):.1f}")
    return (f'<polygon points="{" ".join(points)}" fill="{STAR}" stroke="{STAR_LINE}" stroke-width="5" '
            'stroke-linejoin="round"/>')


def fail_slip():
    holding = hand_at(RAILS[1] - 40, 51 + RUNG_STEP, CUFF_LEFT, grip=True)
    slipping = f'<g transform="rotate(-28 {RAILS[0] + 20} 330)">{hand_at(RAILS[0] + 20, 330, CUFF_RIGHT, mirror=True)}</g>'
    whoosh = "".join(f'<path d="{d}" fill="none" stroke="{WHITE}" stroke-width="12" stroke-linecap="round" '
                     'opacity="0.9"/>' for d in ("M92 176V226", "M204 150V214", "M252 184V226"))
    stars = star(300, 250, 26, 8) + star(56, 300, 20, -12) + star(268, 330, 15, 20)
    return guide("The fail pop-up's oops: one hand holds on, the other slips off with a whoosh and stars.",
                 holding + slipping + whoosh + stars)


def main():
    pictures = (("icon_hand", icon_hand()), ("IconHandTap", guide_tap()), ("IconHandSwipe", guide_swipe()),
                ("fail_slip", fail_slip()))
    for name, text in pictures:
        with open(f"{name}.svg", "w") as file:
            file.write(text)


if __name__ == "__main__":
    main()
