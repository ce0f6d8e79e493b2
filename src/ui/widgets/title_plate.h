#pragma once
/// Fits a screen's title plate to its title: as wide as the text at its font size, plus one font size of margin
/// (half on each side), the plate's height kept. Only a centred plate shows the new width.
///
///     FitTitlePlate(imageBar.Get(), textTitle.Get());   // after the title's text changed

class UIImage;
class UIText;

void FitTitlePlate(UIImage* plate, const UIText* title);
