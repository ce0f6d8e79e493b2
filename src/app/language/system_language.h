#pragma once
/// The system-language numbers by which the app names languages (6 Chinese, 10 English, ... 42 unknown): the
/// preference "STR_KEY_LANGUAGE" stores them and the language tables choose their column by them. The desktop gives
/// its language as a locale ("zh_CN"), which `SystemLanguageFromLocale` turns into one.
///
///     int lan = SystemLanguageFromLocale(run.locale);   // "zh_CN" → 6, "fr_FR" → 14, "xx" → 42
///     Log::Debug("SetLanguage lan=", SystemLanguageName(lan));

#include <string_view>

namespace SystemLanguage {
inline constexpr int Chinese = 6;
inline constexpr int English = 10;
inline constexpr int French = 14;
inline constexpr int German = 15;
inline constexpr int Hungarian = 18;
inline constexpr int Italian = 21;
inline constexpr int Japanese = 22;
inline constexpr int Korean = 23;
inline constexpr int Russian = 30;
inline constexpr int Spanish = 34;
inline constexpr int ChineseSimplified = 40;
inline constexpr int ChineseTraditional = 41;
inline constexpr int Unknown = 42;
}  // namespace SystemLanguage

/// The language's name ("English", "ChineseSimplified"); "Unknown" for numbers outside the table.
const char* SystemLanguageName(int language);
/// A locale's language: Chinese for "zh" (traditional for Taiwan, Hong Kong and Macau), Unknown when not known.
int SystemLanguageFromLocale(std::string_view locale);
/// The language of the system the app runs on.
int CurrentSystemLanguage();
