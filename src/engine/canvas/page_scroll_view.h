#pragma once
/// A horizontal scroll view that rests on pages: after a drag it glides to the page nearest the middle of the
/// viewport, or on to the next page in the drag's direction after a fast flick. The pages are the content's active
/// children, all of one width, laid out left to right (a HorizontalLayoutGroup on the content does that).
///
///     auto* pages = shop.AddComponent<PageScrollView>();
///     pages->content = &cards;
///     pages->onPageChanged.AddListener(this, [this](int page) { Highlight(page); });
///     pages->ChangePage(2);                   // glides there; ChangePage(2, false) jumps
///
/// A page rests when its middle is at the viewport's middle (as near as the content's limits allow). The page change
/// is reported once, when the new page is chosen: at the end of a drag, or when `ChangePage` accepts a page.
/// The wheel turns one page per notch. Gliding runs on unscaled time. Not a carousel that wraps round: the first and
/// last pages are ends.

#include "engine/canvas/scroll_rect.h"

namespace engine {

class PageScrollView : public ScrollRect {
public:
    /// Release speed, in viewport units a second, above which a drag goes on to the next page.
    float flickSpeed = 400;
    /// Roughly the seconds a glide to a page takes.
    float snapTime = 0.15f;
    /// The page shown at start.
    int startingPage = 0;
    WidgetEvent<int> onPageChanged;

    static void Describe(ClassBuilder<PageScrollView>& c);

    int pageCount() const;
    int currentPage() const { return currentPage_; }
    /// Moves to a page, gliding or at once, and reports it if it is a change. A page outside the range is ignored and
    /// false returned.
    bool ChangePage(int page, bool animated = true);
    bool NextPage() { return ChangePage(currentPage_ + 1); }
    bool PreviousPage() { return ChangePage(currentPage_ - 1); }
    /// The page whose middle is nearest the viewport's middle now.
    int NearestPage() const;
    bool gliding() const { return gliding_; }

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnBeginDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;
    void OnScroll(PointerEventData& event) override;

private:
    GameObject* Page(int index) const;
    /// How far the content must move for a page to rest, in the viewport's units; within the limits.
    float ShiftToPage(int page);
    /// The same without the limits: from the viewport's middle to the page's.
    float PageOffset(int page) const;
    void SetPage(int page);
    void Glide(float deltaTime);

    int currentPage_ = 0;
    int dragStartPage_ = 0;
    bool gliding_ = false;
    float glideSpeed_ = 0;
};

}  // namespace engine
