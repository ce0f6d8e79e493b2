"""The loading indicator's 68 frames, loading_animate0.svg to loading_animate67.svg, 160 x 160 px.

Eight chunky dots in the four action colours sit on a ring; a bright swell runs round the ring twice per loop,
so the dot at its head grows and leans outwards and the ones behind it shrink back. The indicator plays the
frames in 3 s, so the swell goes round in 1.5 s; frame 67 leads straight back into frame 0.
"""

import math

FRAMES = 68
SIZE = 160
DOTS = 8
TURNS = 2  # how often the swell goes round in one loop
RING = 48
INK = "#24324A"
COLOURS = [("#F88816", "#C9670A"), ("#1495B4", "#0C6E87"), ("#4CC26B", "#2E964D"), ("#F0525F", "#BF3441")]


def swell(behind):
    """How big a dot is, 0 to 1, by how many dots it lies behind the head of the swell (negative: ahead of it).
    A dot rises quickly as the head comes and shrinks slowly after, so nothing pops."""
    if behind < 0:
        return math.exp(-((behind / 0.8) ** 2))
    return max(0.0, 1.0 - behind / 4.5) ** 2


def frame(index):
    head = (index / FRAMES) * TURNS * DOTS % DOTS
    parts = []
    for dot in range(DOTS):
        behind = (head - dot + DOTS / 2) % DOTS - DOTS / 2
        amount = swell(behind)
        angle = -math.pi / 2 + dot * 2 * math.pi / DOTS
        ring = RING + 6 * amount
        x = SIZE / 2 + ring * math.cos(angle)
        y = SIZE / 2 + ring * math.sin(angle)
        radius = 10 + 8 * amount
        face, lip = COLOURS[dot % len(COLOURS)]
        parts.append(f'<circle cx="{x:.2f}" cy="{y + 3.5:.2f}" r="{radius:.2f}" fill="{INK}" fill-opacity="0.16"/>')
        parts.append(f'<circle cx="{x:.2f}" cy="{y + 2:.2f}" r="{radius:.2f}" fill="{lip}"/>')
        parts.append(f'<circle cx="{x:.2f}" cy="{y:.2f}" r="{radius:.2f}" fill="{face}"/>')
        parts.append(f'<circle cx="{x - radius * 0.3:.2f}" cy="{y - radius * 0.35:.2f}" r="{radius * 0.3:.2f}" '
                     f'fill="#FFFFFF" fill-opacity="0.35"/>')
    body = "\n  ".join(parts)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" viewBox="0 0 {SIZE} {SIZE}">\n'
            f"  {body}\n</svg>\n")


for index in range(FRAMES):
    with open(f"loading_animate{index}.svg", "w") as out:
        out.write(frame(index))
