#pragma once
/// The parental gate's view: asks for the product of two single-digit numbers, typed as two digits on a keypad of
/// ten buttons. A right answer shows a tick and, half a second later, tells the opener and closes; a wrong one shows
/// a cross and, a second later, clears the answer for another try at the same question.
///
/// Not who decides that a gate is needed (the caller, as a rule when the app is for kids) nor how it is opened
/// (parent_gate_view_controller.h).
///
///     ParentGateViewController::ShowParentGate(OnUIParentGateDidCloseDelegate(this, &UIMyList::OnGatePassed));

#include <string>
#include <vector>

#include "engine/scene/delegate.h"
#include "engine/scene/handle.h"
#include "ui/view/back_key.h"
#include "ui/view/ui_view.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class UIParentGate;

/// The gate's word to its opener; `isLongPress` is true when the gate was passed, and it is only ever called then.
using OnUIParentGateDidCloseDelegate = engine::Delegate<void(UIParentGate* ui, bool isLongPress)>;

class UIParentGate : public UIView, public IBackKeyHandler {
public:
    static constexpr const char* IMAGE_DIR = "Common/UI/ParentGate";
    static constexpr const char* IMAGE_LOGO_BG = "Common/UI/ParentGate/LogoBg";
    static constexpr const char* IMAGE_LOGO = "Common/UI/ParentGate/Logo";
    static constexpr const char* IMAGE_NUM_BOARD_BG = "Common/UI/ParentGate/NumBoardBg";
    static constexpr const char* IMAGE_NUM_BG = "Common/UI/ParentGate/NumBg";
    static constexpr const char* IMAGE_NUM_RESULT_BG = "Common/UI/ParentGate/ResultBg";
    static constexpr const char* IMAGE_STATUS_OK = "Common/UI/ParentGate/StatusOk";
    static constexpr const char* IMAGE_STATUS_FAIL = "Common/UI/ParentGate/StatusFail";
    static constexpr const char* kKeyTitle = "STR_PARENTGATE";
    /// How long the tick or the cross shows before the gate answers.
    static constexpr float kOkSeconds = 0.5f;
    static constexpr float kFailSeconds = 1.0f;

    engine::Ref<engine::GameObject> objContent;
    engine::Ref<engine::GameObject> objLogo;
    engine::Ref<engine::GameObject> objNum;
    engine::Ref<engine::GameObject> objMathResult;
    engine::Ref<engine::GameObject> objNumBoard;
    engine::Ref<engine::Image> imageLogoBg;
    engine::Ref<engine::Image> imageLogo;
    engine::Ref<engine::Image> imageResult0;
    engine::Ref<engine::Image> imageResult1;
    engine::Ref<engine::Image> imageStatus;
    engine::Ref<engine::Image> imageNumBoardBg;
    /// The ten keys' backgrounds; each key's digit is the text of its child "Text".
    std::vector<engine::Ref<engine::Image>> imageNum;
    engine::Ref<engine::Text> textTitle;
    engine::Ref<engine::Text> textMath;

    int indexSelectWord = 0;
    int randomNum0 = 0;
    int randomNum1 = 0;
    /// Digits typed so far in this answer: 0 or 1.
    int indexInputNum = 0;
    int totalInputNum = 2;
    /// The answer boxes' texts: tens, then units.
    engine::Ref<engine::Text> textResult0;
    engine::Ref<engine::Text> textResult1;
    int resultValue = 0;
    /// The opener's callback; run only when the gate is passed.
    OnUIParentGateDidCloseDelegate callbackClose;

    static void Describe(engine::ClassBuilder<UIParentGate>& c);
    void Awake() override;
    void Start() override;
    void LayOut() override;
    void UpdateLanguage() override;

    /// A digit button: its digit is the text of its image's child "Text".
    void OnClickImageNum(engine::Button* button);
    /// Closes the gate without a callback.
    void OnClickBtnBack();
    void OnResultOk();
    void OnResultFail();
    bool OnKeyBack() override;

    /// The text on the image's child named "Text"; null when there is none.
    static engine::Text* GetImageText(engine::Image* image);

private:
    /// The keys' shared handler: finds the key that fired it.
    void OnClickKey();
    void MakeQuestion();
    void LoadImages();
    /// Keeps the title clear of the close button.
    void FitTitle(bool sideBySide);
    void FitMathRow();
    void CheckAnswer();

    /// The title's distance from the number area's sides, as the template has it.
    float titleInset_ = 0;
};
