/*
 * Groups compile-time constants in classes that serve as namespaces, plus three static functions
 * whose results depend on the run. The static constexpr members are implicitly inline since C++17,
 * so they need no definition in a source file. Nothing here checks that a path, key or id exists;
 * a mistyped one compiles and shows up where it is used. Some names stand in two classes with
 * different values, so the class qualifier matters.
 */
#pragma once
/// The framework's named constants: template and picture paths, sound files, preference and language keys, app types
/// and the ids of share targets, stores, ad networks and languages. Values only; the tables that map keys to paths
/// live in app/config/key_tables.h.
///
///     PopUpManager::main().Show(AppCommon::PREFAB_SETTING);
///     Common::GetBool(AppString::STR_KEY_BACKGROUND_MUSIC);

#include <string>

#include <glm/glm.hpp>

#include "engine/scene/color.h"

// Template paths here lie mostly under Common/, with a few under App/ and AppCommon/, and carry no
// file extension. PREFAB_SETTING and PREFAB_MOREAPP_CELL_ITEM also exist in AppRes, where they
// point into AppCommon/ instead.
class AppCommon {
public:
    static constexpr const char* STR_LANGUAGE_REPLACE = "xxx";
    static constexpr const char* PREFAB_UICELLBASE = "Common/Prefab/TableView/UICellBase";
    static constexpr const char* PREFAB_UISettingCellItem = "Common/Prefab/Setting/UISettingCellItem";
    static constexpr const char* PREFAB_UILanguageCellItem = "Common/Prefab/Setting/UILanguageCellItem";
    // One cell template has three possible places, Common/, App/ and AppCommon/, with a constant
    // for each. Nothing here picks among them; that choice is left to the code that uses them.
    static constexpr const char* PREFAB_GUANKA_CELL_ITEM_COMMON = "Common/Prefab/Guanka/UIGuankaCellItem";
    static constexpr const char* PREFAB_GUANKA_CELL_ITEM_APP = "App/Prefab/Guanka/UIGuankaCellItem";
    static constexpr const char* PREFAB_GUANKA_CELL_ITEM_APPCommon = "AppCommon/Prefab/Guanka/UIGuankaCellItem";
    static constexpr const char* PREFAB_MOREAPP_CELL_ITEM = "Common/Prefab/MoreApp/UIMoreAppCellItem";
    static constexpr const char* PREFAB_PLACE_CELL_ITEM_COMMON = "Common/Prefab/Place/UIPlaceCellItem";
    // This value lies under AppCommon/, while PREFAB_GUANKA_CELL_ITEM_APP lies under App/, so the
    // _APP ending does not tell the folder.
    static constexpr const char* PREFAB_PLACE_CELL_ITEM_APP = "AppCommon/Prefab/Place/UIPlaceCellItem";
    static constexpr const char* PREFAB_SHOP_CELL_ITEM = "Common/Prefab/Shop/UIShopCellItem";
    static constexpr const char* PREFAB_SETTING = "Common/Prefab/Setting/UISettingController";
    static constexpr const char* PREFAB_UIImageText = "Common/Prefab/UIKit/UIImageText";
    /// Days of use between two rate prompts, 2 unless raised for this run (the screenshot tool raises it so far that
    /// no prompt covers its pages).
    static int& USER_COMMENT_DAY_STEP();
    static constexpr int NO_APPCENTER_DAYS = 1;
    static constexpr int NO_APPVERSION_UPDATE_DAYS = 3;
    // The scene names are plain texts with no tie to the scenes themselves, so the compiler does
    // not notice when a scene gets another name.
    static constexpr const char* NAME_SCENE_PLACE = "PlaceScene";
    static constexpr const char* NAME_SCENE_GUANKA = "GuankaScene";
    static constexpr const char* NAME_SCENE_MAIN = "MainScene";
    static constexpr const char* NAME_SCENE_GAME = "GameScene";
    static constexpr const char* NAME_SCENE_SETTING = "SettingScene";
    static constexpr const char* NAME_SCENE_MOREAPP = "MoreAppScene";
    static constexpr const char* NAME_SCENE_APPSCENE = "AppScene";
    static constexpr const char* NAME_SCENE_SCREENSHOT = "ScreenShotScene";
    static constexpr const char* NAME_SCENE_INTRODUCE = "IntroduceScene";
    static constexpr float HEIGHT_AD_BANNER_CANVAS = 128.0f;
    /// Screen width ÷ 2048 in landscape, ÷ 1536 in portrait.
    static float scaleBase();
    /// Where the maker's web host keeps this app's ad configuration for the platform ("_hd" for the pad edition).
    /// Only written to the log: the ad kit reads its configuration from the packaged files.
    static std::string urlAdConfig();
};

// Gold amounts, a color, borders and paths under AppCommon/ and App/. colorTitle holds its
// channels as fractions of 255: 248 / 255 = 0.972549, 136 / 255 = 0.533333 and 22 / 255 =
// 0.086275, with alpha 1 for opaque. The color and vector members are constexpr values, so their
// types must be complete here and a forward declaration would not do.
class AppRes {
public:
    static constexpr int GOLD_SHARE = 5;
    // Equal to GOLD_COMMENT but independent of it: changing one leaves the other at 3.
    static constexpr int GOLD_GUANKA = 3;
    static constexpr int GOLD_COMMENT = 3;
    static constexpr int GOLD_INIT_VALUE = 10;
    static constexpr int GOLD_GUANKA_STEP = 4;
    /// The main-action orange of titles, (248, 136, 22).
    static constexpr engine::Color colorTitle{0.972549f, 0.53333336f, 0.08627451f, 1};
    /// Nine-slice borders, left, bottom, right, top, in pixels.
    static constexpr glm::vec4 borderUIViewAlertBgBoard{18, 18, 18, 18};
    // The order left, bottom, right, top is also that of ImageRes::GetImageBoard, where the table
    // text "18,18,18,18" would give this same vector. These borders are compiled in, so an edit in
    // the image tables does not change them.
    static constexpr glm::vec4 borderUIViewAlertBgBtn{18, 18, 18, 18};
    static constexpr glm::vec4 borderCellSettingBg{18, 18, 18, 18};

    // The sounds are given as paths without a file extension, whereas ConfigAudio::GetAudio takes
    // a key such as "BtnClick".
    static constexpr const char* AUDIO_BG = "AppCommon/Audio/Bg";
    static constexpr const char* AUDIO_BTN_CLICK = "AppCommon/Audio/BtnClick";
    static constexpr const char* AUDIO_WORD_OK = "AppCommon/Audio/word_ok";
    static constexpr const char* AUDIO_WORD_FAIL = "AppCommon/Audio/word-failed";
    // The drag sounds are separate constants counted from 1, so code that picks one by number has
    // to map 1 to 4 itself and needs extending for a fifth.
    static constexpr const char* AUDIO_LETTER_DRAG_1 = "AppCommon/Audio/letter-drag-1";
    static constexpr const char* AUDIO_LETTER_DRAG_2 = "AppCommon/Audio/letter-drag-2";
    static constexpr const char* AUDIO_LETTER_DRAG_3 = "AppCommon/Audio/letter-drag-3";
    static constexpr const char* AUDIO_LETTER_DRAG_4 = "AppCommon/Audio/letter-drag-4";
    static constexpr const char* AUDIO_SELECT = "AppCommon/Audio/select";
    static constexpr const char* AUDIO_SUCCESS_1 = "AppCommon/Audio/success-1";
    static constexpr const char* AUDIO_SUCCESS_2 = "AppCommon/Audio/success-2";
    static constexpr const char* Audio_PopupOpen = "AppCommon/Audio/PopUp/PopupOpen";
    static constexpr const char* Audio_PopupClose = "AppCommon/Audio/PopUp/PopupClose";

    // AppCommon::PREFAB_SETTING has the same file name under Common/Prefab. Swapping the qualifier
    // still compiles but names another template.
    static constexpr const char* PREFAB_SETTING = "AppCommon/Prefab/Setting/UISettingController";
    static constexpr const char* PREFAB_MOREAPP_CELL_ITEM = "AppCommon/Prefab/MoreApp/UIMoreAppCellItem";
    static constexpr const char* PREFAB_GUANKA_CELL_ITEM = "AppCommon/Prefab/Guanka/UIGuankaCellItem";
    static constexpr const char* PREFAB_MathFormulationCellItem =
        "AppCommon/Prefab/MathFormulation/UIMathFormulationCellItem";
    static constexpr const char* PREFAB_UITIPS = "AppCommon/Prefab/TipsBar/UITips";
    static constexpr const char* PREFAB_UIHowToPlayController = "AppCommon/Prefab/HowToPlay/UIHowToPlayController";
    static constexpr const char* PREFAB_UIKaZhuLeController = "AppCommon/Prefab/KaZhuLe/UIKaZhuLeController";

    // Names the same picture as IMAGE_CELL_BG_BLUE, as the next constant does with
    // IMAGE_CELL_BG_ORINGE. Replacing the picture file affects both names, while editing one
    // constant affects that one alone.
    static constexpr const char* IMAGE_UIVIEWALERT_BG_BOARD = "App/UI/Setting/SettingCellBgBlue";
    static constexpr const char* IMAGE_UIVIEWALERT_BG_BTN = "App/UI/Setting/SettingCellBgOringe";
    static constexpr const char* IMAGE_BtnMusicOn = "App/UI/Home/MusicButton";
    static constexpr const char* IMAGE_BtnMusicOff = "App/UI/Home/MusicButtonGrey";
    static constexpr const char* IMAGE_BtnSoundOn = "App/UI/Home/SoundButton";
    static constexpr const char* IMAGE_BtnSoundOff = "App/UI/Home/SoundButtonGrey";
    static constexpr const char* IMAGE_LOGO = "App/UI/Home/Logo";
    static constexpr const char* IMAGE_GUANKA_ITEM_DOT0 = "App/UI/Guanka/dot0";
    static constexpr const char* IMAGE_GUANKA_ITEM_DOT1 = "App/UI/Guanka/dot1";
    static constexpr const char* IMAGE_GUANKA_CELL_BG = "App/UI/Guanka/guanka_cell_bg";
    static constexpr const char* IMAGE_GUANKA_CELL_BG_LOCK = "App/UI/Guanka/guanka_cell_bg_lock";
    static constexpr const char* IMAGE_ITEM_PIC_NORMAL = "App/UI/Game/GameBox/chip2";
    static constexpr const char* IMAGE_ITEM_PIC_ANIMATION = "App/UI/Game/GameBox/chipgreen2";
    static constexpr const char* IMAGE_ITEM_PIC_SEL = "App/UI/Game/GameBox/chiporange2";
    static constexpr const char* IMAGE_ITEM_PIC_ERROR = "App/UI/Game/GameBox/chipred2";
    static constexpr const char* IMAGE_MATHFORMULATION_DOT_HEAD = "App/UI/Game/FormulationBar/head";
    static constexpr const char* IMAGE_MATHFORMULATION_DOT_NUM = "App/UI/Game/FormulationBar/dot_num";
    static constexpr const char* IMAGE_MATHFORMULATION_DOT_MATH = "App/UI/Game/FormulationBar/dot_math";
    static constexpr const char* IMAGE_CELL_BG_BLUE = "App/UI/Setting/SettingCellBgBlue";
    static constexpr const char* IMAGE_CELL_BG_ORINGE = "App/UI/Setting/SettingCellBgOringe";
    static constexpr const char* IMAGE_CELL_BG_YELLOW = "App/UI/Setting/SettingCellBgYellow";
    // IMAGE_GUANKA_BG and IMAGE_MOREAPP_BG name this picture too, so a new GuankaBg file changes
    // all three backgrounds; to set one apart, give its constant another path.
    static constexpr const char* IMAGE_COMMON_BG = "App/UI/Bg/GuankaBg";
    static constexpr const char* IMAGE_GAME_BG = "App/UI/Bg/GameBg";
    static constexpr const char* IMAGE_PLACE_BG = "App/UI/Bg/PlaceBg";
    static constexpr const char* IMAGE_GUANKA_BG = "App/UI/Bg/GuankaBg";
    static constexpr const char* IMAGE_LEARN_BG = "App/UI/Bg/LearnBg";
    static constexpr const char* IMAGE_SETTING_BG = "App/UI/Bg/SettingBg";
    static constexpr const char* IMAGE_MOREAPP_BG = "App/UI/Bg/GuankaBg";
    static constexpr const char* IMAGE_GUANKA_CELL_ITEM_BG_UNLOCK = "App/UI/Guanka/guanka_item_unlock";
    static constexpr const char* IMAGE_GUANKA_CELL_ITEM_BG_LOCK = "App/UI/Guanka/guanka_item_lock";
    static constexpr const char* IMAGE_GUANKA_CELL_ITEM_BG_PLAY = "App/UI/Guanka/guanka_item_playing";
};

/// Preference keys, the font name, and language keys whose value is their own name.
class AppString {
public:
    static constexpr const char* STR_FONT_NAME = "Arial";
    static constexpr const char* STR_KEY_NOT_FIRST_RUN = "STR_KEY_NOT_FIRST_RUN";
    // The stored key is the value, which here lacks the "STR_" of the constant's name, while the
    // key above keeps it. Changing a value leaves whatever was saved under the former key unread.
    static constexpr const char* STR_KEY_BACKGROUND_MUSIC = "KEY_BACKGROUND_MUSIC";
    static constexpr const char* KEY_ENABLE_PLAYSOUND = "KEY_ENABLE_PLAYSOUND";
    static constexpr const char* STR_KEY_LANGUAGE = "STR_KEY_LANGUAGE";
    // The next two keys begin with this same text. A key formed by appending to it would collide
    // with STR_KEY_COMMENT_LAST_TIME if the suffix were "last_time", and with the
    // STR_KEY_USER_GUIDE keys if it began with "user_guide_".
    static constexpr const char* STR_KEY_COMMENT_VERSION = "key_comment_";
    static constexpr const char* STR_KEY_COMMENT_LAST_TIME = "key_comment_last_time";
    static constexpr const char* STR_KEY_USER_GUIDE = "key_comment_user_guide_";

// The # operator turns the argument into a text, so APP_STRING_KEY(APP_NAME) declares APP_NAME
// with the value "APP_NAME". The macro brings its own semicolon, which is why the uses have none.
// It is undefined after the list so that it does not leak into files that include this header.
#define APP_STRING_KEY(name) static constexpr const char* name = #name;
    // Renaming an entry in this list changes its text as well, so the language tables must be
    // renamed with it or the lookup misses.
    APP_STRING_KEY(APP_NAME)
    APP_STRING_KEY(APP_NAME_HD)
    APP_STRING_KEY(STR_SETTING)
    APP_STRING_KEY(STR_MORE)
    APP_STRING_KEY(STR_APPCENTER)
    APP_STRING_KEY(STR_LANGUAGE)
    APP_STRING_KEY(STR_SHOP)
    APP_STRING_KEY(STR_PLACE)
    APP_STRING_KEY(STR_SETTING_COMMENT)
    APP_STRING_KEY(STR_SETTING_VERSION)
    APP_STRING_KEY(STR_SETTING_LANGUAGE)
    APP_STRING_KEY(STR_SETTING_BACKGROUND_MUSIC)
    APP_STRING_KEY(STR_UIVIEWALERT_YES)
    APP_STRING_KEY(STR_UIVIEWALERT_NO)
    APP_STRING_KEY(STR_UIVIEWALERT_TITLE_UPDATE_VERSION)
    APP_STRING_KEY(STR_UIVIEWALERT_TITLE_APP_EXIT)
    APP_STRING_KEY(STR_UIVIEWALERT_MSG_APP_EXIT)
    APP_STRING_KEY(STR_UIVIEWALERT_MSG_NEWEST_VERSION)
    APP_STRING_KEY(STR_UIVIEWALERT_TITLE_USERCOMMENT)
    APP_STRING_KEY(STR_UIVIEWALERT_MSG_USERCOMMENT)
    APP_STRING_KEY(STR_UIVIEWALERT_YES_USERCOMMENT)
    APP_STRING_KEY(STR_UIVIEWALERT_NO_USERCOMMENT)
    APP_STRING_KEY(STR_UIVIEWALERT_TITLE_USER_GUIDE)
    APP_STRING_KEY(STR_UIVIEWALERT_MSG_USER_GUIDE)
    APP_STRING_KEY(STR_UIVIEWALERT_YES_USER_GUIDE)
    APP_STRING_KEY(STR_UIVIEWALERT_TITLE_GAME_FINISH)
    APP_STRING_KEY(STR_UIVIEWALERT_MSG_GAME_FINISH)
    APP_STRING_KEY(STR_UIVIEWALERT_YES_GAME_FINISH)
    APP_STRING_KEY(STR_UIVIEWALERT_NO_GAME_FINISH)
    APP_STRING_KEY(STR_UIVIEWALERT_TITLE_NOT_ENOUGH_GOLD)
    APP_STRING_KEY(STR_UIVIEWALERT_MSG_NOT_ENOUGH_GOLD)
    APP_STRING_KEY(STR_UIVIEWALERT_YES_NOT_ENOUGH_GOLD)
    APP_STRING_KEY(STR_UIVIEWALERT_NO_NOT_ENOUGH_GOLD)
#undef APP_STRING_KEY
};

/// The app types of the maker's family, as the configuration's "APP_TYPE" names them.
class AppType {
public:
    // These are C strings, so == between two of them compares addresses. At least one side has to
    // be a std::string or std::string_view for the text to be compared.
    static constexpr const char* DROSK = "drosk";
    static constexpr const char* VIMBREL = "vimbrel";
    static constexpr const char* PEXOLT = "pexolt";
    static constexpr const char* WENDRAP = "wendrap";
    static constexpr const char* QUILLANE = "quillane";
    static constexpr const char* MORVISH = "morvish";
    static constexpr const char* TENDRAL = "tendral";
    // Unlike the seven values above, this one starts with a capital and is not its constant's name
    // in lower case. Use the constant instead of retyping the text, as string comparison is
    // case-sensitive.
    static constexpr const char* YARROWICK = "Yarrowin";
};

/// Ids of share targets, store channels, ad networks and languages, as the configuration files use them.
class Source {
public:
    static constexpr const char* WEIXIN = "weixin";
    // Begins with the id above, as "qqzone" does with "qq". Match ids whole, since a prefix test
    // would take one for the other.
    static constexpr const char* WEIXINFRIEND = "weixinfriend";
    static constexpr const char* QQ = "qq";
    static constexpr const char* QQZONE = "qqzone";
    static constexpr const char* WEIBO = "weibo";
    static constexpr const char* EMAIL = "email";
    static constexpr const char* SMS = "sms";
    static constexpr const char* UMENG = "umeng";
    // AppCommon::urlAdConfig uses the same words "ios", "android" and "win" in its file names but
    // spells them out itself, so a change here does not reach it.
    static constexpr const char* IOS = "ios";
    static constexpr const char* ANDROID = "android";
    static constexpr const char* WIN = "win";
    static constexpr const char* APPSTORE = "appstore";
    static constexpr const char* XIAOMI = "xiaomi";
    static constexpr const char* TAPTAP = "taptap";
    static constexpr const char* HUAWEI = "huawei";
    static constexpr const char* GP = "gp";
    static constexpr const char* FACEBOOK = "fb";
    static constexpr const char* OPPO = "oppo";
    static constexpr const char* VIVO = "vivo";
    // A C++ name cannot begin with a digit, so the constant needs a prefix that the id lacks. The
    // id is the text "360", not a number, and has to be quoted in JSON to match as a text.
    static constexpr const char* QIHU_360 = "360";
    static constexpr const char* INMOB = "inmobi";
    static constexpr const char* ADMOB = "admob";
    static constexpr const char* GDT = "gdt";
    static constexpr const char* KORRUN = "korrun";
    static constexpr const char* WAPS = "waps";
    static constexpr const char* ADVIEW = "adview";
    static constexpr const char* MICROSOFT = "microsoft";
    static constexpr const char* MOBVISTA = "mobvista";
    static constexpr const char* VUNGLE = "vungle";
    static constexpr const char* QUORVAT = "quorvat";
    static constexpr const char* BAIDU = "baidu";
    // ISO 639 has "zh" for Chinese, so a system language code needs mapping before it is compared
    // with this id.
    static constexpr const char* Language_cn = "cn";
    static constexpr const char* Language_en = "en";
};
