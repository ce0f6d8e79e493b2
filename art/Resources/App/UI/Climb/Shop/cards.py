"""The shirt shop's cards -> shirt_0.png .. shirt_7.png: each shirt, cut from its sleeve's cloth, on a cream card."""

from shirtkit import SHIRTS, card_svg


def main():
    for number in range(len(SHIRTS)):
        with open(f"shirt_{number}.svg", "w") as file:
            file.write(card_svg(number))


if __name__ == "__main__":
    main()
