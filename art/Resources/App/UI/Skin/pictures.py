"""The hand skins' pictures -> HandLight.svg ... HandOcean.svg (drawn to PNG by the bake), one a skin of
lib/handskins.py, named by its picture key.

Each is a 512 x 512 square: a cheerful open hand in the skin's colour, waving from a striped cuff, on a round sky
badge, with a darker line of the same colour round it so that light and deep skins both stand out."""

from handskins import SKINS, open_hand

SIZE = 512
SKY, SKY_RIM = "#CDEFFF", "#3E9BF0"


def picture(skin_id, colour, cuff):
    badge = (f'<circle cx="256" cy="256" r="236" fill="{SKY}" stroke="{SKY_RIM}" stroke-width="16"/>'
             '<circle cx="256" cy="256" r="196" fill="#FFFFFF" opacity="0.35"/>')
    clip = '<clipPath id="badge"><circle cx="256" cy="256" r="228"/></clipPath>'
    hand = f'<g clip-path="url(#badge)"><g transform="translate(256 -8)">{open_hand(colour, cuff)}</g></g>'
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" viewBox="0 0 {SIZE} {SIZE}">\n'
            f'  <!-- The hand skin {skin_id}: an open hand waving from its cuff on a sky badge. -->\n'
            f'  <defs>{clip}</defs>\n  {badge}\n  {hand}\n</svg>\n')


def main():
    for skin_id, colour, cuff in SKINS:
        with open(f"{skin_id}.svg", "w") as file:
            file.write(picture(skin_id, colour, cuff))


if __name__ == "__main__":
    main()
