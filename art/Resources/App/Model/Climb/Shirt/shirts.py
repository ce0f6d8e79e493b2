"""The sleeves' cloth -> shirt_0.png .. shirt_7.png: one seamless tile of each shirt's pattern (see shirtkit.py)."""

from shirtkit import SHIRTS, texture_svg


def main():
    for number in range(len(SHIRTS)):
        with open(f"shirt_{number}.svg", "w") as file:
            file.write(texture_svg(number))


if __name__ == "__main__":
    main()
