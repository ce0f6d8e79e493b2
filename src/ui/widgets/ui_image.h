#pragma once
/// The picture widgets: a canvas image (`UIImage`), a canvas raw image (`UIRawImage`) and a world sprite
/// (`UISprite`), each showing the picture of its image key and sized to it: in canvas units (pixels) on the canvas,
/// in world units (100 pixels a unit) in the world. Only a centred widget shows the new size.
///
/// Not the texture cache, which loads and keeps the pictures, nor the image table, which maps keys to paths.
///
///     {"name": "Icon", "Image": {}, "UIImage": {"image": "@", "keyImage": "IconSetting"}}
///     icon->UpdateImageByKey("IconMusicOff");
///
/// `UIImage` picks its key once, when it is made: `keyImageH` in landscape when set, else `keyImage`; when that
/// key's file is missing, `keyImageH2` in landscape or `keyImage2` in portrait. A picture that cannot be loaded
/// leaves the widget as it was.

#include <memory>
#include <string>

#include "engine/canvas/canvas.h"
#include "ui/view/ui_view.h"

struct UIKitRes {
    static constexpr const char* Prefab_UISprite = "Common/Prefab/UIKit/UISprite/UISprite";
};

class UIImage : public UIView {
public:
    engine::Ref<engine::Image> image;
    bool isCache = true;

    static void Describe(engine::ClassBuilder<UIImage>& c);
    void Awake() override;
    void Start() override;

    void UpdateImageByKey(const std::string& key);
    /// Shows the picture at `path`, sliced by the border that the image table gives `key` (blank: `keyImage`).
    /// False when there is no picture to show there; the widget then keeps what it showed.
    bool UpdateImage(const std::string& path, const std::string& key = "");
    /// Shows a picture made at run time (a download) at its pixel size.
    void UpdateImageTexture(const std::shared_ptr<engine::Texture2D>& tex);
};

class UIRawImage : public UIView {
public:
    engine::Ref<engine::RawImage> image;

    static void Describe(engine::ClassBuilder<UIRawImage>& c);
    void Awake() override;

    void UpdateImageByKey(const std::string& key);
    void UpdateImage(const std::string& path);
};

class UISprite : public UIView {
public:
    /// The object with the sprite renderer; the widget's own object when the template names none.
    engine::Ref<engine::GameObject> objSp;
    bool isCache = true;

    static void Describe(engine::ClassBuilder<UISprite>& c);
    void Awake() override;
    void Start() override;
    /// Scales the sprite so that it fills the widget's rectangle.
    void LayOut() override;

    void UpdateImageByKey(const std::string& key);
    void UpdateImage(const std::string& path, const std::string& key = "");
};
