#include "ui/view/view_fit.h"

#include <algorithm>

#include "app/core/app_constants.h"
#include "app/core/common.h"
#include "engine/canvas/text.h"
#include "engine/scene/game_object.h"
#include "engine/scene/run.h"
#include "ui/view/ui_root.h"

namespace ViewFit {

void CoverCanvas(engine::GameObject& picture, glm::vec2 pictureSize) {
    if (pictureSize.x == 0 || pictureSize.y == 0) return;
    glm::vec2 canvas = UIRoot::SizeCanvas();
    float s = std::max(canvas.x / pictureSize.x, canvas.y / pictureSize.y);
    picture.SetLocalScale({s, s, 1});
    const engine::Screen& screen = engine::Run::Current().screen;
    picture.SetPosition(
        {static_cast<float>(screen.width / 2), static_cast<float>(screen.height / 2), picture.position().z});
}

float FitPlateToText(engine::GameObject& plate, const engine::Text& title, float maxWidth) {
    float width = title.fontSize + Common::GetStringLength(title.text, AppString::STR_FONT_NAME, title.fontSize);
    if (maxWidth > 0) width = std::min(width, maxWidth);
    if (plate.isRect()) plate.SetSizeDelta({width, plate.rect()->sizeDelta.y});
    return width;
}

}  // namespace ViewFit
