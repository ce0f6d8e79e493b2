#pragma once
/// The privacy consent pop-ups. `UIPrivacy` shows the privacy policy and asks to accept it: Yes stores the
/// acceptance (so it is asked once per install) and finishes privacy, No quits the app and stores nothing.
/// `UIPrivacyDataGuide` is the same with the data-use notice and a button that leads to the policy.
///
/// Not who opens them: the home screen opens "UIPrivacy" the first time in a run; nothing opens the data guide.
///
///     PopUpManager::main()->ShowByKey<UIPrivacy>("UIPrivacy");

#include <string>

#include "engine/scene/handle.h"
#include "ui/popup/ui_view_pop.h"

class UIButton;
class UIImage;
class UIText;
class UITextView;

/// What both pop-ups share: the card, its text, and Yes and No.
class UIPrivacyBase : public UIViewPop {
public:
    static constexpr const char* kDir = "ConfigDataCommon/Privacy/";
    /// The card's share of the pop-up's width and height.
    static constexpr float kContentShare = 0.8f;

    engine::Ref<engine::GameObject> objContent;
    engine::Ref<UIImage> imageBoard;
    engine::Ref<UITextView> textView;
    engine::Ref<UIText> textTitle;
    engine::Ref<UIButton> btnYes;
    engine::Ref<UIButton> btnNo;

    static void Describe(engine::ClassBuilder<UIPrivacyBase>& c);
    void Awake() override;
    void Start() override;
    void LayOut() override;

    /// The notice's text, read from the resources; empty when the file is missing.
    std::string ParsePrivacy() const;
    void OnClickBtnYes();
    void OnClickBtnNo();
    /// Takes the back key and does nothing: the notice stays until it is answered, Yes or No.
    bool OnKeyBack() override;

protected:
    void FitTextHeight();
    /// The text file's name, with its extension.
    virtual std::string FileName() const = 0;
    /// The preference that Yes stores.
    virtual const char* KeyAccepted() const = 0;
};

class UIPrivacy : public UIPrivacyBase {
public:
    static constexpr const char* KEY_DISABLE_UIPRIVACY = "KEY_DISABLE_UIPRIVACY";

    static void Describe(engine::ClassBuilder<UIPrivacy>& c) { c.Base<UIPrivacyBase>(); }

protected:
    std::string FileName() const override;
    const char* KeyAccepted() const override { return KEY_DISABLE_UIPRIVACY; }
};

class UIPrivacyDataGuide : public UIPrivacyBase {
public:
    static constexpr const char* KEY_DISABLE_UIPrivacyDataGuide = "KEY_DISABLE_UIPrivacyDataGuide";

    static void Describe(engine::ClassBuilder<UIPrivacyDataGuide>& c);
    void OnClickBtnPrivacy();
    void ShowPrivacy();

protected:
    std::string FileName() const override;
    const char* KeyAccepted() const override { return KEY_DISABLE_UIPrivacyDataGuide; }
};
