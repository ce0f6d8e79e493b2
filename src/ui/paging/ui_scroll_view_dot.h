#pragma once
/// Page dots: a row of dots under a paged view, one for each page, the current page's dot highlighted. The dots are
/// made from the dot template and set in a row by the view's own layout (a horizontal layout group in its
/// template); each dot is as wide and as high as the view is high.
///
/// Not the paging itself: the paged view tells the dots which page shows.
///
///     dots->SetTotal(4);     // four dots, the first highlighted
///     dots->UpdateItem(2);   // the third
///
/// The pictures are "AppCommon/UI/UIKit/ScrollView/scroll_dot_sel" and "..._unsel".

#include <memory>
#include <vector>

#include "engine/canvas/canvas.h"
#include "engine/scene/prefab.h"
#include "ui/view/ui_view.h"

class UIDot : public UIView {
public:
    static constexpr const char* PREFAB_UIDOT = "Common/Prefab/UIKit/ScrollView/UIDot";
    static constexpr const char* IMAGE_DOT_UNSEL = "AppCommon/UI/UIKit/ScrollView/scroll_dot_unsel";
    static constexpr const char* IMAGE_DOT_SEL = "AppCommon/UI/UIKit/ScrollView/scroll_dot_sel";

    engine::Ref<engine::Image> image;

    static void Describe(engine::ClassBuilder<UIDot>& c);
    /// The highlighted picture or the plain one, at the dot's size.
    void UpdateItem(bool isSel);
    bool isSelected() const { return isSel_; }

private:
    bool isSel_ = false;
};

class UIScrollViewDot : public UIView {
public:
    std::shared_ptr<const engine::Prefab> uiDotPrefab;
    int indexSel = -1;

    static void Describe(engine::ClassBuilder<UIScrollViewDot>& c);
    void Awake() override;

    void Init();
    /// Exactly `count` dots, the first highlighted.
    void SetTotal(int count);
    void AddItem();
    /// Removes every dot at once.
    void ClearAllItem();
    /// Highlights the dot of that index; an index past the dots is remembered and changes no picture.
    void UpdateItem(int selected);
    /// The dots take their pictures from the dot class; other pictures are not offered.
    void UpdateDotImage(const std::string& /*pictureSel*/, const std::string& /*pictureUnSel*/) {}
    int GetCount() const { return static_cast<int>(listItem.size()); }
    UIDot* GetItem(int index) const;

private:
    std::vector<engine::Ref<UIDot>> listItem;
    bool inited_ = false;
};
