/*
 * Maps a locale string to a system-language number and such a number to its name. The locale is
 * cut down to its lower-case language part, which is looked up in a code table; Chinese is settled
 * before that, because its script or region also counts. Whatever matches nothing becomes Unknown,
 * so callers get a number that has a name.
 */
#include "app/language/system_language.h"

#include <array>
#include <string>

#include "engine/scene/run.h"

namespace {

/// The names in number order, 0 to 42.
constexpr std::array<const char*, 43> kNames = {
    "Afrikaans",  "Arabic",   "Basque",  "Belarusian",    "Bulgarian",  "Catalan",           "Chinese",
    "Czech",      "Danish",   "Dutch",   "English",       "Estonian",   "Faroese",           "Finnish",
    "French",     "German",   "Greek",   "Hebrew",        "Hungarian",  "Icelandic",         "Indonesian",
    "Italian",    "Japanese", "Korean",  "Latvian",       "Lithuanian", "Norwegian",         "Polish",
    "Portuguese", "Romanian", "Russian", "SerboCroatian", "Slovak",     "Slovenian",         "Spanish",
    "Swedish",    "Thai",     "Turkish", "Ukrainian",     "Vietnamese", "ChineseSimplified", "ChineseTraditional",
    "Unknown"};

// Pairs a lower-case language code with its number, which is also its index in kNames.
struct Code {
    const char* iso;
    int language;
};
// Several codes may share a number, as "he" and the older "iw" both give 17. Codes are compared
// whole and in lower case.
constexpr Code kCodes[] = {{"af", 0},  {"ar", 1},  {"eu", 2},  {"be", 3},  {"bg", 4},  {"ca", 5},  {"zh", 6},
                           {"cs", 7},  {"da", 8},  {"nl", 9},  {"en", 10}, {"et", 11}, {"fo", 12}, {"fi", 13},
                           {"fr", 14}, {"de", 15}, {"el", 16}, {"he", 17}, {"iw", 17}, {"hu", 18}, {"is", 19},
                           {"id", 20}, {"in", 20}, {"it", 21}, {"ja", 22}, {"ko", 23}, {"lv", 24}, {"lt", 25},
                           {"no", 26}, {"nb", 26}, {"nn", 26}, {"pl", 27}, {"pt", 28}, {"ro", 29}, {"ru", 30},
                           {"sr", 31}, {"hr", 31}, {"bs", 31}, {"sh", 31}, {"sk", 32}, {"sl", 33}, {"es", 34},
                           {"sv", 35}, {"th", 36}, {"tr", 37}, {"uk", 38}, {"vi", 39}};

}  // namespace

const char* SystemLanguageName(int language) {
    if (language < 0 || language >= static_cast<int>(kNames.size())) return "Unknown";
    return kNames[language];
}

// The encoding and modifier are cut off first and "-" becomes "_", so "de-DE", "de_DE.UTF-8" and
// "de_DE@euro" all reduce to "de" and give 15. An empty locale gives 42.
int SystemLanguageFromLocale(std::string_view locale) {
    std::string lower;
    for (char c : locale.substr(0, locale.find_first_of(".@")))
        lower += static_cast<char>(c == '-' ? '_' : std::tolower(c));
    std::string_view language = std::string_view(lower).substr(0, lower.find('_'));
    if (language == "zh") {
        // Searched in the whole lowered locale, so "zh-Hant-HK" gives 41. Other Chinese locales,
        // "zh_Hans" included, give 6 rather than 40.
        for (const char* traditional : {"_tw", "_hk", "_mo", "_hant"}) {
            if (lower.find(traditional) != std::string::npos) return SystemLanguage::ChineseTraditional;
        }
        return SystemLanguage::Chinese;
    }
    for (const Code& code : kCodes) {
        if (language == code.iso) return code.language;
    }
    return SystemLanguage::Unknown;
}

int CurrentSystemLanguage() {
    return SystemLanguageFromLocale(engine::Run::Current().locale);
}
