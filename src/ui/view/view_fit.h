#pragma once
/// Two fits that full-screen views share: a background picture that covers the whole canvas, cropped rather than
/// stretched, and a title plate that grows with its title.
///
///     CoverCanvas(imageBg->object(), {texture->width(), texture->height()});
///     FitTitlePlate(imageBar->object(), *textTitle);   // width: the text's one-line width plus one font size

#include <glm/glm.hpp>

namespace engine {
class GameObject;
class Text;
}  // namespace engine

/// Scales the picture uniformly by the larger of canvas ÷ picture over the two sides and centres it on the screen.
/// A picture of no size is left as it is.
void CoverCanvas(engine::GameObject& picture, glm::vec2 pictureSize);
/// Gives the plate the width of the title on one line plus a font size of margin; its height is kept.
void FitTitlePlate(engine::GameObject& plate, const engine::Text& title);
