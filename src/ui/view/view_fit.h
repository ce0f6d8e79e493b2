#pragma once
/// Two fits that many screens share: a full-screen picture that covers the canvas, and a title plate as wide as
/// its title.
///
///     ViewFit::CoverCanvas(imageBg->object(), {texture->width(), texture->height()});
///     ViewFit::FitPlateToText(imageBar->object(), *textTitle, maxWidth);
///
/// Not layout rules (ui/layout): screens call these from their own `LayOut`.

#include <glm/glm.hpp>

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace ViewFit {

/// Scales `picture` uniformly by the larger of canvas ÷ size in each direction, so that no edge of the canvas
/// shows, and centres it on the screen in whole pixels. A size of 0 in either direction changes nothing.
void CoverCanvas(engine::GameObject& picture, glm::vec2 pictureSize);

/// Makes `plate` as wide as the title's font size plus the title's measured width, at most `maxWidth` (0: no
/// limit); its height stays. Returns the new width.
float FitPlateToText(engine::GameObject& plate, const engine::Text& title, float maxWidth = 0);

}  // namespace ViewFit
