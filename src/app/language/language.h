#pragma once
/// Every text the app shows, by key, from CSV tables with one row per key and one column per language. `Language`
/// asks the app's table, then the app-common one, then the framework's; a key found nowhere gives "[NoDefine]" and
/// the key, so that a missing text shows on screen. The language is a system-language number
/// (system_language.h); setting it reads every table again in that language's column.
///
///     Language::main().SetLanguage(SystemLanguage::English);
///     std::string play = Language::main().GetString("STR_PLAY");
///
/// A broken row (a record shorter than the column, a key defined twice, a quote out of place) is logged once with
/// its file and line and skipped; the rest of the table is kept. A missing table is logged and reads as empty.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/singleton.h"
#include "app/util/item_info.h"

/// One table in one language.
class LTLocalization {
public:
    static constexpr const char* LANGUAGE_ENGLISH = "EN";
    static constexpr const char* LANGUAGE_CHINESE = "CN";
    static constexpr const char* LANGUAGE_JAPANESE = "JP";
    static constexpr const char* LANGUAGE_FRENCH = "FR";
    static constexpr const char* LANGUAGE_GERMAN = "GE";
    static constexpr const char* LANGUAGE_ITALY = "IT";
    static constexpr const char* LANGUAGE_KOREA = "KR";
    static constexpr const char* LANGUAGE_RUSSIA = "RU";
    static constexpr const char* LANGUAGE_SPANISH = "SP";
    static constexpr const char* KEY_CODE = "KEY";
    static constexpr const char* kNoDefine = "[NoDefine]";

    std::vector<uint8_t> dataContent;
    bool hasData = false;
    int language = 6;
    std::map<std::string, std::string, std::less<>> textData;
    /// Names the table in messages.
    std::string fileName;

    void Init(std::vector<uint8_t> data);
    void SetLanguage(int lan);
    int GetLanguage() const { return language; }
    void ReadData();
    std::string GetText(std::string_view key) const;
    bool IsContainsKey(std::string_view key) const;
    /// The column code of a system-language number.
    static const char* GetLanguageAB(int language);

private:
    bool faultsReported_ = false;
};

class LanguageInternal {
public:
    std::unique_ptr<LTLocalization> ltLocalization;

    /// Reads the file through file access; a missing file is logged and gives an empty table.
    void Init(const std::string& file);
    void Init(std::vector<uint8_t> data, std::string name = {});
    void SetLanguage(int lan, bool isUpdateUI = false);
    int GetLanguage() const;
    bool IsChinese() const;
    std::string GetString(std::string_view key) const;
    std::string GetReplaceString(std::string_view key, std::string_view replace, std::string_view strnew) const;
    bool IsContainsKey(std::string_view key) const;
};

class Language : public Singleton<Language> {
public:
    static constexpr const char* FILE_COMMON = "ConfigDataCommon/language/language.csv";
    static constexpr const char* FILE_APP_COMMON = "AppCommon/language/language.csv";
    static constexpr const char* FILE_APP = "ConfigData/language/language.csv";

    std::unique_ptr<LanguageInternal> languageCommon;
    std::unique_ptr<LanguageInternal> languageAppCommon;
    std::unique_ptr<LanguageInternal> languageApp;
    std::unique_ptr<LanguageInternal> languageGame;

    void Init();
    /// Reads every table in that language; with `isUpdateUI` every view refreshes its texts.
    void SetLanguage(int lan, bool isUpdateUI = false);
    int GetLanguage() const;
    bool IsChinese() const;
    std::string GetString(std::string_view key) const;
    /// `GetString(key)` with every `replace` replaced by `strnew`.
    std::string GetReplaceString(std::string_view key, std::string_view replace, std::string_view strnew) const;
    bool IsContainsKey(std::string_view key) const;
    /// The game-resource pack's own table, made on first use in the current language.
    static LanguageInternal& game();
};

/// Per-place and per-game tables of the game-resource pack.
class LanguageManager : public Singleton<LanguageManager> {
public:
    std::unique_ptr<LanguageInternal> languageGame;
    std::unique_ptr<LanguageInternal> languagePlace;

    /// Reads the pack's table of the place (its `language` names the file) in the current language.
    void UpdateLanguage(const ItemInfo& place);
    void UpdateLanguagePlace();
    static std::string LanguageKeyOfPlaceItem(const ItemInfo& info) { return "STR_PLACE_" + info.id; }
    std::string LanguageOfPlaceItem(const ItemInfo& info) const;
    std::string LanguageOfGameItem(const ItemInfo& info) const;
    std::string StringOfGameStatusItem(const ItemInfo& info) const;
};

/// Replaces every occurrence of `from` in `text`.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);
