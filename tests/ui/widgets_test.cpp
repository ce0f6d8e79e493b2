/*
 * Checks texts, images, buttons, the input bar and sprites against a small language table, image
 * table and set of pictures written over the app's assets. The fixture starts an app with those
 * files and places one template holding a named widget for each case; Widget finds a component by
 * name, while Shown and Picture compare what an image displays with what the cache holds for a
 * path. The app is held by pointer so that a test can replace it with one of another screen size,
 * after which root must be fetched again.
 */
#include <gtest/gtest.h>

#include "app/config/color_config.h"
#include "app/core/common.h"
#include "app/resources/texture_cache.h"
#include "engine/render/world.h"
#include "engine/storage/image_io.h"
#include "ui/popup/pop_up_manager.h"
#include "ui/view/ui_view_controller.h"
#include "ui/widgets/ui_button.h"
#include "ui/widgets/ui_image.h"
#include "ui/widgets/ui_input_bar.h"
#include "ui/widgets/ui_text.h"
#include "ui_app.h"

namespace ladder::testing {
namespace {

// Makes a plain picture with four bytes per pixel, each 200; 32 x 16 takes 2048 bytes. The size is
// widened to size_t before multiplying, so the product is not computed in int. The result is a
// string because UiApp takes file contents as strings, and building it from iterators keeps zero
// bytes.
std::string Png(int width, int height) {
    engine::Bitmap bitmap{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4, 200)};
    std::vector<uint8_t> bytes = engine::EncodePng(bitmap);
    return std::string(bytes.begin(), bytes.end());
}

// The header row names the columns: the key, then one per language. TEST_NONE, used by the Unknown
// widget, has no row, which leads to the "[NoDefine]" text.
constexpr const char* kLanguage =
    "KEY,EN,CN\n"
    "TEST_HELLO,Hello,你好\n"
    "TEST_PLAY,Play,开始\n";

// TestMissing names a picture that Files() does not write, so the key is known but loading fails.
// The "board" of TestPlate becomes the sprite's border and makes the image sliced.
constexpr const char* kImages = R"({
  "TestIcon": {"path": "Test/UI/icon.png"},
  "TestIconH": {"path": "Test/UI/icon_h.png"},
  "TestPlate": {"path": "Test/UI/plate.png", "board": "10,10,10,10"},
  "TestOn": {"path": "Test/UI/on.png"},
  "TestOff": {"path": "Test/UI/off.png"},
  "TestMissing": {"path": "Test/UI/not_there.png"}
})";

// Starting sizes such as 10 x 10 differ from the pictures' sizes, so a widget that resizes to its
// content can be told from one that kept its frame. References such as "@Switch/Bg" give a path
// from the template's root.
constexpr const char* kWidgets = R"({
  "name": "Widgets", "rect": {"anchor": "stretch"}, "UIView": {},
  "children": [
    {"name": "Hello", "rect": {"size": [400, 80]}, "Text": {},
     "UIText": {"keyText": "TEST_HELLO", "keyColor": "Ink"}},
    {"name": "Unknown", "rect": {"size": [400, 80]}, "Text": {}, "UIText": {"keyText": "TEST_NONE"}},
    {"name": "FitCentred", "rect": {"size": [10, 80]}, "Text": {"text": "Play"},
     "UIText": {"isFitFontWidth": true, "offsetW": 40}},
    {"name": "FitStretched", "rect": {"anchor": "top-stretch", "size": [0, 80]}, "Text": {"text": "Play"},
     "UIText": {"isFitFontWidth": true, "offsetW": 40}},
    {"name": "Icon", "rect": {"size": [10, 10]}, "Image": {}, "UIImage": {"keyImage": "TestIcon"}},
    {"name": "Plate", "rect": {"anchor": "stretch", "offset": [5, 5, 5, 5]}, "Image": {},
     "UIImage": {"keyImage": "TestPlate"}},
    {"name": "Fallback", "rect": {"size": [10, 10]}, "Image": {},
     "UIImage": {"keyImage": "TestMissing", "keyImage2": "TestIcon", "keyImageH2": "TestIconH"}},
    {"name": "TextButton", "rect": {"size": [300, 120]}, "Image": {}, "UIImage": {}, "Button": {},
     "UIButton": {"type": "TEXT", "imageBg": "@TextButton", "imageIcon": "@TextButton/Icon",
                  "textTitle": "@TextButton/Title"},
     "children": [
       {"name": "Icon", "rect": {}, "Image": {}, "UIImage": {}},
       {"name": "Title", "rect": {"size": [10, 80]}, "Text": {"text": "Play"},
        "UIText": {"isFitFontWidth": true}}
     ]},
    {"name": "Switch", "rect": {"size": [10, 10]}, "Button": {},
     "UIButton": {"type": "IMAGE_SWITCH", "imageBg": "@Switch/Bg"},
     "children": [{"name": "Bg", "rect": {"size": [10, 10]}, "Image": {},
                   "UIImage": {"keyImage": "TestOn", "keyImage2": "TestOff"}}]},
    {"name": "Sprite", "rect": {"size": [1, 1]}, "UISprite": {"objSp": "@Sprite/Sp", "keyImage": "TestPlate"},
     "children": [{"name": "Sp", "SpriteRenderer": {}}]}
  ]
})";

// This screen and the pop-up below each hold one label with the key TEST_PLAY, which no widget in
// kWidgets uses.
constexpr const char* kKeyed = R"({"name": "Keyed", "rect": {"anchor": "stretch"}, "UIView": {},
  "children": [{"name": "Label", "rect": {"size": [400, 80]}, "Text": {}, "UIText": {"keyText": "TEST_PLAY"}}]})";
constexpr const char* kKeyedPop = R"({"name": "KeyedPop", "rect": {"anchor": "stretch"}, "UIViewPop": {},
  "children": [{"name": "Label", "rect": {"size": [400, 80]}, "Text": {}, "UIText": {"keyText": "TEST_PLAY"}}]})";

class Widgets : public ::testing::Test {
protected:
    // Static, as it needs no fixture state: it feeds the initialiser of ui and is called again
    // when a test starts a second app. Code loads these files without the "Resources/" prefix, and
    // templates also without ".prefab".
    static std::map<std::string, std::string> Files() {
        return {{"Resources/ConfigData/language/language.csv", kLanguage},
                {"Resources/ConfigData/Image/ImageResApp.json", kImages},
                {"Resources/Test/UI/icon.png", Png(32, 16)},
                {"Resources/Test/UI/icon_h.png", Png(24, 24)},
                {"Resources/Test/UI/plate.png", Png(200, 100)},
                {"Resources/Test/UI/on.png", Png(8, 8)},
                {"Resources/Test/UI/off.png", Png(9, 9)},
                {"Resources/Test/Widgets.prefab", kWidgets},
                {"Resources/Test/Keyed.prefab", kKeyed},
                {"Resources/Test/KeyedPop.prefab", kKeyedPop}};
    }
    // Must be declared before root, which is created in this app and points into it.
    std::unique_ptr<UiApp> ui = std::make_unique<UiApp>(Files());
    UIView* root = ui->Instantiate<UIView>("Test/Widgets");

    template <class T>
    T& Widget(const std::string& name) {
        // The name is a path below the template's root and must lead to an object that carries a
        // T, since both lookups are dereferenced unchecked.
        return *root->object().Find(name)->GetComponent<T>();
    }
    // Null when the image has no sprite, so a comparison with a loaded picture then fails cleanly.
    std::shared_ptr<engine::Texture2D> Shown(const std::string& name) {
        auto& sprite = Widget<UIImage>(name).image->sprite;
        return sprite ? sprite->texture : nullptr;
    }
    // Loading a path again gives the same texture object, which is why the tests can compare
    // pointers and not pixels.
    std::shared_ptr<engine::Texture2D> Picture(const std::string& path) { return TextureCache::main().Load(path); }
};

TEST_F(Widgets, TextsFollowTheirKeysAndTheLanguage) {
    UIText& hello = Widget<UIText>("Hello");
    EXPECT_EQ(hello.text(), "Hello");
    EXPECT_EQ(hello.color(), ColorConfig::main().GetColor("Ink"));
    EXPECT_EQ(Widget<UIText>("Unknown").text(), "[NoDefine]TEST_NONE");

    // Without the second argument the texts are refreshed by the explicit call on the next line;
    // the test below passes true and makes no such call.
    Language::main().SetLanguage(SystemLanguage::Chinese);
    root->UpdateLanguage();
    EXPECT_EQ(hello.text(), "你好");
    hello.UpdateTextByKey("TEST_PLAY");
    EXPECT_EQ(hello.text(), "开始");
    EXPECT_EQ(hello.keyText(), "TEST_HELLO") << "showing a key's text does not keep the key";
    EXPECT_EQ(ui->Errors(), 0);
}

TEST_F(Widgets, ALanguageChangeRefreshesTheRootScreenAndEveryOpenPopUp) {
    struct Screen : UIViewController {
        void ViewDidLoad() override {
            UIViewController::ViewDidLoad();
            CreateView(PrefabCache::main().Load("Test/Keyed"));
        }
    } screen;
    AppSceneBase::main()->SetRootViewController(&screen);
    PopUpManager::main()->Show("Test/KeyedPop");
    ui->app->Frame();
    // Filtering by key leaves out the fixture's own labels: FitCentred also shows "Play", but as
    // plain text without a key. Two entries are left, one from the screen and one from the pop-up.
    auto texts = [&] {
        std::vector<std::string> shown;
        for (UIText* text : ui->All<UIText>()) {
            if (text->keyText() == "TEST_PLAY") shown.push_back(text->text());
        }
        return shown;
    };
    EXPECT_EQ(texts(), (std::vector<std::string>{"Play", "Play"}));
    Language::main().SetLanguage(SystemLanguage::Chinese, true);
    EXPECT_EQ(texts(), (std::vector<std::string>{"开始", "开始"}));
    EXPECT_EQ(ui->Errors(), 0);
}

TEST_F(Widgets, OnlyACentredWidgetTakesTheSizeOfItsContent) {
    UIText& centred = Widget<UIText>("FitCentred");
    // The fitted width is the measured width of the text plus the template's offsetW of 40.
    EXPECT_FLOAT_EQ(centred.object().localRect().width,
                    40 + Common::GetStringLength("Play", "Arial", centred.fontSize()));
    engine::Rect stretched = Widget<UIText>("FitStretched").object().localRect();
    // With a size of 0 across stretched anchors the label is as wide as its parent, so
    // isFitFontWidth has had no effect here.
    EXPECT_FLOAT_EQ(stretched.width, root->frame().width);

    // The 10 x 10 frame of the template has taken the picture's size in pixels.
    EXPECT_EQ(Widget<UIImage>("Icon").object().localRect().Size(), glm::vec2(32, 16));
    EXPECT_EQ(Shown("Icon"), Picture("Test/UI/icon.png"));
    EXPECT_EQ(Widget<UIImage>("Icon").image->type, engine::ImageType::Simple);

    UIImage& plate = Widget<UIImage>("Plate");
    EXPECT_EQ(plate.object().offsetMin(), glm::vec2(5, 5)) << "a stretched image keeps its frame";
    EXPECT_EQ(plate.image->type, engine::ImageType::Sliced);
    EXPECT_EQ(plate.image->sprite->border, glm::vec4(10));
}

TEST_F(Widgets, AnImageWhoseFileIsMissingFallsBackByOrientation) {
    // In the default portrait app the missing keyImage is replaced by keyImage2, which is
    // TestIcon.
    EXPECT_EQ(Shown("Fallback"), Picture("Test/UI/icon.png"));
    auto before = Shown("Icon");
    Widget<UIImage>("Icon").UpdateImageByKey("TestMissing");
    EXPECT_EQ(Shown("Icon"), before) << "a picture that cannot be loaded leaves the widget as it was";

    // root is cleared first because it points into the app about to go. The reset is needed as
    // well: the assignment alone would build the second app while the first was still alive.
    root = nullptr;
    ui.reset();
    ui = std::make_unique<UiApp>(Files(), AppRunOptions{.width = 1920, .height = 1080});
    root = ui->Instantiate<UIView>("Test/Widgets");
    EXPECT_EQ(Shown("Fallback"), Picture("Test/UI/icon_h.png")) << "landscape falls back to keyImageH2";
}

TEST_F(Widgets, ButtonsShowTheirPartsByTypeAndSwitchesTheirTwoPictures) {
    UIButton& text = Widget<UIButton>("TextButton");
    // Type TEXT leaves just the title visible, though the template also assigns a background and
    // an icon.
    EXPECT_FALSE(text.imageBg->object().activeSelf());
    EXPECT_FALSE(text.imageIcon->object().activeSelf());
    EXPECT_TRUE(text.textTitle->object().activeSelf());
    EXPECT_FLOAT_EQ(text.object().localRect().width, text.textTitle->width) << "a centred text button fits its title";
    // Has to be read before the next Frame, which runs the layout and clears the request.
    EXPECT_TRUE(UIRoot::isNeedLayout()) << "and asks for a whole-tree layout";
    ui->app->Frame();
    EXPECT_FALSE(UIRoot::isNeedLayout()) << "which the root runs on its next frame";

    UIButton& toggle = Widget<UIButton>("Switch");
    // False shows keyImage2, the "off" picture, and true shows keyImage.
    toggle.UpdateSwitch(false);
    EXPECT_EQ(Widget<UIImage>("Switch/Bg").image->sprite->texture, Picture("Test/UI/off.png"));
    toggle.UpdateSwitch(true);
    EXPECT_EQ(Widget<UIImage>("Switch/Bg").image->sprite->texture, Picture("Test/UI/on.png"));
}

TEST_F(Widgets, AnInputBarTellsItsDelegateWhileTheDelegateLives) {
    // Both a component and a delegate, so its life ends with its object; the last part of the test
    // depends on that.
    struct Listener : engine::Component, IUIInputBarDelegate {
        void OnUIInputBarValueChanged(UIInputBar* bar) override { changes.push_back(bar->text()); }
        void OnUIInputBarEnd(UIInputBar*) override { ++ends; }
        std::vector<std::string> changes;
        int ends = 0;
    };
    // This template is not in Files(); it comes from the app's own assets under the scratch
    // folder.
    auto* bar = ui->Instantiate<UIInputBar>("Common/Prefab/UIKit/UIInputBar/UIInputBar");
    engine::GameObject& holder = ui->run().scene.Create("Listener");
    auto* listener = holder.AddComponent<Listener>();
    bar->SetDelegate(listener);
    bar->inputField->ActivateInputField();
    // Both letters are typed before a single frame, so they arrive as one change, "ab". The field
    // must be active by then to receive them.
    ui->app->host().TypeText("ab");
    ui->app->Frame();
    bar->inputField->DeactivateInputField();
    EXPECT_EQ(listener->changes, (std::vector<std::string>{"ab"}));
    EXPECT_EQ(listener->ends, 1);

    // SetDelegate is not called again, so the bar has to notice by itself that its listener is
    // gone.
    ui->run().scene.Destroy(&holder);
    ui->app->Frame();
    bar->SetText("gone");
    EXPECT_EQ(bar->text(), "gone") << "a delegate that has gone is not told, and nothing breaks";
}

TEST_F(Widgets, ASpriteIsSizedInWorldUnitsAndFillsItsRectangle) {
    UISprite& sprite = Widget<UISprite>("Sprite");
    // The 200 x 100 picture becomes 2 x 1, which is 100 pixels to a world unit.
    EXPECT_EQ(sprite.object().localRect().Size(), glm::vec2(2, 1));
    EXPECT_EQ(sprite.GetContentSize(), glm::vec2(2, 1));
    sprite.object().SetSizeDelta({4, 1});
    sprite.LayOut();
    // Each axis is scaled separately: a 4 x 1 rectangle over 2 x 1 content gives 4 / 2 = 2 and 1 /
    // 1 = 1.
    EXPECT_EQ(glm::vec2(sprite.objSp->localScale()), glm::vec2(2, 1));
}

}  // namespace
}  // namespace ladder::testing
