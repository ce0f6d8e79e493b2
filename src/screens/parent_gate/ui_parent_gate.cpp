/*
 * Asks a multiplication question and takes the two-digit answer from on-screen keys. Awake draws
 * the question and loads the pictures, and Start sets the title and the layout. Each key fills one
 * of two digit boxes; the second triggers the check, which shows a status picture and, after a
 * delay, either reports success and closes or clears the boxes for another try. Closing without a
 * right answer leaves the callback uncalled.
 */
#include "screens/parent_gate/ui_parent_gate.h"

#include <algorithm>

#include "app/core/common.h"
#include "app/core/device.h"
#include "app/language/language.h"
#include "app/resources/texture_cache.h"
#include "engine/canvas/button.h"
#include "engine/canvas/grid_layout.h"
#include "engine/canvas/text.h"
#include "engine/scene/log.h"
#include "screens/parent_gate/parent_gate_view_controller.h"

using engine::Log;

namespace {
/// The factors: 3 to 9 times 4 to 9, so that the product always has two digits (12 to 81).
constexpr int kFirstMin = 3;
// One higher than the first minimum: 3 times 3 would give 9, a single digit, which the two boxes
// cannot ask for.
constexpr int kSecondMin = 4;
// The end of both ranges, itself excluded, so 9 is the largest factor.
constexpr int kFactorEnd = 10;
/// The content frame's share of the view, and the logo's share of its area.
constexpr float kContentShare = 0.8f;
constexpr float kLogoShare = 0.7f;
/// Keys: five columns in two rows, and never larger than this.
constexpr int kKeyColumns = 5;
// Half the board's height for each of the two rows.
constexpr float kKeyRowShare = 0.5f;
constexpr float kKeyMax = 160;
/// The cards' nine-slice borders (left, bottom, right, top), as their pictures are drawn.
constexpr glm::vec4 kCardBorder{70, 80, 70, 64};
/// The question row's share of the number area, which shrinks it on small screens.
constexpr float kMathWidthShare = 0.92f;
constexpr float kMathHeightShare = 0.3f;
/// Side by side, the close button stands over the number area's top right corner: the title keeps this far from
/// both sides of the area, so that it stays centred over the keys and clear of the button.
constexpr float kTitleInsetBesideClose = 200;

/// Shows the picture at `path` on `image`, sliced when a border is given; false when there is no such picture.
bool ShowPicture(engine::Image* image, const char* path, glm::vec4 border = glm::vec4(0)) {
    if (!image) return false;
    auto texture = TextureCache::main().Load(path);
    if (!texture) {
        Log::Warn("UIParentGate: no picture at '", path, "'");
        return false;
    }
    image->SetSprite(engine::Sprite::Whole(texture, border));
    image->type = border != glm::vec4(0) ? engine::ImageType::Sliced : engine::ImageType::Simple;
    return true;
}
}  // namespace

void UIParentGate::Describe(engine::ClassBuilder<UIParentGate>& c) {
    c.Base<UIView>();
    c.Field("objContent", &UIParentGate::objContent);
    c.Field("objLogo", &UIParentGate::objLogo);
    c.Field("objNum", &UIParentGate::objNum);
    c.Field("objMathResult", &UIParentGate::objMathResult);
    c.Field("objNumBoard", &UIParentGate::objNumBoard);
    c.Field("imageLogoBg", &UIParentGate::imageLogoBg);
    c.Field("imageLogo", &UIParentGate::imageLogo);
    c.Field("imageResult0", &UIParentGate::imageResult0);
    c.Field("imageResult1", &UIParentGate::imageResult1);
    c.Field("imageStatus", &UIParentGate::imageStatus);
    c.Field("imageNumBoardBg", &UIParentGate::imageNumBoardBg);
    c.Field("imageNum", &UIParentGate::imageNum);
    c.Field("textTitle", &UIParentGate::textTitle);
    c.Field("textMath", &UIParentGate::textMath);
    c.Field("randomNum0", &UIParentGate::randomNum0);
    c.Field("randomNum1", &UIParentGate::randomNum1);
    c.Field("indexInputNum", &UIParentGate::indexInputNum);
    c.Field("resultValue", &UIParentGate::resultValue);
    c.Handler("OnClickImageNum", &UIParentGate::OnClickKey);
    c.Handler("OnClickBtnBack", &UIParentGate::OnClickBtnBack);
}

void UIParentGate::Awake() {
    UIView::Awake();
    // Has to be read before the first layout, because FitTitle overwrites the offset it comes
    // from.
    if (textTitle) titleInset_ = textTitle->object().offsetMin().x;
    MakeQuestion();
    textResult0 = engine::Ref<engine::Text>(GetImageText(imageResult0.Get()));
    textResult1 = engine::Ref<engine::Text>(GetImageText(imageResult1.Get()));
    LoadImages();
}

void UIParentGate::Start() {
    UIView::Start();
    UpdateLanguage();
    LayOut();
}

void UIParentGate::UpdateLanguage() {
    UIView::UpdateLanguage();
    if (textTitle) textTitle->SetText(Language::main().GetString(kKeyTitle));
}

// Draws both factors and keeps their product for CheckAnswer: 7 and 8 show "7X8=" and store 56. It
// also hides the status picture and starts the entry at the first box.
void UIParentGate::MakeQuestion() {
    indexInputNum = 0;
    totalInputNum = 2;
    engine::Random& random = engine::Run::Current().random;
    randomNum0 = random.Range(kFirstMin, kFactorEnd);
    randomNum1 = random.Range(kSecondMin, kFactorEnd);
    resultValue = randomNum0 * randomNum1;
    if (imageStatus) imageStatus->object().SetActive(false);
    if (textMath) textMath->SetText(std::to_string(randomNum0) + "X" + std::to_string(randomNum1) + "=");
}

void UIParentGate::FitTitle(bool sideBySide) {
    if (!textTitle) return;
    engine::GameObject& title = textTitle->object();
    // Starts from the template's inset, not the current one, so a return to the stacked layout
    // restores it. A template inset of 40 becomes 200 beside the close button, while one of 260
    // stays.
    float inset = sideBySide ? std::max(titleInset_, kTitleInsetBesideClose) : titleInset_;
    title.SetOffsetMin({inset, title.offsetMin().y});
    title.SetOffsetMax({-inset, title.offsetMax().y});
}

void UIParentGate::LoadImages() {
    ShowPicture(imageLogoBg.Get(), IMAGE_LOGO_BG, kCardBorder);
    if (ShowPicture(imageLogo.Get(), IMAGE_LOGO) && imageLogo->sprite && imageLogo->sprite->texture) {
        auto& texture = *imageLogo->sprite->texture;
        // Gives the logo its texture's own size, the same size from which LayOut works out the
        // scale.
        imageLogo->object().SetSizeDelta({texture.width(), texture.height()});
    }
    ShowPicture(imageNumBoardBg.Get(), IMAGE_NUM_BOARD_BG, kCardBorder);
    ShowPicture(imageResult0.Get(), IMAGE_NUM_RESULT_BG);
    ShowPicture(imageResult1.Get(), IMAGE_NUM_RESULT_BG);
    ShowPicture(imageStatus.Get(), IMAGE_STATUS_OK);
    for (auto& key : imageNum) ShowPicture(key.Get(), IMAGE_NUM_BG);
}

// Sizes the content first, then the two areas, then what lies inside them, since the later steps
// read the rectangles set earlier. In landscape the logo takes the left third and the numbers the
// rest: a content width of 900 gives 300 and 600, centred at -300 and 150. Otherwise they are
// stacked in equal halves: a height of 800 puts their centres at 200 and -200.
void UIParentGate::LayOut() {
    UIView::LayOut();
    if (!objContent || !objLogo || !objNum) return;
    engine::Rect rect = object().localRect();
    float w = rect.width * kContentShare, h = rect.height * kContentShare;
    objContent->SetSizeDelta({w, h});
    if (Device::isLandscape()) {
        float wNum = w * 0.6666666f;
        objLogo->SetSizeDelta({w / 3, h});
        objLogo->SetAnchoredPosition({(w / 3) * 0.5f - w * 0.5f, 0});
        objNum->SetSizeDelta({wNum, h});
        objNum->SetAnchoredPosition({w * 0.5f - wNum * 0.5f, 0});
    } else {
        objLogo->SetSizeDelta({w, h / 2});
        objLogo->SetAnchoredPosition({0, h / 4});
        objNum->SetSizeDelta({w, h / 2});
        objNum->SetAnchoredPosition({0, -h / 4});
    }
    FitTitle(Device::isLandscape());
    FitMathRow();
    if (objNumBoard) {
        engine::Rect board = objNumBoard->localRect();
        // The tightest limit wins and keys stay square: a 600 by 300 board allows 120 by width and
        // 150 by height, so 120. A 1000 by 400 board allows 200 both ways and is held to 160.
        float c = std::min({board.width / kKeyColumns, board.height * kKeyRowShare, kKeyMax});
        if (auto* grid = objNumBoard->GetComponent<engine::GridLayoutGroup>()) grid->cellSize = {c, c};
    }
    if (imageLogo && imageLogo->sprite && imageLogo->sprite->texture) {
        auto& texture = *imageLogo->sprite->texture;
        engine::Rect logoArea = objLogo->localRect();
        // The same scale on both axes keeps the logo's proportions.
        float s = Common::GetBestFitScale(texture.width(), texture.height(), logoArea.width * kLogoShare,
                                          logoArea.height * kLogoShare);
        imageLogo->object().SetLocalScale({s, s, 1});
    }
}

// Expects objNum to be set, which LayOut has checked.
void UIParentGate::FitMathRow() {
    if (!objMathResult) return;
    engine::Rect area = objNum->localRect();
    glm::vec2 row = objMathResult->localRect().Size();
    // A row without a size would cause a division by zero below.
    if (row.x <= 0 || row.y <= 0) return;
    // Only shrinks, never enlarges. A 600 by 100 row in a 500 by 240 area allows about 0.77 by
    // width and 0.72 by height, so 0.72 is used.
    float s = std::min({1.0f, area.width * kMathWidthShare / row.x, area.height * kMathHeightShare / row.y});
    objMathResult->SetLocalScale({s, s, 1});
}

// The digit's text sits in a child that must be named "Text"; null when the image, the child or
// its text component is absent.
engine::Text* UIParentGate::GetImageText(engine::Image* image) {
    if (!image) return nullptr;
    engine::GameObject* child = image->object().Find("Text");
    return child ? child->GetComponent<engine::Text>() : nullptr;
}

// The handler gets no argument, so the pressed key is taken from the sender of the event.
void UIParentGate::OnClickKey() {
    engine::GameObject* sender = engine::HandlerBinding::Sender();
    if (auto* button = sender ? sender->GetComponent<engine::Button>() : nullptr) OnClickImageNum(button);
}

void UIParentGate::OnClickImageNum(engine::Button* button) {
    engine::Text* digit = button ? GetImageText(button->object().GetComponent<engine::Image>()) : nullptr;
    // A key without a readable digit does not use up a box.
    if (!digit) return;
    engine::Text* box = indexInputNum == 0 ? textResult0.Get() : textResult1.Get();
    if (box) box->SetText(digit->text);
    // After the first digit the count is 1 and the entry waits; after the second it is 2 and the
    // answer is checked.
    if (++indexInputNum < totalInputNum) return;
    CheckAnswer();
}

void UIParentGate::CheckAnswer() {
    // Puts the next entry back at the first box whatever the outcome.
    indexInputNum = 0;
    int tens = textResult0 ? Common::String2Int(textResult0->text) : 0;
    int units = textResult1 ? Common::String2Int(textResult1->text) : 0;
    // The first box holds the tens: "5" and "6" make 56. A missing box counts as 0.
    bool right = tens * 10 + units == resultValue;
    if (imageStatus) {
        imageStatus->object().SetActive(true);
        ShowPicture(imageStatus.Get(), right ? IMAGE_STATUS_OK : IMAGE_STATUS_FAIL);
    }
    if (right) {
        // The delay leaves the status picture on screen before the gate closes or the boxes are
        // cleared.
        Invoke(&UIParentGate::OnResultOk, kOkSeconds);
    } else {
        Invoke(&UIParentGate::OnResultFail, kFailSeconds);
    }
}

void UIParentGate::OnResultOk() {
    // Called before closing, while the gate passed to the callback still exists.
    if (callbackClose) callbackClose(this, true);
    OnClickBtnBack();
}

// Clears the entry but keeps the factors, so the same question is asked again.
void UIParentGate::OnResultFail() {
    indexInputNum = 0;
    if (imageStatus) imageStatus->object().SetActive(false);
    if (textResult0) textResult0->SetText("");
    if (textResult1) textResult1->SetText("");
}

void UIParentGate::OnClickBtnBack() {
    // The gate's own controller when it is the live gate; an old instance that outlived its showing just goes.
    auto* gate = dynamic_cast<ParentGateViewController*>(controller());
    if (gate && gate->ui.Get() == this) {
        gate->Close();
    } else if (IsAlive()) {
        Destroy(&object());
    }
}

// The back key takes the same path as the close button, so it too leaves without calling
// callbackClose.
bool UIParentGate::OnKeyBack() {
    OnClickBtnBack();
    return true;
}
