#pragma once
/// A picture with a title, arranged by type: the title over the picture, the picture above a title strip, the picture
/// alone or the title alone. Not a list cell; cells of the grid lists may carry one.
///
///     {"UIImageText": {"type": "IMAGE_UP_TEXT_DOWN", "imageBg": "@Pic", "textTitle": "@Title"}}
///     item->UpdateTitle("Morning");

#include <span>
#include <string>

#include "engine/scene/registry.h"
#include "ui/view/ui_view.h"

class UIImage;
class UIText;

class UIImageText : public UIView {
public:
    enum class Type { NONE = 0, IMAGE_TEXT = 1, IMAGE_UP_TEXT_DOWN = 2, IMAGE_ONLY = 3, TEXT_ONLY = 4 };
    friend std::span<const engine::EnumEntry<Type>> EnumNames(Type) {
        static constexpr engine::EnumEntry<Type> names[] = {{"NONE", Type::NONE},
                                                            {"IMAGE_TEXT", Type::IMAGE_TEXT},
                                                            {"IMAGE_UP_TEXT_DOWN", Type::IMAGE_UP_TEXT_DOWN},
                                                            {"IMAGE_ONLY", Type::IMAGE_ONLY},
                                                            {"TEXT_ONLY", Type::TEXT_ONLY}};
        return names;
    }
    /// The height of the title strip under the picture.
    static constexpr float kTitleStrip = 100;

    engine::Ref<UIImage> imageBg;
    engine::Ref<UIText> textTitle;
    Type _type = Type::NONE;

    static void Describe(engine::ClassBuilder<UIImageText>& c);
    // Lays out on its first frame and takes none of a view's other start-up passes.
    void Start() override { LayOut(); }
    void LayOut() override;

    Type type() const { return _type; }
    void SetType(Type value);
    void UpdateTitle(const std::string& title);
    void UpdateImageByKey(const std::string& key);

private:
    /// Scales the picture to fit `area`, keeping its shape; nothing when it shows no texture.
    void FitPicture(glm::vec2 area);
};
