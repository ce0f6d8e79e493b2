/*
 * Shows one picture card at a time and steps through the cards of GameLearnData, whose indexItem
 * says which card is current. Awake, the step buttons, the keys and the closing list all lead to
 * UpdateItem, which reads that index, sets the texts and the picture, lays the view out and starts
 * the flip. Without a card it switches to the empty notice instead. LayOut fits a card of fixed
 * design size to the view and places the buttons round it; Update runs it again when the view's
 * size differs from the one last laid out.
 */
#include "games/learn/ui_game_learn.h"

#include <algorithm>

#include "app/core/device.h"
#include "app/language/language.h"
#include "engine/input/input.h"
#include "engine/scene/log.h"
#include "games/learn/game_learn_data.h"
#include "games/learn/ui_game_item_list.h"
#include "platform/speech/tts.h"
#include "ui/popup/pop_up_manager.h"
#include "ui/widgets/ui_image.h"
#include "ui/widgets/ui_text.h"

namespace {
// The card as drawn in each orientation, in canvas units; it is scaled as a whole to fit the view.
constexpr glm::vec2 kCardPortrait{900, 1120};
constexpr glm::vec2 kCardLandscape{1040, 860};
// Room kept above the card for the top buttons, and below it (portrait) for the row of buttons.
constexpr float kTopRoom = 230;
constexpr float kRowRoom = 330;
// Landscape: room on each side of the card for the buttons, and where they stand from its middle.
constexpr float kSideRoom = 300;
constexpr float kArrowLift = 140;
constexpr float kSpeakerDrop = 200;
// Where the picture and the texts sit on the card, from its centre, per orientation.
struct CardPlaces {
    float pictureY, pictureSide, titleY, titleHeight, pinyinY;
};
// On a card 1120 high, 560 each way from the centre, the picture spans 460 down to -200 and the
// title -225 down to -395, with the reading centred at -440.
constexpr CardPlaces kPlacesPortrait{130, 660, -310, 170, -440};
// pinyinY is 0 because ShowTexts joins the reading to the title in landscape and hides textPinyin.
constexpr CardPlaces kPlacesLandscape{100, 540, -285, 150, 0};

// A part that is not set is skipped, so LayOut and LayOutButtons need no null checks of their own.
void Place(engine::GameObject* obj, glm::vec2 pos) {
    if (obj) obj->SetAnchoredPosition(pos);
}

engine::GameObject* ObjectOf(const engine::Ref<UIText>& text) {
    return text ? &text->object() : nullptr;
}
}  // namespace

// The strings are the names by which the template sets fields and handlers, so the two have to
// change together.
void UIGameLearn::Describe(engine::ClassBuilder<UIGameLearn>& c) {
    c.Base<UIGameBase>();
    c.Field("textTitle", &UIGameLearn::textTitle);
    c.Field("textPinyin", &UIGameLearn::textPinyin);
    c.Field("imageItem", &UIGameLearn::imageItem);
    c.Field("objCard", &UIGameLearn::objCard);
    c.Field("btnPre", &UIGameLearn::btnPre);
    c.Field("btnPlay", &UIGameLearn::btnPlay);
    c.Field("btnNext", &UIGameLearn::btnNext);
    c.Field("objTools", &UIGameLearn::objTools);
    c.Field("objEmpty", &UIGameLearn::objEmpty);
    c.Handler("OnClickBtnPlay", &UIGameLearn::OnClickBtnPlay);
    c.Handler("OnClickBtnNext", &UIGameLearn::OnClickBtnNext);
    c.Handler("OnClickBtnPre", &UIGameLearn::OnClickBtnPre);
    c.Handler("OnClickBtnList", &UIGameLearn::OnClickBtnList);
    c.Handler("OnClickBtnHideText", &UIGameLearn::OnClickBtnHideText);
}

void UIGameLearn::Awake() {
    UIGameBase::Awake();
    // The index goes back to the first card before UpdateItem reads it.
    GameLearnData::main().indexItem = 0;
    isFlip = false;
    UpdateItem();
}

void UIGameLearn::Start() {
    UIGameBase::Start();
    LayOut();
}

void UIGameLearn::Update() {
    engine::Rect view = object().localRect();
    if (glm::vec2(view.width, view.height) != laidOut_) LayOut();
    engine::Input& input = run().system<engine::Input>();
    bool isLeft = input.GetKeyDown("left"), isRight = input.GetKeyDown("right"), isSpace = input.GetKeyDown("space");
    // Only a pressed key asks whether the keys are ours, as asking walks the screens.
    if (!(isLeft || isRight || isSpace) || !HasTheKeys() || !infoItem) return;
    // The arrows come before Space, so an arrow and Space pressed in the same frame speak the card
    // just reached.
    if (isLeft) OnClickBtnPre();
    if (isRight) OnClickBtnNext();
    if (isSpace) OnClickBtnPlay();
}

void UIGameLearn::UpdateItem() {
    GameLearnData& data = GameLearnData::main();
    countItem = data.GetTotal();
    infoItem = data.GetItemInfo(data.indexItem);
    // Runs before the null check, so that the notice appears without a card and the card's parts
    // come back once there is one.
    ShowEmpty(infoItem == nullptr);
    if (!infoItem) return;
    // LayOut sets the texts too, but it returns early while the view has no size, so they are set
    // here first.
    ShowTexts();
    if (imageItem) imageItem->UpdateImage(infoItem->pic, infoItem->id);
    // The picture takes its file's size when it changes; the card's layout gives it its place again.
    LayOut();
    StartAnimate();
}

// Landscape puts the reading behind the name, as in cat(mao); portrait gives it a text of its own
// and makes that visible again after landscape. The reading comes from the item's artist field.
void UIGameLearn::ShowTexts() {
    if (!infoItem) return;
    std::string name = Language::main().GetString(infoItem->id);
    if (Device::isLandscape()) {
        // A card with no reading shows its name alone, not an empty pair of brackets.
        bool hasReading = !infoItem->artist.empty();
        if (textTitle) textTitle->SetText(hasReading ? name + "(" + infoItem->artist + ")" : name);
        if (textPinyin) {
            textPinyin->SetText("");
            textPinyin->SetVisible(false);
        }
        return;
    }
    if (textTitle) textTitle->SetText(name);
    if (textPinyin) {
        textPinyin->SetText(infoItem->artist);
        textPinyin->SetVisible(true);
    }
}

void UIGameLearn::ShowEmpty(bool isEmpty) {
    for (engine::GameObject* obj : {objCard.Get(), btnPre.Get(), btnPlay.Get(), btnNext.Get(), objTools.Get()}) {
        if (obj) obj->SetActive(!isEmpty);
    }
    if (objEmpty) objEmpty->SetActive(isEmpty);
}

void UIGameLearn::StartAnimate() {
    // While the picture turns away, a further card change starts no second flip: UpdateItem has
    // already put the new picture in, and the running turn carries it.
    if (isFlip || !imageItem) return;
    StartSequence(Flip());
}

engine::Sequence UIGameLearn::Flip() {
    engine::GameObject& picture = imageItem->object();
    // A tween still turning the picture back would work against the new one, so it is ended and
    // the angle starts again from 0.
    flipTween_.Kill();
    picture.SetLocalEulerAngles({0, 0, 0});
    isFlip = true;
    flipTween_ = engine::Tweens::LocalRotate(*this, picture, {0, 90, 0}, kFlipSeconds);
    co_await engine::Seconds(kFlipSeconds);
    // A new card may flip in while this one turns back.
    isFlip = false;
    flipTween_ = engine::Tweens::LocalRotate(*this, picture, {0, 0, 0}, kFlipSeconds);
}

void UIGameLearn::UpdateLanguage() {
    UIGameBase::UpdateLanguage();
    ShowTexts();
}

void UIGameLearn::LayOut() {
    UIGameBase::LayOut();
    engine::Rect view = object().localRect();
    if (view.width <= 0 || view.height <= 0 || !objCard) return;
    // Stored only past the guard above, so a view without a size is laid out by Update once it
    // gets one.
    laidOut_ = {view.width, view.height};
    bool isLandscape = view.width > view.height;
    glm::vec2 design = isLandscape ? kCardLandscape : kCardPortrait;
    glm::vec2 room = isLandscape ? glm::vec2(view.width - 2 * kSideRoom, view.height - kTopRoom - kEdgeMargin)
                                 : glm::vec2(view.width - 2 * kEdgeMargin, view.height - kTopRoom - kRowRoom);
    // The smaller ratio keeps the whole card in its room: a 1080 by 1920 view gives min(1000 /
    // 900, 1360 / 1120), about 1.11. The floor keeps the scale positive when the margins exceed
    // the view.
    float scale = std::max(0.1f, std::min(room.x / design.x, room.y / design.y));
    // Half the difference between the rooms above and below shifts the centre: 50 up in portrait,
    // 95 down in landscape.
    float centreY = isLandscape ? -(kTopRoom - kEdgeMargin) / 2 : (kRowRoom - kTopRoom) / 2;
    objCard->SetSizeDelta(design);
    objCard->SetLocalScale({scale, scale, 1});
    Place(objCard.Get(), {0, centreY});
    const CardPlaces& places = isLandscape ? kPlacesLandscape : kPlacesPortrait;
    if (imageItem) {
        imageItem->object().SetSizeDelta({places.pictureSide, places.pictureSide});
        Place(&imageItem->object(), {0, places.pictureY});
    }
    if (textTitle) {
        // Sizes inside the card stay in design units, as the card's own scale applies to them.
        textTitle->object().SetSizeDelta({design.x - 2 * kEdgeMargin, places.titleHeight});
        Place(ObjectOf(textTitle), {0, places.titleY});
    }
    Place(ObjectOf(textPinyin), {0, places.pinyinY});
    ShowTexts();
    engine::Rect card{-design.x * scale / 2, centreY - design.y * scale / 2, design.x * scale, design.y * scale};
    LayOutButtons(isLandscape, view, card);
}

// Positions count from the view's centre. In landscape, columnX is the middle of the left column:
// a card edge at -533 in a view 2048 wide gives about -779, and the negated value serves the right
// column.
void UIGameLearn::LayOutButtons(bool isLandscape, engine::Rect view, engine::Rect card) {
    if (isLandscape) {
        // The arrows stand in the columns beside the card; the speaker below the right one, where a thumb finds it.
        float columnX = (card.x - view.width / 2) / 2;
        float middleY = card.y + card.height / 2;
        Place(btnPre.Get(), {columnX, middleY + kArrowLift});
        Place(btnNext.Get(), {-columnX, middleY + kArrowLift});
        Place(btnPlay.Get(), {-columnX, middleY - kSpeakerDrop});
        return;
    }
    // The max keeps the row's centre 165 above the view's bottom edge when the scale floor lets
    // the card reach lower.
    float rowY = std::max(card.y - kRowRoom / 2, -view.height / 2 + kRowRoom / 2);
    // The outer buttons stand at the card's edges unless that is too near the view's: 1080 wide
    // with a card 1000 wide gives min(350, 500) = 350.
    float spread = std::min(view.width / 2 - kSideRoom / 2 - kEdgeMargin, card.width / 2);
    Place(btnPre.Get(), {-spread, rowY});
    Place(btnPlay.Get(), {0, rowY});
    Place(btnNext.Get(), {spread, rowY});
}

void UIGameLearn::OnClickBtnPlay() {
    if (!infoItem) return;
    TTS::main().Speak(Language::main().GetString(infoItem->id));
}

void UIGameLearn::OnClickBtnNext() {
    GameLearnData& data = GameLearnData::main();
    int total = data.GetTotal();
    if (total == 0) return;
    // With 5 cards, index 4 goes to 0. A single card steps to itself and flips again.
    data.indexItem = data.indexItem + 1 >= total ? 0 : data.indexItem + 1;
    UpdateItem();
}

void UIGameLearn::OnClickBtnPre() {
    GameLearnData& data = GameLearnData::main();
    int total = data.GetTotal();
    if (total == 0) return;
    // With 5 cards, index 0 goes to 4.
    data.indexItem = data.indexItem - 1 < 0 ? total - 1 : data.indexItem - 1;
    UpdateItem();
}

void UIGameLearn::OnClickBtnList() {
    PopUpManager* popups = PopUpManager::main();
    if (!popups || !infoItem) return;
    // The close callback does not ask whether the card changed, so closing the list on the same
    // card flips that card again.
    popups->ShowByKey<UIGameItemList>(kKeyItemList,
                                      engine::Delegate<void(UIGameItemList*)>(
                                          this, [](UIGameItemList*) { engine::Log::Debug("UIGameItemList Open "); }),
                                      OnPopUpCloseDelegate(this, [this](UIViewPop*) { UpdateItem(); }));
}

// In landscape the title also holds the reading, so both disappear together.
void UIGameLearn::OnClickBtnHideText() {
    if (textTitle) textTitle->SetVisible(!textTitle->visible());
}
