/*
 * Scales a background picture to cover the canvas and widens a title plate to its title, changing
 * nothing when the picture has a zero side or the plate has no rect transform.
 */
#include "ui/view/view_fit.h"

#include <algorithm>

#include "engine/canvas/text.h"
#include "engine/scene/game_object.h"
#include "engine/scene/run.h"
#include "ui/view/ui_root.h"

void CoverCanvas(engine::GameObject& picture, glm::vec2 pictureSize) {
    if (pictureSize.x == 0 || pictureSize.y == 0) return;
    glm::vec2 canvas = UIRoot::SizeCanvas();
    // The larger ratio leaves no bare edge: a 1000x1000 picture on a 2000x1000 canvas gets max(2,
    // 1) = 2 and overflows in height.
    float s = std::max(canvas.x / pictureSize.x, canvas.y / pictureSize.y);
    picture.SetLocalScale({s, s, 1});
    const engine::Screen& screen = engine::Run::Current().screen;
    // On a whole pixel, as the screen's other conversions place it.
    glm::ivec2 centre{screen.width / 2, screen.height / 2};
    picture.SetPosition({static_cast<float>(centre.x), static_cast<float>(centre.y), picture.position().z});
}

void FitTitlePlate(engine::GameObject& plate, const engine::Text& title) {
    const engine::RectTransform* rect = plate.rect();
    if (!rect) return;
    plate.SetSizeDelta({title.fontSize + title.preferredWidth(), rect->sizeDelta.y});
}
