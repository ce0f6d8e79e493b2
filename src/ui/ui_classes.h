#pragma once
/// The UI framework's component classes that templates may name: views, controllers' bars, pop-ups, alerts,
/// widgets, touch events, timed actions and the progress bar. Bases come first; the engine's classes must be
/// registered before these.

namespace engine {
class Registry;
}

void RegisterUiClasses(engine::Registry& registry);
