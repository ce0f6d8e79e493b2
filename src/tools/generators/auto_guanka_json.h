#pragma once
/// The level-file generator of the maker's tool scene: for every place of the place list it fits each level picture
/// of the place into 1024 × 1024 (replacing it), writes a 256 × 256 thumbnail beside it in "image_thumb", and writes
/// the place's level file and a CSV skeleton of its language table (one row per level, Chinese and English empty).
/// The level files go to "guanka_new", beside the "guanka" that the app reads, so nothing the app uses changes
/// until the maker moves them.
///
///     {"name": "Generator", "AutoGuankaJson": {}},
///     {"name": "BtnGuanka", ..., "Button": {"onClick": "AutoGuankaJson.OnClickBtnGuanka"}}
///
/// Folders, for the game-resource root R (the packaged "GameRes" under the streaming assets, or in the editor and the
/// tools the product's own absolute folder): R/image/P holds place P's pictures, R/image_thumb/P its thumbnails and
/// R/guanka_new/item_P.json and P.csv its files. A place id that is not a plain folder name is skipped and named in
/// the log, so the list can never lead outside these folders. Every file is written whole or not at all.

#include <memory>
#include <string>
#include <vector>

#include "app/core/script_base.h"
#include "app/util/item_info.h"
#include "screens/level/level_parse_base.h"

class AutoGuankaJson : public ScriptBase {
public:
    static constexpr int IMAGE_SIZE = 1024;
    static constexpr int THUMB_SIZE = 256;
    static constexpr const char* CSV_HEADER = "KEY,CN,EN\n";

    std::vector<GuankaJsonItemInfo> listGuankaJson;
    std::vector<std::shared_ptr<ItemInfo>> listImage;
    std::string dirRootImage;
    std::string dirRootImageThumb;
    std::string dirRootGuanka;

    static void Describe(engine::ClassBuilder<AutoGuankaJson>& c);
    void Awake() override;
    void Start() override;

    void OnClickBtnGuanka();
    void CreateGuankaJsonFile(const ItemInfo& place);
    /// The picture at `path` fitted into w × h, written as savedir/id.ext; false (logged) when it cannot be read or
    /// written.
    bool ConvertImage(const std::string& path, const std::string& savedir, const GuankaJsonItemInfo& info,
                      const std::string& ext, int w, int h);
    /// Replaces the file with the text; false (logged) when it cannot be written.
    bool SaveString(const std::string& path, const std::string& content);

    /// The CSV row of a level id: the id (quoted when it holds a comma, a quote or a line break) and two empty
    /// columns.
    static std::string CsvRow(const std::string& id);
    /// A place id names one folder: not blank, no separator, not "." or "..".
    static bool IsSafePlaceId(const std::string& id);

private:
    /// The game-resource root that the generator works in, ending in "/".
    static std::string GameResRoot();
};
