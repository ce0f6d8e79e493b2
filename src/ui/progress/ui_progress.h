#pragma once
/// A horizontal bar that shows a percentage by the width of its fill, and, as a slider, lets the user drag its knob.
/// The fill's object carries a size rule (LayOutSize) whose width ratio follows the percentage. Not a loading
/// indicator (UIViewLoading) for waits of unknown length.
///
///     bar->SetPercent(40);
///     bar->callBackProgress = OnUIProgressDelegate(this, [this](UIProgress* p) { SetVolume(p->percent()); });
///
/// Positions are the bar's and knob's screen pixels, as drawn (scales included).

#include <span>

#include "engine/canvas/events.h"
#include "engine/scene/delegate.h"
#include "engine/scene/registry.h"
#include "ui/view/ui_view.h"

class UIImage;
class UIProgress;
class UITouchEvent;

using OnUIProgressDelegate = engine::Delegate<void(UIProgress*)>;

class UIProgress : public UIView {
public:
    enum class Type { SLIDER = 0, NO_SLIDER = 1 };
    friend std::span<const engine::EnumEntry<Type>> EnumNames(Type) {
        static constexpr engine::EnumEntry<Type> names[] = {{"SLIDER", Type::SLIDER}, {"NO_SLIDER", Type::NO_SLIDER}};
        return names;
    }
    static constexpr float kFull = 100;

    engine::Ref<UIImage> imageBg;
    engine::Ref<UIImage> imageFt;
    engine::Ref<UIImage> imageSlider;
    /// Told after the user drags.
    OnUIProgressDelegate callBackProgress;
    float _percent = 0;
    Type _type = Type::SLIDER;

    static void Describe(engine::ClassBuilder<UIProgress>& c);
    void Awake() override;
    void Start() override;
    /// Places the knob at the percentage, inside the bar.
    void LayOut() override;

    float percent() const { return _percent; }
    /// Clamps to 0..100 and sets the fill.
    void SetPercent(float value);
    Type type() const { return _type; }
    void SetType(Type value);
    void OnTouchEvent(UITouchEvent* touch, engine::PointerEventData& event, int status);
};
