#pragma once
/// What the UI framework reads of the root scene component: the main canvas and its size, the main camera and world,
/// the root controller, the root's list of open pop-ups, and the flag by which a view asks for one whole-tree layout
/// on the next frame. The framework reaches the root through these alone.
///
/// Not the root itself, which starts the app and owns these things.
///
///     if (engine::GameObject* canvas = UIRoot::MainCanvas()) prefab->Instantiate(canvas);

#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/handle.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

class UIViewController;
class UIViewPop;

namespace UIRoot {

/// Whether a root scene component has started in this run.
bool Exists();
engine::GameObject* MainCanvas();
/// The canvas size in canvas units; (0, 0) without a root.
glm::vec2 SizeCanvas();
engine::Camera* MainCamera();
engine::GameObject* MainWorld();
UIViewController* RootViewController();
/// The open pop-ups in opening order, as the pop-up manager keeps them for the root.
std::vector<engine::Ref<UIViewPop>>& ListPopup();
/// Asks the root to lay out the whole tree once on its next frame.
void RequestLayout();
/// The request's flag, which the root reads and clears.
bool& isNeedLayout();

}  // namespace UIRoot
