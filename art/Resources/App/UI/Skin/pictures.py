"""The hand skins' pictures -> HandLight.svg ... HandOcean.svg (drawn to PNG by the bake), one a skin of
lib/handskins.py, named by its picture key, and SkinWorn.svg, the mark of the skin the hands wear.

Each picture is a 512 x 512 square: a cheerful open hand in the skin's colour, waving from a striped cuff, on a round
sky badge, with a darker line of the same colour round it so that light and deep skins both stand out. The mark is
laid over a picture at the same size: a thick orange ring round the badge and a green tick badge on its shoulder."""

from handskins import SKINS, open_hand

SIZE = 512
SKY, SKY_RIM = "#CDEFFF", "#3E9BF0"
RING, YES, YES_LIP, WHITE = "#F88816", "#4CC26B", "#2E9A4C", "#FFFFFF"


def picture(skin_id, colour, cuff):
    badge = (f'<circle cx="256" cy="256" r="236" fill="{SKY}" stroke="{SKY_RIM}" stroke-width="16"/>'
             '<circle cx="256" cy="256" r="196" fill="#FFFFFF" opacity="0.35"/>')
    clip = '<clipPath id="badge"><circle cx="256" cy="256" r="228"/></clipPath>'
    hand = f'<g clip-path="url(#badge)"><g transform="translate(256 -8)">{open_hand(colour, cuff)}</g></g>'
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" viewBox="0 0 {SIZE} {SIZE}">\n'
            f'  <!-- The hand skin {skin_id}: an open hand waving from its cuff on a sky badge. -->\n'
            f'  <defs>{clip}</defs>\n  {badge}\n  {hand}\n</svg>\n')


def worn_mark():
    ring = (f'<circle cx="256" cy="256" r="238" fill="none" stroke="{WHITE}" stroke-width="36"/>'
            f'<circle cx="256" cy="256" r="238" fill="none" stroke="{RING}" stroke-width="24"/>')
    badge = (f'<circle cx="428" cy="96" r="70" fill="{WHITE}"/>'
             f'<circle cx="428" cy="104" r="60" fill="{YES_LIP}"/><circle cx="428" cy="96" r="60" fill="{YES}"/>'
             f'<path d="M400 96L420 116L458 78" fill="none" stroke="{WHITE}" stroke-width="16" '
             'stroke-linecap="round" stroke-linejoin="round"/>')
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" viewBox="0 0 {SIZE} {SIZE}">\n'
            '  <!-- The skin the hands wear: an orange ring round its badge and a green tick on its shoulder. -->\n'
            f'  {ring}\n  {badge}\n</svg>\n')


def main():
    for skin_id, colour, cuff in SKINS:
        with open(f"{skin_id}.svg", "w") as file:
            file.write(picture(skin_id, colour, cuff))
    with open("SkinWorn.svg", "w") as file:
        file.write(worn_mark())


if __name__ == "__main__":
    main()
