/*
 * Shows a consent notice read from a resource file and acts on the answer. Awake puts the text in
 * place, Start lays out the card, and each layout then measures the wrapped text so that it can
 * scroll to its end. The base class does the work, while the derived classes supply the file name
 * and the preference key through virtual methods. Yes leads to Common::OnPrivacyFinish, No ends
 * the run.
 */
#include "screens/privacy/ui_privacy.h"

#include "app/config/config.h"
#include "app/config/key_tables.h"
#include "app/core/common.h"
#include "app/resources/file_util.h"
#include "engine/scene/log.h"
#include "ui/popup/pop_up_manager.h"
#include "ui/widgets/ui_button.h"
#include "ui/widgets/ui_image.h"
#include "ui/widgets/ui_text.h"
#include "ui/widgets/ui_text_view.h"

using engine::Log;

void UIPrivacyBase::Describe(engine::ClassBuilder<UIPrivacyBase>& c) {
    c.Base<UIViewPop>();
    c.Field("objContent", &UIPrivacyBase::objContent);
    c.Field("imageBoard", &UIPrivacyBase::imageBoard);
    c.Field("textView", &UIPrivacyBase::textView);
    c.Field("textTitle", &UIPrivacyBase::textTitle);
    c.Field("btnYes", &UIPrivacyBase::btnYes);
    c.Field("btnNo", &UIPrivacyBase::btnNo);
    c.Handler("OnClickBtnYes", &UIPrivacyBase::OnClickBtnYes);
    c.Handler("OnClickBtnNo", &UIPrivacyBase::OnClickBtnNo);
}

void UIPrivacyBase::Awake() {
    UIViewPop::Awake();
    Log::Debug("ParsePrivacy Awake 1");
    // FileName is pure virtual in the base; reading the text here rather than in a constructor
    // lets the call reach the derived class. It also puts the text in place before Start measures
    // it.
    std::string text = ParsePrivacy();
    if (textView) textView->SetText(text);
    Log::Debug("ParsePrivacy Awake 2 =");
}

void UIPrivacyBase::Start() {
    UIViewPop::Start();
    LayOut();
}

void UIPrivacyBase::LayOut() {
    UIViewPop::LayOut();
    if (objContent) {
        engine::Rect view = object().localRect();
        // With a share of 0.8, a pop-up of 1000 by 600 gives the card a size delta of 800 by 480.
        objContent->SetSizeDelta({view.width * kContentShare, view.height * kContentShare});
    }
    // The base layout runs again because the card's size has just changed, and FitTextHeight must
    // measure after that.
    UIViewPop::LayOut();
    FitTextHeight();
}

void UIPrivacyBase::FitTextHeight() {
    // The text view guesses its height from one long line; a notice of several paragraphs needs its wrapped
    // height, or its end could never be scrolled to.
    if (!textView || !textView->textContent) return;
    engine::Text& text = *textView->textContent;
    // One font size is added as spare room: a preferred height of 900 with a font size of 30 gives
    // 930.
    float wrapped = text.preferredHeight() + text.fontSize;
    // Only ever raises the height, so a short notice keeps the one it has.
    if (wrapped > text.object().localRect().height) textView->SetContentHeight(wrapped);
}

std::string UIPrivacyBase::ParsePrivacy() const {
    Log::Debug("ParsePrivacy start =");
    std::string path = kDir + FileName();
    // A missing file and an empty one both end as an empty string and the same warning; the pop-up
    // still opens.
    std::string text = FileUtil::ReadStringFromResources(path).value_or("");
    if (text.empty()) Log::Warn("privacy text ", path, ": missing or empty");
    Log::Debug("ParsePrivacy text =", text);
    return text;
}

void UIPrivacyBase::OnClickBtnYes() {
    // Stored before the close, so that quitting right after still counts as accepted.
    Common::SetBool(KeyAccepted(), true);
    Close();
    Common::OnPrivacyFinish();
}

void UIPrivacyBase::OnClickBtnNo() {
    Close();
    run().Quit();
}

bool UIPrivacyBase::OnKeyBack() {
    // Closing without an answer would leave privacy unfinished for the whole run, and the notice would not come
    // back before the next start.
    return true;
}

std::string UIPrivacy::FileName() const {
    return Config::main().PrivacyPolicy();
}

void UIPrivacyDataGuide::Describe(engine::ClassBuilder<UIPrivacyDataGuide>& c) {
    c.Base<UIPrivacyBase>();
    c.Handler("OnClickBtnPrivacy", &UIPrivacyDataGuide::OnClickBtnPrivacy);
}

std::string UIPrivacyDataGuide::FileName() const {
    return Config::main().PrivacyDataGuide();
}

// Leaves the guide without storing its key or finishing privacy; finishing is then up to the
// answer given in the policy pop-up.
void UIPrivacyDataGuide::OnClickBtnPrivacy() {
    Close();
    ShowPrivacy();
}

void UIPrivacyDataGuide::ShowPrivacy() {
    PopUpManager* manager = PopUpManager::main();
    if (!manager) return;
    manager->Show<UIPrivacy>(
        ConfigPrefab::main().GetPrefab("UIPrivacy"),
        engine::Delegate<void(UIPrivacy*)>::Unbound([](UIPrivacy*) { Log::Debug("UIViewAlert Open "); }),
        OnPopUpCloseDelegate::Unbound([](UIViewPop*) {}));
}
