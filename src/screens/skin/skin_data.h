#pragma once
/// The tap-ladder game's hand skins: the list read once a run from "Level/HandSkin.json" in the cloud-resource
/// folder, which hands a pick applies to, and the skin index of each hand, kept in the preference store.
///
/// Not the chooser (ui_skin.h) and not the hands that wear a skin (the tap-ladder's UIHand).
///
///     SkinData& skins = SkinData::main();
///     skins.SetHandLeft(2);                                    // stored as "key_skin_hand_left"
///     std::shared_ptr<engine::Material> m = skins.MaterialAt(skins.handLeft());
///
/// An index outside the list, such as one stored before the list shrank, stands for the first skin.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/singleton.h"

namespace engine {
class Material;
}

/// One skin: its id, the image key of its picture (the id without spaces) and its material's resource path.
struct SkinInfo {
    std::string id;
    std::string keyPic;
    std::string matFilePath;

    static SkinInfo FromId(const std::string& id);
};

class SkinData : public Singleton<SkinData> {
public:
    enum class Type { Left = 0, Right = 1, Both = 2 };

    static constexpr const char* kFileName = "/Level/HandSkin.json";
    static constexpr const char* kMaterialDir = "AppCommon/Material/";
    static constexpr const char* KEY_SKIN_HAND_LEFT = "key_skin_hand_left";
    static constexpr const char* KEY_SKIN_HAND_RIGHT = "key_skin_hand_right";

    std::vector<SkinInfo> listItem;
    /// Which hands the chooser's pick dresses.
    Type type = Type::Both;

    /// Reads the skin file; a missing or broken file leaves the list empty, and says why in the log.
    void Init();
    /// Reads the skins from a file's text; `source` names the file in the log.
    void ParseSkins(std::string_view text, const std::string& source);

    int handLeft() const;
    void SetHandLeft(int idx);
    int handRight() const;
    void SetHandRight(int idx);

    /// `idx` when it names a skin, else 0 (the first skin).
    int ValidIndex(int idx) const;
    /// The skin at `idx` (the first for an index outside the list); null while the list is empty.
    const SkinInfo* SkinAt(int idx) const;
    /// The material of the skin at `idx`, loaded once a run and shared by both hands; null when the list is
    /// empty or the material file is missing or broken (logged).
    std::shared_ptr<engine::Material> MaterialAt(int idx);

private:
    int StoredIndex(const char* key) const;
};
