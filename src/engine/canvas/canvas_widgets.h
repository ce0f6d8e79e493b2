#pragma once
/// Registers every canvas class that templates may name, with its fields: the canvas and its scaler and groups, the
/// graphics, buttons, scroll views, table and page views, layout groups and input fields. Bases come first. It makes
/// no objects: templates and code do.
///
///     Registry registry;
///     RegisterCanvasWidgets(registry);
///     registry.Add<UIButton>("UIButton");      // the app's classes after the engine's

namespace engine {

class Registry;

void RegisterCanvasWidgets(Registry& registry);

}  // namespace engine
