"""The climb canvas's pictures -> icon_*.png, heart.png, heart_broken.png, crown.png, combo_bar.png, tuto_hand.png,
key_space.png, key_s.png, card_bg.png, apply_left.png, apply_right.png, apply_both.png, dust.png and wind.png.

Icons are white glyphs of one stroke weight (14 pixels at 128) with a soft ink shadow, for chunky coloured buttons;
the other pictures carry their own colours. Written as SVG here and drawn to PNG by the bake.
"""

from shirtkit import heart_path

INK, WHITE, CREAM, CREAM_LIP = "#24324A", "#FFFFFF", "#FFF8EC", "#EBD9BB"
RED, RED_LIP, GOLD, GOLD_LIP, SKIN = "#F0525F", "#C73B4A", "#FFC933", "#E39B12", "#F6C29A"
WEIGHT = 14
SHADOW = ('<filter id="glyphShadow" x="-30%" y="-30%" width="160%" height="170%"><feGaussianBlur in="SourceAlpha" '
          'stdDeviation="2.5"/><feOffset dy="4" result="b"/><feFlood flood-color="#24324A" flood-opacity="0.3"/>'
          '<feComposite in2="b" operator="in"/><feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>'
          '</filter>')
LINE = f'fill="none" stroke="{WHITE}" stroke-width="{WEIGHT}" stroke-linecap="round" stroke-linejoin="round"'
SOLID = f'fill="{WHITE}" stroke="{WHITE}" stroke-width="8" stroke-linejoin="round"'


def svg(width, height, comment, body, defs=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">\n  <!-- {comment} -->\n  <defs>{defs}</defs>\n  {body}\n</svg>\n')


def glyph(comment, body):
    return svg(128, 128, f"A white glyph icon, {comment}; one stroke weight ({WEIGHT} px at 128) with a soft ink "
               "shadow.", f'<g filter="url(#glyphShadow)">{body}</g>', SHADOW)


SPEAKER = f'<path d="M20 52H38L62 32V96L38 76H20Z" {SOLID}/>'
PHONE = f'<rect x="42" y="22" width="44" height="84" rx="12" {LINE}/><path d="M58 90H70" {LINE}/>'
BUZZ = (f'<path d="M22 46L14 56L22 64L14 74" {LINE.replace(str(WEIGHT), "10")}/>'
        f'<path d="M106 46L114 56L106 64L114 74" {LINE.replace(str(WEIGHT), "10")}/>')
# A hand pointing up with its index finger, the other fingers curled into knuckle bumps on its right.
POINTER = ('<rect x="32" y="8" width="26" height="70" rx="13"/><rect x="30" y="54" width="70" height="58" rx="24"/>'
           '<circle cx="68" cy="60" r="11"/><circle cx="84" cy="62" r="10.5"/><circle cx="97" cy="68" r="9"/>'
           '<rect x="18" y="64" width="24" height="38" rx="12" transform="rotate(-24 30 83)"/>')
# The details drawn over a filled POINTER: the curled fingers' creases and the thumb lying across them.
POINTER_CREASES = ('<path d="M61 64V80M77 66V82M91 70V84" stroke-width="5" stroke-linecap="round"/>'
                   '<path d="M40 92Q58 86 74 90" stroke-width="5" stroke-linecap="round" fill="none"/>')
TSHIRT = "M44 24L20 38L30 62L42 56V104H86V56L98 62L108 38L84 24Q64 44 44 24Z"
# An open hand, palm on, fingers up: its left edge at x, 52 pixels wide; `flip` puts the thumb on the right.
def open_hand(x, flip):
    fingers = "".join(f'<rect x="{x + 8 + 10 * k}" y="{30 + abs(k - 1.4) * 5:.0f}" width="10" height="44" rx="5"/>'
                      for k in range(4))
    thumb_x, turn = (x + 42, 24) if flip else (x - 3, -24)
    return (f'<rect x="{x + 6}" y="58" width="44" height="42" rx="16"/>{fingers}'
            f'<rect x="{thumb_x}" y="62" width="13" height="30" rx="6.5" transform="rotate({turn} {thumb_x + 6} 86)"/>')


ICONS = {
    "icon_pause": ("pause: two rounded bars", f'<rect x="34" y="30" width="22" height="68" rx="9" fill="{WHITE}"/>'
                   f'<rect x="72" y="30" width="22" height="68" rx="9" fill="{WHITE}"/>'),
    "icon_play": ("play: a rounded triangle", f'<path d="M44 28L100 64L44 100Z" {SOLID.replace("8", "14")}/>'),
    "icon_sound": ("sound on: a speaker with two waves", SPEAKER + f'<path d="M78 48Q88 64 78 80" {LINE}/>'
                   f'<path d="M92 34Q112 64 92 94" {LINE}/>'),
    "icon_mute": ("sound off: a speaker and a cross", SPEAKER + f'<path d="M80 48L108 80M108 48L80 80" {LINE}/>'),
    "icon_vibrate": ("vibration on: a phone buzzing", PHONE + BUZZ),
    "icon_no_vibrate": ("vibration off: a still phone, struck through", PHONE + f'<path d="M22 22L106 106" {LINE}/>'),
    "icon_shop": ("shirt shop: a T-shirt", f'<path d="{TSHIRT}" {LINE}/>'),
    "icon_home": ("home: a house with a door", f'<path d="M18 62L64 24L110 62" {LINE}/>'
                  f'<path d="M34 56V96A8 8 0 0 0 42 104H86A8 8 0 0 0 94 96V56" {LINE}/>'
                  f'<rect x="55" y="72" width="18" height="32" rx="7" fill="{WHITE}"/>'),
    "icon_replay": ("play again: a round arrow", f'<path d="M100 66A36 36 0 1 1 84 34" {LINE}/>'
                    f'<path d="M72 18L96 30L80 52Z" {SOLID}/>'),
    "icon_video": ("watch a video: a screen with a play mark",
                   f'<rect x="16" y="28" width="96" height="72" rx="16" {LINE}/>'
                   f'<path d="M54 46L80 64L54 82Z" {SOLID}/>'),
    "icon_tap": ("tap: a finger tip with a ripple", f'<g fill="{WHITE}" transform="translate(8 14) scale(0.88)">'
                 f'{POINTER}</g><path d="M26 24A22 22 0 0 1 70 24" {LINE.replace(str(WEIGHT), "8")}/>'),
    "icon_swipe": ("swipe: an arrow both ways", f'<path d="M22 64H106M40 44L20 64L40 84M88 44L108 64L88 84" {LINE}/>'),
    "icon_buttons": ("on-screen buttons: two round keys", f'<rect x="14" y="38" width="44" height="52" rx="14" {LINE}/>'
                     f'<rect x="70" y="38" width="44" height="52" rx="14" {LINE}/>'
                     f'<path d="M36 74V56M28 62L36 54L44 62" {LINE.replace(str(WEIGHT), "8")}/>'
                     f'<path d="M82 64H102M88 58L82 64L88 70M96 58L102 64L96 70" {LINE.replace(str(WEIGHT), "8")}/>'),
    "icon_gestures": ("gestures: a pointing hand with motion marks", f'<g fill="{WHITE}" '
                      f'transform="translate(14 8) scale(0.8)">{POINTER}</g>'
                      f'<path d="M30 26H12M32 12L20 4M78 26H96M76 12L88 4" {LINE.replace(str(WEIGHT), "8")}/>'),
}


def heart(broken):
    shape = heart_path(64, 64, 108)
    if not broken:
        body = (f'<path d="{heart_path(64, 70, 108)}" fill="{RED_LIP}"/><path d="{shape}" fill="{RED}"/>'
                f'<ellipse cx="42" cy="42" rx="12" ry="8" fill="{WHITE}" fill-opacity="0.7" '
                'transform="rotate(-35 42 42)"/>')
        return svg(128, 128, "A full heart: red with a darker lip and a shine.", body)
    crack = "M64 30L56 50L70 64L58 80L66 112"
    left = f'<clipPath id="l"><path d="M0 0H64{crack[5:]}V128H0Z"/></clipPath>'
    right = f'<clipPath id="r"><path d="M128 0H64{crack[5:]}V128H128Z"/></clipPath>'
    grey, grey_lip = "#A9B4C6", "#7F8AA0"
    halves = (f'<g clip-path="url(#l)" transform="translate(-6 4) rotate(-8 64 96)">'
              f'<path d="{heart_path(64, 70, 108)}" '
              f'fill="{grey_lip}"/><path d="{shape}" fill="{grey}"/></g>'
              f'<g clip-path="url(#r)" transform="translate(6 4) rotate(8 64 96)"><path d="{heart_path(64, 70, 108)}" '
              f'fill="{grey_lip}"/><path d="{shape}" fill="{grey}"/></g>')
    return svg(128, 128, "A lost heart: grey, cracked in two and falling apart.", halves, left + right)


def crown():
    outline = "M22 92L16 42L42 62L64 26L86 62L112 42L106 92Z"
    body = (f'<path d="{outline}" transform="translate(0 6)" fill="{GOLD_LIP}" stroke="{GOLD_LIP}" stroke-width="10" '
            f'stroke-linejoin="round"/><path d="{outline}" fill="{GOLD}" stroke="{GOLD}" stroke-width="10" '
            f'stroke-linejoin="round"/><rect x="20" y="90" width="88" height="18" rx="8" fill="{GOLD_LIP}"/>'
            + "".join(f'<circle cx="{x}" cy="{y}" r="9" fill="{GOLD}" stroke="{GOLD_LIP}" stroke-width="4"/>'
                      for x, y in ((16, 40), (64, 22), (112, 40)))
            + f'<circle cx="64" cy="74" r="8" fill="{RED}"/><path d="M34 70L40 84" stroke="{WHITE}" '
            'stroke-opacity="0.6" stroke-width="6" stroke-linecap="round"/>')
    return svg(128, 128, "A record crown: gold, three points with balls, a red jewel.", body)


def combo_bar():
    gradient = ('<linearGradient id="fill" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#FFC933"/>'
                '<stop offset="1" stop-color="#F88816"/></linearGradient>')
    body = ('<rect x="4" y="8" width="392" height="40" rx="20" fill="#C4620A"/>'
            '<rect x="4" y="4" width="392" height="38" rx="19" fill="url(#fill)"/>'
            f'<rect x="20" y="10" width="360" height="9" rx="4.5" fill="{WHITE}" fill-opacity="0.55"/>')
    return svg(400, 52, "The combo bar: a chunky rounded bar from gold to orange; the game scales it in x from its "
               "left end to show the time left.", body, gradient)


def tuto_hand():
    outline = f'<g fill="{INK}" stroke="{INK}" stroke-width="14" stroke-linejoin="round">{POINTER}</g>'
    fill = (f'<g fill="{SKIN}">{POINTER}</g><g stroke="#D08A62">{POINTER_CREASES}</g>'
            f'<rect x="38" y="14" width="8" height="20" rx="4" fill="{WHITE}" fill-opacity="0.6"/>')
    ring = f'<circle cx="45" cy="12" r="15" fill="none" stroke="{WHITE}" stroke-width="6" stroke-opacity="0.9"/>'
    body = (f'<g transform="translate(8 20) scale(1.75)">{outline}{fill}</g>'
            f'<g transform="translate(8 10) scale(1.75)">{ring}</g>')
    return svg(256, 256, "The tutorial's pointing hand: a cartoon hand with an ink outline and a touch ring.", body)


def key(width, label, comment):
    size = 56 if len(label) > 1 else 64
    body = (f'<rect x="6" y="14" width="{width - 12}" height="102" rx="24" fill="{CREAM_LIP}"/>'
            f'<rect x="6" y="6" width="{width - 12}" height="96" rx="24" fill="{CREAM}"/>'
            f'<rect x="6" y="6" width="{width - 12}" height="96" rx="24" fill="none" stroke="{INK}" '
            f'stroke-opacity="0.25" stroke-width="4"/>'
            f'<text x="{width / 2}" y="72" font-family="Quicksand" font-weight="bold" font-size="{size}" '
            f'text-anchor="middle" fill="{INK}">{label}</text>')
    return svg(width, 122, comment, body)


def card_bg():
    shade = ('<filter id="shade" x="-20%" y="-20%" width="140%" height="140%"><feGaussianBlur stdDeviation="9"/>'
             '</filter>')
    body = (f'<rect x="20" y="28" width="216" height="264" rx="44" fill="{INK}" fill-opacity="0.2" '
            'filter="url(#shade)"/>'
            f'<rect x="20" y="22" width="216" height="268" rx="44" fill="{CREAM_LIP}"/>'
            f'<rect x="20" y="14" width="216" height="268" rx="44" fill="{CREAM}"/>')
    return svg(256, 304, "A cream card with a soft shadow and a warm lower lip. Nine-slice border (left, bottom, "
               "right, top): 72, 80, 72, 64 px.", body, shade)


def apply(which):
    left_lit, right_lit = which in ("left", "both"), which in ("right", "both")
    dim = ' opacity="0.35"'
    body = "".join(f'<g fill="{WHITE}"{"" if lit else dim}>{open_hand(x, flip)}</g>'
                   for x, flip, lit in ((0, True, left_lit), (76, False, right_lit)))
    return glyph(f"dress the {which} hand{'s' if which == 'both' else ''}: two hands, the dressed one bright", body)


def dust():
    gradient = ('<radialGradient id="puff"><stop offset="0" stop-color="#FFFFFF" stop-opacity="0.95"/>'
                '<stop offset="0.6" stop-color="#FFFFFF" stop-opacity="0.55"/>'
                '<stop offset="1" stop-color="#FFFFFF" stop-opacity="0"/></radialGradient>')
    puffs = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="url(#puff)"/>'
                    for x, y, r in ((64, 70, 46), (40, 58, 30), (88, 56, 32), (64, 42, 30)))
    return svg(128, 128, "A soft puff of dust for a landing hand: white lobes fading out to clear; the particles "
               "tint it.",
               puffs, gradient)


def wind():
    gradient = ('<linearGradient id="streak" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#FFFFFF" '
                'stop-opacity="0"/><stop offset="0.35" stop-color="#FFFFFF" stop-opacity="0.9"/>'
                '<stop offset="1" stop-color="#FFFFFF" stop-opacity="0"/></linearGradient>')
    body = '<rect x="56" y="4" width="16" height="120" rx="8" fill="url(#streak)"/>'
    return svg(128, 128, "A wind streak: a thin upright line of air, bright near its head and fading at both ends, "
               "centred in a square so a square particle shows it unstretched.", body, gradient)


def main():
    pictures = {name: glyph(comment, body) for name, (comment, body) in ICONS.items()}
    pictures.update({
        "heart": heart(False), "heart_broken": heart(True), "crown": crown(), "combo_bar": combo_bar(),
        "tuto_hand": tuto_hand(),
        "key_space": key(320, "space", "The space key, for the desktop hint: a cream key cap."),
        "key_s": key(122, "S", "The S key, for the desktop hint: a cream key cap."), "card_bg": card_bg(),
        "apply_left": apply("left"), "apply_right": apply("right"), "apply_both": apply("both"),
        "dust": dust(), "wind": wind(),
    })
    for name, text in pictures.items():
        with open(f"{name}.svg", "w") as file:
            file.write(text)


if __name__ == "__main__":
    main()
