#pragma once
/// The back key (Escape on a desktop, the back button on Android): each release goes to one screen or pop-up, the
/// topmost one that takes it, so that closing the settings does not also open the exit alert under them. A release
/// that ends the editing of a text field goes to the field alone.
///
/// Not the buttons that a screen draws: a handler usually does what its own Back button does.
///
///     class UISettings : public UIView, public IBackKeyHandler {
///         bool OnKeyBack() override { OnClickBtnBack(); return true; }
///     };
///
/// "Topmost" is the drawing order: the canvases by their sorting order, and within one canvas the last handler in
/// tree order, whose object is active and whose component is enabled. Views install the dispatcher when they are
/// created.

#include <vector>

#include "engine/scene/handle.h"
#include "engine/scene/run.h"

class IBackKeyHandler {
public:
    virtual ~IBackKeyHandler() = default;
    /// Acts as the Back button and returns true; false leaves the key to the handler below (a pop-up that is already
    /// closing, a bar whose back button is hidden).
    virtual bool OnKeyBack() = 0;
};

class BackKey : public engine::System {
public:
    static constexpr const char* kKey = "escape";

    /// Adds the dispatcher to the run once.
    static void Install(engine::Run& run);
    /// Gives the key to the topmost handler that takes it; false when none does.
    static bool Dispatch(engine::Run& run);
    /// The topmost live handler, which the next back key reaches first: the screen or pop-up that is drawn over all
    /// the others. Null when there is none.
    static engine::Component* Topmost(engine::Run& run);

    void Input() override;

private:
    /// The live handlers, bottom first, as they are drawn.
    static std::vector<engine::Ref<engine::Component>> Handlers(engine::Run& run);

    bool editingBefore_ = false;
    bool heldByField_ = false;
};
