/*
 * Looks up interface texts by key in CSV tables that have one column per language. LTLocalization
 * keeps a file's raw bytes and parses them again at each language change, LanguageInternal wraps
 * one such table, and Language searches the app's table, then the optional shared app table, then
 * the common one. Language::Init() must run before the rest, because the game and place tables
 * take their language from it. A table has no texts until its language is set.
 */
#include "app/language/language.h"

#include "app/core/root_hooks.h"
#include "app/language/lt_csv_loader.h"
#include "app/language/system_language.h"
#include "app/resources/file_util.h"
#include "app/resources/res_manager.h"
#include "engine/scene/log.h"
#include "engine/scene/run.h"
#include "engine/storage/preferences.h"

namespace {

// Tests the language number, not the column used: a number that merely falls back to the Chinese
// column is not Chinese here.
bool IsChineseNumber(int language) {
    return language == SystemLanguage::Chinese || language == SystemLanguage::ChineseSimplified ||
           language == SystemLanguage::ChineseTraditional;
}

struct GameTable {
    std::unique_ptr<LanguageInternal> table;
};

}  // namespace

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // An empty pattern matches at every position, so the loop would never end.
    if (from.empty()) return text;
    // The search resumes behind the inserted text, so a replacement that contains the pattern is
    // not replaced again: "a-b" with "-" to "--" gives "a--b" and stops.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// Gives the column heading that ReadData() looks for in the first row. Simplified and Traditional
// Chinese share one column.
const char* LTLocalization::GetLanguageAB(int language) {
    switch (language) {
        case SystemLanguage::Chinese:
        case SystemLanguage::ChineseSimplified:
        case SystemLanguage::ChineseTraditional:
        case SystemLanguage::Hungarian:
            return LANGUAGE_CHINESE;
        case SystemLanguage::English:
            return LANGUAGE_ENGLISH;
        case SystemLanguage::French:
            return LANGUAGE_FRENCH;
        case SystemLanguage::German:
            return LANGUAGE_GERMAN;
        case SystemLanguage::Italian:
            return LANGUAGE_ITALY;
        case SystemLanguage::Japanese:
            return LANGUAGE_JAPANESE;
        case SystemLanguage::Korean:
            return LANGUAGE_KOREA;
        case SystemLanguage::Russian:
            return LANGUAGE_RUSSIA;
        case SystemLanguage::Spanish:
            return LANGUAGE_SPANISH;
        default:
            // Unlisted numbers above Unknown use the Chinese column; Unknown itself and the other
            // unlisted ones use English.
            return language > SystemLanguage::Unknown ? LANGUAGE_CHINESE : LANGUAGE_ENGLISH;
    }
}

// Only stores the bytes; parsing waits for SetLanguage(), since the column depends on the
// language.
void LTLocalization::Init(std::vector<uint8_t> data) {
    dataContent = std::move(data);
    hasData = true;
}

void LTLocalization::SetLanguage(int lan) {
    language = lan;
    ReadData();
}

void LTLocalization::ReadData() {
    // Cleared first, so a table with no data or no matching column ends up empty and does not keep
    // the previous language's texts.
    textData.clear();
    if (!hasData) return;
    LTCSVLoader csv;
    csv.ReadMultiLine(std::string_view(reinterpret_cast<const char*>(dataContent.data()), dataContent.size()));
    std::string code = GetLanguageAB(language);
    // The empty check must come first, as the heading lookup needs a row 0.
    int col = csv.table.empty() ? -1 : csv.GetFirstIndexAtRow(code, 0);
    if (col < 0) {
        engine::Log::Debug("未读取到", SystemLanguageName(language), "任何数据，请检查配置表 key=", code);
        return;
    }
    // Row faults are logged on the first successful column lookup only, so switching languages
    // does not repeat them. A row too short just for a later language's column is then skipped
    // silently.
    bool report = !faultsReported_;
    faultsReported_ = true;
    auto skip = [&](int line, const std::string& why) {
        if (report) engine::Log::Warn(fileName, " line ", line, ": ", why, "; the row is skipped");
    };
    std::map<std::string, int, std::less<>> firstLine;
    // Starts at the heading row, so that row's first field becomes a key as well.
    for (size_t row = 0; row < csv.table.size(); ++row) {
        const auto& record = csv.table[row];
        const LTCSVLoader::RecordInfo& info = csv.info[row];
        if (!info.fault.empty()) {
            skip(info.line, info.fault);
        } else if (record.size() <= static_cast<size_t>(col)) {
            skip(info.line, "the row has " + std::to_string(record.size()) + " fields, too few for the column " + code);
        } else if (auto seen = firstLine.find(record[0]); seen != firstLine.end()) {
            skip(info.line, "the key \"" + record[0] + "\" is already defined on line " + std::to_string(seen->second));
        } else {
            firstLine.emplace(record[0], info.line);
            textData.emplace(record[0], record[col]);
        }
    }
    for (const auto& lost : csv.dropped) skip(lost.line, lost.fault);
}

// An unknown key comes back as a visible marker plus the key, never as an empty string;
// IsContainsKey() tells the two cases apart.
std::string LTLocalization::GetText(std::string_view key) const {
    auto it = textData.find(key);
    return it != textData.end() ? it->second : std::string(kNoDefine) + std::string(key);
}

bool LTLocalization::IsContainsKey(std::string_view key) const {
    return textData.find(key) != textData.end();
}

void LanguageInternal::Init(const std::string& file) {
    auto data = FileUtil::ReadDataAuto(file);
    // Created before the missing-file check, so the other methods have a table to work on even
    // when the file could not be read.
    ltLocalization = std::make_unique<LTLocalization>();
    ltLocalization->fileName = file;
    if (!data) {
        engine::Log::Warn(file, ": missing; its texts show as ", LTLocalization::kNoDefine, " and their keys");
        return;
    }
    ltLocalization->Init(std::move(*data));
}

void LanguageInternal::Init(std::vector<uint8_t> data, std::string name) {
    ltLocalization = std::make_unique<LTLocalization>();
    ltLocalization->fileName = std::move(name);
    ltLocalization->Init(std::move(data));
}

void LanguageInternal::SetLanguage(int lan, bool /*isUpdateUI*/) {
    engine::Log::Debug("SetLanguage lan=", SystemLanguageName(lan));
    ltLocalization->SetLanguage(lan);
}

int LanguageInternal::GetLanguage() const {
    return ltLocalization->GetLanguage();
}

bool LanguageInternal::IsChinese() const {
    return IsChineseNumber(GetLanguage());
}

std::string LanguageInternal::GetString(std::string_view key) const {
    return ltLocalization->GetText(key);
}

std::string LanguageInternal::GetReplaceString(std::string_view key, std::string_view replace,
                                               std::string_view strnew) const {
    return ReplaceAll(GetString(key), replace, strnew);
}

bool LanguageInternal::IsContainsKey(std::string_view key) const {
    return ltLocalization->IsContainsKey(key);
}

// The shared app table is optional and its pointer stays null without the file, which is why later
// uses test it. Only the app table gets a language here, so the common ones give no texts until
// SetLanguage() is called.
void Language::Init() {
    languageCommon = std::make_unique<LanguageInternal>();
    languageCommon->Init(FILE_COMMON);
    if (FileUtil::FileIsExist(FILE_APP_COMMON)) {
        languageAppCommon = std::make_unique<LanguageInternal>();
        languageAppCommon->Init(FILE_APP_COMMON);
        engine::Log::Debug("AppCommon language FileIsExist str=",
                           FileUtil::ReadStringAuto(FILE_APP_COMMON).value_or(""));
    } else {
        engine::Log::Debug("AppCommon language is not FileIsExist");
    }
    languageApp = std::make_unique<LanguageInternal>();
    languageApp->Init(FILE_APP);
    languageApp->SetLanguage(SystemLanguage::Chinese);
}

// The game table and LanguageManager's tables are not touched here and keep the language they had.
void Language::SetLanguage(int lan, bool isUpdateUI) {
    engine::Log::Debug("SetLanguage lan=", SystemLanguageName(lan));
    languageApp->SetLanguage(lan);
    languageCommon->SetLanguage(lan);
    if (languageAppCommon) languageAppCommon->SetLanguage(lan);
    // Comes last so that views refreshing themselves already read the new texts.
    if (isUpdateUI) RootHooks::main().UpdateLanguage();
}

// The app table's language stands for all three, as SetLanguage() sets them together.
int Language::GetLanguage() const {
    return languageApp->GetLanguage();
}

bool Language::IsChinese() const {
    return IsChineseNumber(GetLanguage());
}

std::string Language::GetString(std::string_view key) const {
    if (languageApp->IsContainsKey(key)) {
        engine::Log::Debug("language GetString key=", key);
        return languageApp->GetString(key);
    }
    if (languageAppCommon && languageAppCommon->IsContainsKey(key)) {
        engine::Log::Debug("language _appCommon GetString key=", key);
        return languageAppCommon->GetString(key);
    }
    engine::Log::Debug("language _common GetString key=", key);
    // The last table is asked without a check, so a key that none of them has returns the marker
    // text from here.
    return languageCommon->GetString(key);
}

std::string Language::GetReplaceString(std::string_view key, std::string_view replace, std::string_view strnew) const {
    return ReplaceAll(GetString(key), replace, strnew);
}

bool Language::IsContainsKey(std::string_view key) const {
    return languageApp->IsContainsKey(key) || (languageAppCommon && languageAppCommon->IsContainsKey(key)) ||
           languageCommon->IsContainsKey(key);
}

// Loaded on first use in a run and then kept, so neither a later change of the game directory nor
// of the language alters it through this call.
LanguageInternal& Language::game() {
    auto& slot = engine::Run::Current().Main<GameTable>().table;
    if (!slot) {
        slot = std::make_unique<LanguageInternal>();
        slot->Init(ResManager::dirGameRes() + "/language/language.csv");
        slot->SetLanguage(main().GetLanguage());
    }
    return *slot;
}

// Builds a new table on every call, because the file depends on the place: a language field of
// "animal" reads "/language/animal.csv" under the game directory.
void LanguageManager::UpdateLanguage(const ItemInfo& place) {
    std::string file = ResManager::dirGameRes() + "/language/" + place.language + ".csv";
    engine::Log::Debug("UpdateLanguage filepath=", file);
    languageGame = std::make_unique<LanguageInternal>();
    languageGame->Init(file);
    languageGame->SetLanguage(Language::main().GetLanguage());
}

// The file is read once; later calls only set the current language again. While the file does not
// exist the pointer stays null, so the next call looks again.
void LanguageManager::UpdateLanguagePlace() {
    if (!languagePlace) {
        std::string file = ResManager::dirGameRes() + "/place/language/language.csv";
        if (!FileUtil::FileIsExistAsset(file)) return;
        languagePlace = std::make_unique<LanguageInternal>();
        languagePlace->Init(file);
    }
    languagePlace->SetLanguage(Language::main().GetLanguage());
}

std::string LanguageManager::LanguageOfPlaceItem(const ItemInfo& info) const {
    return languagePlace ? languagePlace->GetString(LanguageKeyOfPlaceItem(info)) : "";
}

// Empty until UpdateLanguage() has loaded a table. An id that is empty or a single space is looked
// up under "KEY_ID" instead.
std::string LanguageManager::LanguageOfGameItem(const ItemInfo& info) const {
    if (!languageGame) return "";
    return languageGame->GetString(info.id.empty() || info.id == " " ? "KEY_ID" : info.id);
}

// The status is stored per item, so id "7" reads "KEY_GAME_STATUS_ITEM_7"; an item with nothing
// stored counts as 0, not started.
std::string LanguageManager::StringOfGameStatusItem(const ItemInfo& info) const {
    int status = engine::Run::Current().prefs().GetInt("KEY_GAME_STATUS_ITEM_" + info.id, 0);
    const char* keys[] = {"STR_GAME_STATUS_UN_START", "STR_GAME_STATUS_PLAY", "STR_GAME_STATUS_FINISH"};
    // Guards the array index: a stored 3 or -1 gives an empty string.
    if (status < 0 || status > 2) return "";
    return Language::main().GetString(keys[status]);
}
