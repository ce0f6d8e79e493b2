#pragma once
/// The learn screen's view: one picture card at a time, with its name and its reading, that flips as it changes.
/// Previous and next step through the cards and wrap round, the speaker says the name aloud, the list button opens
/// every card to choose from, and the text button hides the name (so a child can guess it).
///
/// Not the cards (game_learn_data.h) nor the list pop-up (ui_game_item_list.h). Back and the back key pop the
/// screen, as on every game view. On a keyboard the arrow keys step and Space speaks, while nothing is open over the
/// screen. With no cards to show, only the way back and a short notice remain.
///
///     "UIGameLearn": {"textTitle": "@Card/Title", "textPinyin": "@Card/Pinyin", "imageItem": "@Card/Picture", ...}

#include <string>

#include <glm/glm.hpp>

#include "engine/animation/tween.h"
#include "engine/scene/handle.h"
#include "engine/scene/sequence.h"
#include "games/frame/ui_game_base.h"

class UIImage;
class UIText;
struct ItemInfo;

class UIGameLearn : public UIGameBase {
public:
    static constexpr const char* kKeyItemList = "UIGameItemList";
    static constexpr float kFlipSeconds = 0.2f;
    /// The card's share of the view's shorter side, and how far the buttons stand from the view's edges.
    static constexpr float kCardShare = 0.8f;
    static constexpr float kEdgeMargin = 40;

    engine::Ref<UIText> textTitle;
    engine::Ref<UIText> textPinyin;
    engine::Ref<UIImage> imageItem;
    /// The card that holds the picture and the texts.
    engine::Ref<engine::GameObject> objCard;
    /// Previous, speak and next, laid out in a row (portrait) or round the card (landscape).
    engine::Ref<engine::GameObject> btnPre;
    engine::Ref<engine::GameObject> btnPlay;
    engine::Ref<engine::GameObject> btnNext;
    /// The list button beside the title, which needs cards as the ones above do.
    engine::Ref<engine::GameObject> objTools;
    /// Shown instead of the card when there are no cards.
    engine::Ref<engine::GameObject> objEmpty;

    /// The card shown now; null without cards.
    const ItemInfo* infoItem = nullptr;
    int countItem = 0;
    bool isFlip = false;

    static void Describe(engine::ClassBuilder<UIGameLearn>& c);
    void Awake() override;
    void Start() override;
    /// Lays the card out again when the view changes size (a screen pushed over the home is not part of the root's
    /// layout pass), and takes the keys.
    void Update() override;
    void LayOut() override;
    void UpdateLanguage() override;

    /// Shows the card at `GameLearnData::indexItem` and flips it in.
    void UpdateItem();
    void StartAnimate();
    void OnClickBtnPlay();
    void OnClickBtnNext();
    void OnClickBtnPre();
    void OnClickBtnList();
    void OnClickBtnHideText();

private:
    engine::Sequence Flip();
    void ShowTexts();
    void ShowEmpty(bool isEmpty);
    void LayOutButtons(bool isLandscape, engine::Rect view, engine::Rect card);

    engine::Tween flipTween_;
    /// The view's size at the last layout.
    glm::vec2 laidOut_{0, 0};
};
