"""Draws the learning cards' pictures: one 512 x 512 SVG a card, named after the card's id.

Every picture is flat and rounded, with ink outlines of one weight, standing on a pale disc in its theme's colour
(animals green, fruit and food pink, vehicles blue, sky and nature yellow, things lilac) with a soft shadow below.
"""

INK = "#24324A"
LINE = 12
THEMES = {"animal": "#DDF2D6", "food": "#FFE0E3", "vehicle": "#D8ECFB", "nature": "#FFF0C4", "thing": "#EAE2FB"}


def shape(tag, fill, **attrs):
    """One outlined shape; attribute names use _ for - (stroke_width)."""
    attrs.setdefault("stroke", INK)
    attrs.setdefault("stroke_width", LINE)
    text = " ".join(f'{k.rstrip("_").replace("_", "-")}="{v}"' for k, v in attrs.items())
    return f'<{tag} fill="{fill}" stroke-linejoin="round" stroke-linecap="round" {text}/>'


def circle(cx, cy, r, fill, **a):
    return shape("circle", fill, cx=cx, cy=cy, r=r, **a)


def ellipse(cx, cy, rx, ry, fill, **a):
    return shape("ellipse", fill, cx=cx, cy=cy, rx=rx, ry=ry, **a)


def rect(x, y, w, h, rx, fill, **a):
    return shape("rect", fill, x=x, y=y, width=w, height=h, rx=rx, **a)


def path(d, fill, **a):
    return shape("path", fill, d=d, **a)


def dot(cx, cy, r, fill=INK):
    return f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}"/>'


def line(d, width=LINE, color=INK):
    return path(d, "none", stroke=color, stroke_width=width)


def eyes(y, spread, r=16, cx=256):
    """Two friendly eyes with a glint each."""
    out = []
    for x in (cx - spread, cx + spread):
        out += [dot(x, y, r), dot(x + r * 0.35, y - r * 0.35, r * 0.35, "#FFFFFF")]
    return "".join(out)


def smile(cx, cy, w, depth=18, width=10):
    return line(f"M{cx - w} {cy} Q{cx} {cy + depth * 2} {cx + w} {cy}", width)


def cheeks(y, spread, cx=256):
    return "".join(f'<ellipse cx="{x}" cy="{y}" rx="20" ry="12" fill="#F7889A" opacity="0.55"/>'
                   for x in (cx - spread, cx + spread))


def cat():
    return "".join([
        path("M150 220L160 96L236 170Z", "#F5A142"), path("M362 220L352 96L276 170Z", "#F5A142"),
        path("M168 180L172 128L208 164Z", "#F7B9C0", stroke="none"),
        path("M344 180L340 128L304 164Z", "#F7B9C0", stroke="none"),
        ellipse(256, 276, 138, 118, "#F5A142"),
        path("M210 176Q222 210 212 236M256 166V220M302 176Q290 210 300 236", "none", stroke="#D9802A",
             stroke_width=10),
        eyes(262, 54, 18), path("M242 300H270L256 316Z", "#F0627A", stroke_width=6),
        line("M256 316Q240 336 226 326M256 316Q272 336 286 326", 8),
        line("M150 300H92M154 320L96 338M362 300H420M358 320L416 338", 7), cheeks(318, 96),
    ])


def dog():
    return "".join([
        ellipse(256, 270, 130, 120, "#E0A868"),
        path("M142 190Q96 200 100 290Q104 344 146 330Q170 270 166 206Z", "#8A5A34"),
        path("M370 190Q416 200 412 290Q408 344 366 330Q342 270 346 206Z", "#8A5A34"),
        ellipse(256, 322, 74, 56, "#FFF1DC"), eyes(250, 50, 17),
        ellipse(256, 296, 26, 19, INK, stroke="none"),
        line("M256 314V334M226 338Q256 356 286 338", 9),
        path("M244 344Q246 380 262 380Q276 380 272 344", "#F0627A", stroke_width=8),
        ellipse(300, 212, 26, 20, "#B9824E", stroke="none"),
    ])


def rabbit():
    return "".join([
        ellipse(206, 140, 34, 96, "#FFFFFF", transform="rotate(-10 206 140)"),
        ellipse(306, 140, 34, 96, "#FFFFFF", transform="rotate(10 306 140)"),
        ellipse(206, 148, 15, 66, "#F7B9C0", stroke="none", transform="rotate(-10 206 148)"),
        ellipse(306, 148, 15, 66, "#F7B9C0", stroke="none", transform="rotate(10 306 148)"),
        ellipse(256, 306, 126, 110, "#FFFFFF"), eyes(292, 50, 17),
        path("M244 328H268L256 342Z", "#F0627A", stroke_width=6),
        line("M256 342V356M236 364Q256 376 276 364", 8), cheeks(344, 86),
    ])


def pig():
    return "".join([
        path("M154 196L150 118L222 160Z", "#F6A5B4"), path("M358 196L362 118L290 160Z", "#F6A5B4"),
        ellipse(256, 276, 140, 124, "#F9BDC8"), eyes(240, 60, 16),
        ellipse(256, 310, 60, 42, "#F18BA0", stroke_width=10),
        ellipse(236, 310, 10, 15, "#A8435A", stroke="none"), ellipse(276, 310, 10, 15, "#A8435A", stroke="none"),
        smile(256, 362, 30, 10, 9), cheeks(300, 104),
    ])


def cow():
    return "".join([
        path("M168 176Q130 150 136 112Q166 130 196 160Z", "#FFE7B3"),
        path("M344 176Q382 150 376 112Q346 130 316 160Z", "#FFE7B3"),
        ellipse(130, 214, 44, 26, "#FFFFFF", transform="rotate(-20 130 214)"),
        ellipse(382, 214, 44, 26, "#FFFFFF", transform="rotate(20 382 214)"),
        path("M256 140C346 140 360 220 352 290C346 340 166 340 160 290C152 220 166 140 256 140Z", "#FFFFFF"),
        path("M186 170Q220 160 228 196Q220 230 186 222Q168 196 186 170Z", INK, stroke="none"),
        path("M326 236Q350 230 348 262Q330 276 314 260Q312 244 326 236Z", INK, stroke="none"),
        eyes(238, 48, 16), ellipse(256, 322, 92, 58, "#F6A5B4"),
        ellipse(226, 320, 11, 15, "#A8435A", stroke="none"), ellipse(286, 320, 11, 15, "#A8435A", stroke="none"),
        smile(256, 350, 26, 8, 8),
    ])


def duck():
    return "".join([
        path("M120 300Q120 226 214 236Q250 240 290 262Q380 240 404 206Q412 330 330 372Q250 402 176 382Q120 364 "
             "120 300Z", "#FFD84A"),
        circle(222, 188, 70, "#FFD84A"),
        path("M150 186Q104 184 96 208Q124 222 160 214Z", "#FF9A2E"),
        dot(214, 172, 14), dot(219, 167, 5, "#FFFFFF"),
        path("M230 300Q280 282 330 300Q300 340 240 330Z", "#F2BE2C", stroke_width=9),
        '<path d="M80 410Q160 390 256 410T432 410" fill="none" stroke="#62B6E8" stroke-width="12" '
        'stroke-linecap="round"/>',
    ])


def bird():
    return "".join([
        path("M370 250L440 208L430 286Z", "#2E86D6"),
        ellipse(256, 272, 130, 112, "#48A8F0"),
        ellipse(272, 312, 80, 56, "#CDEBFF", stroke="none"),
        path("M236 262Q300 236 330 290Q286 320 236 296Z", "#2E86D6", stroke_width=9),
        path("M132 252L86 270L132 290Z", "#FF9A2E"),
        dot(180, 236, 15), dot(185, 231, 5, "#FFFFFF"),
        line("M230 384V420M286 384V420M218 420H242M274 420H298", 9, "#FF9A2E"),
    ])


def fish():
    return "".join([
        path("M360 256L440 186Q452 256 440 326Z", "#FF8F3A"),
        path("M214 176Q250 100 318 176Z", "#FF8F3A", stroke_width=10),
        ellipse(242, 256, 150, 100, "#FFA94A"),
        line("M250 170Q230 256 250 342M300 180Q282 256 300 332", 10, "#F2803A"),
        dot(164, 236, 17), dot(170, 230, 6, "#FFFFFF"), smile(136, 282, 18, 8, 8),
        circle(120, 140, 18, "#CDEFFF", stroke_width=8), circle(86, 96, 11, "#CDEFFF", stroke_width=7),
    ])


def bear():
    return "".join([
        circle(160, 150, 50, "#B07A48"), circle(352, 150, 50, "#B07A48"),
        circle(160, 150, 24, "#E3B887", stroke="none"), circle(352, 150, 24, "#E3B887", stroke="none"),
        ellipse(256, 270, 144, 130, "#B07A48"), ellipse(256, 318, 70, 54, "#E8C59A"),
        eyes(246, 56, 17), ellipse(256, 300, 24, 17, INK, stroke="none"),
        line("M256 316V332M232 338Q256 354 280 338", 9), cheeks(290, 100),
    ])


def apple():
    return "".join([
        path("M256 176C200 132 110 160 112 260C114 352 188 420 232 404Q256 394 280 404C324 420 398 352 400 260C"
             "402 160 312 132 256 176Z", "#F0525F"),
        line("M256 176Q254 130 276 96", 12, "#7A4A2A"),
        path("M272 132Q300 82 360 96Q336 150 272 132Z", "#5CC26B", stroke_width=10),
        '<path d="M166 236Q170 198 204 184" fill="none" stroke="#FFFFFF" stroke-width="16" '
        'stroke-linecap="round" opacity="0.7"/>',
    ])


def banana():
    return "".join([
        path("M128 150Q118 330 270 392Q360 420 420 368Q430 350 410 346Q330 370 262 322Q186 262 172 150Q160 128 "
             "128 150Z", "#FFD84A"),
        line("M186 200Q204 300 290 344", 8, "#E8B52C"),
        path("M128 150Q130 118 150 108L170 116Q172 138 172 150Z", "#8A5A34", stroke_width=9),
        circle(416, 356, 8, "#8A5A34", stroke="none"),
    ])


def orange():
    dots = "".join(dot(x, y, 5, "#F2801E") for x, y in
                   ((200, 230), (300, 220), (250, 290), (190, 320), (320, 310), (262, 370), (230, 200)))
    return "".join([
        circle(256, 282, 138, "#FFA62B"), dots,
        path("M256 150Q262 120 272 108", "none", stroke="#7A4A2A", stroke_width=11),
        path("M262 140Q300 90 360 110Q330 160 262 140Z", "#5CC26B", stroke_width=10),
        '<path d="M170 250Q178 206 214 186" fill="none" stroke="#FFFFFF" stroke-width="16" '
        'stroke-linecap="round" opacity="0.7"/>',
    ])


def strawberry():
    seeds = "".join(f'<ellipse cx="{x}" cy="{y}" rx="6" ry="9" fill="#FFE27A"/>' for x, y in
                    ((206, 232), (256, 226), (306, 232), (186, 286), (236, 282), (286, 282), (330, 286),
                     (214, 336), (262, 338), (306, 334), (238, 384), (280, 384)))
    return "".join([
        path("M256 420C180 380 132 300 140 240C146 190 196 176 256 186C316 176 366 190 372 240C380 300 332 380 "
             "256 420Z", "#F0525F"), seeds,
        path("M168 196Q200 150 222 176Q236 134 256 170Q276 134 290 176Q312 150 344 196Q300 214 256 200Q212 214 "
             "168 196Z", "#5CC26B", stroke_width=10),
        line("M256 168V118", 11, "#3F9A50"),
    ])


def grapes():
    berries = [(196, 196), (256, 190), (316, 196), (166, 250), (226, 250), (286, 250), (346, 250), (196, 306),
               (256, 306), (316, 306), (226, 360), (286, 360), (256, 410)]
    return "".join([line("M256 186Q250 130 276 96", 12, "#7A4A2A"),
                    path("M262 124Q200 80 150 110Q190 160 262 124Z", "#5CC26B", stroke_width=10)]
                   + [circle(x, y, 36, "#8E5BD6", stroke_width=9) for x, y in berries]
                   + [dot(x - 12, y - 12, 8, "#C3A2F2") for x, y in berries])


def cake():
    return "".join([
        rect(116, 286, 280, 120, 26, "#F7C2D0"), rect(150, 200, 212, 96, 24, "#FFF1DC"),
        path("M116 310Q136 340 156 310Q176 340 196 310Q216 340 236 310Q256 340 276 310Q296 340 316 310Q336 340 "
             "356 310Q376 340 396 310V300Q396 286 382 286H130Q116 286 116 300Z", "#F0627A", stroke_width=9),
        path("M150 222Q170 248 190 222Q210 248 230 222Q250 248 270 222Q290 248 310 222Q330 248 350 222Q362 222 "
             "362 212V210Q362 200 350 200H162Q150 200 150 212Z", "#FFFFFF", stroke_width=9),
        rect(244, 118, 24, 82, 10, "#62B6E8", stroke_width=9),
        path("M256 62Q282 94 268 110Q256 118 244 110Q232 94 256 62Z", "#FFC933", stroke_width=8),
        dot(190, 360, 9, "#FFFFFF"), dot(256, 370, 9, "#FFE27A"), dot(322, 360, 9, "#FFFFFF"),
    ])


def wheel(cx, cy, r=42):
    return circle(cx, cy, r, INK, stroke_width=4) + circle(cx, cy, r * 0.45, "#C9D3E0", stroke="none")


def car():
    return "".join([
        path("M96 330V290Q96 262 124 258L166 252L214 186Q224 174 240 174H326Q342 174 352 188L392 252L414 258Q440 "
             "264 440 292V330Q440 346 424 346H112Q96 346 96 330Z", "#F0525F"),
        path("M228 196H276V252H190Z", "#CDEFFF", stroke_width=9), path("M292 196H326L358 252H292Z", "#CDEFFF",
                                                                       stroke_width=9),
        rect(410, 280, 30, 22, 8, "#FFE27A", stroke_width=8), rect(266, 272, 30, 10, 5, INK, stroke="none"),
        wheel(172, 346), wheel(364, 346),
    ])


def bus():
    windows = "".join(rect(x, 170, 56, 64, 12, "#CDEFFF", stroke_width=9) for x in (112, 190, 268))
    return "".join([
        rect(80, 140, 352, 220, 40, "#FFC933"), windows,
        rect(350, 170, 56, 130, 12, "#CDEFFF", stroke_width=9),
        line("M80 272H350", 9, "#E8A81E"), rect(98, 292, 32, 22, 8, "#FFFFFF", stroke_width=8),
        wheel(160, 360), wheel(352, 360),
    ])


def train():
    return "".join([
        '<circle cx="132" cy="92" r="22" fill="#FFFFFF" opacity="0.9"/>',
        '<circle cx="170" cy="70" r="28" fill="#FFFFFF" opacity="0.9"/>',
        '<circle cx="216" cy="58" r="20" fill="#FFFFFF" opacity="0.9"/>',
        rect(126, 120, 52, 86, 12, "#4A4A5E", stroke_width=10),
        rect(92, 196, 220, 140, 36, "#5CC26B"), rect(290, 130, 140, 206, 24, "#1495B4"),
        rect(318, 158, 84, 64, 14, "#CDEFFF", stroke_width=9),
        path("M80 336H446V360Q446 372 434 372H92Q80 372 80 360Z", "#F0525F", stroke_width=10),
        wheel(148, 372, 40), wheel(252, 372, 40), wheel(364, 372, 46),
    ])


def plane():
    return "".join([
        path("M250 238L186 118Q180 106 194 106H226L324 238Z", "#1495B4"),
        path("M100 236L76 160Q74 150 84 150H110L150 226Z", "#1495B4"),
        path("M84 246Q84 222 120 218H386Q440 222 452 256Q440 290 386 294H120Q84 290 84 266Z", "#FFFFFF"),
        path("M250 270L194 386Q188 398 202 398H232L330 270Z", "#48A8F0"),
        "".join(circle(x, 250, 13, "#48A8F0", stroke_width=7) for x in (180, 220, 260, 300, 340)),
        path("M404 232Q428 236 440 254H398Z", "#CDEFFF", stroke_width=7),
    ])


def boat():
    return "".join([
        line("M256 96V320", 12, "#8A5A34"),
        path("M270 110Q360 200 372 300H270Z", "#FFFFFF"), path("M242 140Q180 220 160 300H242Z", "#FFC933"),
        path("M270 110L330 124L270 142Z", "#F0525F", stroke_width=8),
        path("M96 320H416Q400 392 340 400H172Q112 392 96 320Z", "#F0525F"),
        '<path d="M60 420Q100 398 140 420T220 420T300 420T380 420T460 420" fill="none" stroke="#48A8F0" '
        'stroke-width="14" stroke-linecap="round"/>',
    ])


def bike():
    def ring(cx):
        return circle(cx, 330, 78, "none", stroke_width=16) + dot(cx, 330, 12)
    return "".join([
        ring(142), ring(370),
        line("M142 330L226 220H330L370 330M226 220L256 330H142M256 330L330 220", 14, "#1495B4"),
        line("M226 220L212 182M186 176H240", 14), line("M330 220L320 168Q340 150 368 160", 14),
        circle(256, 330, 16, "#FFC933", stroke_width=8),
    ])


def sun():
    rays = "".join(rect(244, 40, 24, 70, 12, "#FFB020", stroke_width=9, transform=f"rotate({a} 256 256)")
                   for a in range(0, 360, 45))
    return "".join([rays, circle(256, 256, 120, "#FFD84A"), eyes(236, 42, 15), smile(256, 282, 38, 14),
                    cheeks(278, 74)])


def moon():
    twinkles = "".join(path(f"M{x} {y - 26}Q{x + 4} {y - 4} {x + 26} {y}Q{x + 4} {y + 4} {x} {y + 26}Q{x - 4} "
                            f"{y + 4} {x - 26} {y}Q{x - 4} {y - 4} {x} {y - 26}Z", "#FFF3A8", stroke_width=7)
                       for x, y in ((380, 130), (410, 330), (120, 410)))
    return "".join([
        path("M300 86C210 96 146 170 146 262C146 362 226 436 326 430C260 398 220 336 220 262C220 186 256 124 "
             "300 86Z", "#FFE27A"),
        dot(204, 250, 11), line("M196 300Q212 314 228 300", 8), twinkles,
    ])


def star():
    return "".join([
        path("M256 66L306 186L432 196Q446 198 436 208L340 290L372 414Q376 428 362 420L256 352L150 420Q136 428 "
             "140 414L172 290L76 208Q66 198 80 196L206 186Z", "#FFC933"),
        eyes(252, 40, 14), smile(256, 290, 28, 12, 9), cheeks(284, 70),
    ])


def tree():
    # The canopy's three circles are outlined first and filled again over that, so only its rim shows a line.
    canopy = ((186, 226, 86), (326, 226, 86), (256, 150, 96))
    return "".join([path("M232 430L240 290H272L280 430Z", "#A9713F")]
                   + [circle(x, y, r, "#5CC26B") for x, y, r in canopy]
                   + [circle(x, y, r - LINE / 2, "#5CC26B", stroke="none") for x, y, r in canopy]
                   + [ellipse(256, 240, 120, 60, "#5CC26B", stroke="none"),
                      dot(200, 176, 16, "#F0525F"), dot(316, 200, 16, "#F0525F"), dot(250, 256, 16, "#F0525F"),
                      '<path d="M150 196Q156 160 186 146" fill="none" stroke="#FFFFFF" stroke-width="14" '
                      'stroke-linecap="round" opacity="0.55"/>'])


def flower():
    petals = "".join(circle(256 + 72 * x, 196 + 72 * y, 52, "#F67FA0", stroke_width=10)
                     for x, y in ((1, 0), (0.31, 0.95), (-0.81, 0.59), (-0.81, -0.59), (0.31, -0.95)))
    return "".join([
        line("M256 250Q246 340 256 440", 14, "#3F9A50"),
        path("M252 360Q190 300 150 330Q190 384 252 376Z", "#5CC26B", stroke_width=10),
        path("M258 400Q316 340 356 370Q318 420 258 414Z", "#5CC26B", stroke_width=10),
        petals, circle(256, 196, 50, "#FFC933"), eyes(186, 18, 8), smile(256, 208, 16, 8, 7),
    ])


def ball():
    return "".join([
        circle(256, 256, 150, "#FFFFFF"),
        path("M256 106C186 156 186 356 256 406C170 400 106 334 106 256C106 178 170 112 256 106Z", "#F0525F",
             stroke="none"),
        path("M256 106C326 156 326 356 256 406C342 400 406 334 406 256C406 178 342 112 256 106Z", "#1495B4",
             stroke="none"),
        path("M256 106C226 156 226 356 256 406C286 356 286 156 256 106Z", "#FFC933", stroke="none"),
        line("M256 106C186 156 186 356 256 406M256 106C326 156 326 356 256 406", 9),
        circle(256, 256, 150, "none"),
        '<path d="M160 190Q176 150 214 134" fill="none" stroke="#FFFFFF" stroke-width="16" '
        'stroke-linecap="round" opacity="0.75"/>',
    ])


def house():
    return "".join([
        rect(318, 110, 44, 90, 8, "#C98A4B"),
        rect(130, 226, 252, 190, 20, "#FFE7B3"),
        path("M96 246L256 104L416 246Q424 262 404 262H108Q88 262 96 246Z", "#F0525F"),
        rect(222, 316, 68, 100, 16, "#C98A4B", stroke_width=10), dot(276, 368, 7),
        rect(154, 292, 52, 52, 10, "#CDEFFF", stroke_width=9), rect(306, 292, 52, 52, 10, "#CDEFFF",
                                                                   stroke_width=9),
        line("M180 292V344M154 318H206M332 292V344M306 318H358", 6),
    ])


def hat():
    return "".join([
        ellipse(256, 330, 190, 66, "#FFD36E"),
        path("M156 326Q150 190 256 180Q362 190 356 326Q256 356 156 326Z", "#FFD36E"),
        path("M160 286Q256 312 352 286L356 320Q256 348 156 320Z", "#F0525F", stroke_width=9),
        path("M330 300Q380 320 372 370L350 350L340 376Q320 330 330 300Z", "#F0525F", stroke_width=8),
        circle(196, 256, 16, "#FFFFFF", stroke_width=7),
    ])


def umbrella():
    return "".join([
        line("M256 120V380Q256 420 222 420Q192 420 192 392", 14, "#8A5A34"),
        path("M76 276C76 170 160 96 256 96C352 96 436 170 436 276Q406 250 376 276Q346 250 316 276Q286 250 256 "
             "276Q226 250 196 276Q166 250 136 276Q106 250 76 276Z", "#F0525F"),
        path("M196 276C196 180 222 116 256 96C290 116 316 180 316 276Q286 250 256 276Q226 250 196 276Z",
             "#FFC933", stroke_width=9),
        circle(256, 90, 12, "#8A5A34", stroke_width=7),
    ])


CARDS = {
    "animal": [cat, dog, rabbit, pig, cow, duck, bird, fish, bear],
    "food": [apple, banana, orange, strawberry, grapes, cake],
    "vehicle": [car, bus, train, plane, boat, bike],
    "nature": [sun, moon, star, tree, flower],
    "thing": [ball, house, hat, umbrella],
}


def picture(theme, draw):
    return (
        '<svg xmlns="http://www.w3.org/2000/svg" width="512" height="512" viewBox="0 0 512 512">'
        '<defs><filter id="soft" x="-20%" y="-20%" width="140%" height="140%"><feGaussianBlur stdDeviation="10"/>'
        "</filter></defs>"
        f'<circle cx="256" cy="256" r="236" fill="{THEMES[theme]}"/>'
        f'<ellipse cx="256" cy="448" rx="150" ry="22" fill="{INK}" opacity="0.14" filter="url(#soft)"/>'
        f"{draw()}</svg>\n"
    )


for theme, draws in CARDS.items():
    for draw in draws:
        with open(f"{draw.__name__}.svg", "w") as out:
            out.write(picture(theme, draw))
