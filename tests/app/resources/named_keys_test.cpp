// Every key that the code or a template names resolves in every edition: a text in the language tables, a picture,
// a sound or a template in its key table and on disk; every template of every edition loads as the game would load
// it, with each picture, sound, model, nested template and animator controller that it names; and every character of
// every translation and of the learn cards' readings has a glyph in the faces that draw text. Keys are found the way
// the code names them: the calls that take a key, with a literal or a named constant as the key, the template fields
// that hold one, and the lists that the configuration and the game-resource pack build keys from. The editions are
// those in the editions folder, so that a new one is checked without a word here.

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <map>
#include <mutex>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/config/config.h"
#include "app/config/key_tables.h"
#include "app/language/language.h"
#include "app/language/system_language.h"
#include "app/resources/file_util.h"
#include "app/resources/res_manager.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/scene/log.h"
#include "engine/scene/prefab.h"
#include "engine/text/font.h"
#include "engine/text/utf8.h"
#include "games/learn/game_learn_data.h"
#include "platform/comment/ui_comment.h"
#include "screens/share/ui_share.h"
#include "screens/skin/skin_data.h"
#include "support/app_run.h"
#include "support/editions.h"
#include "support/scratch_folder.h"

namespace fs = std::filesystem;
using ladder::testing::AppRun;
using ladder::testing::Editions;
using ladder::testing::EditionTestName;
using ladder::testing::ScratchFolder;

namespace {

// Text, Image, Sound and Template are keys of a table; for the last three the table gives a path
// that must exist too. Picture and SoundFile are paths already and skip the table. TemplateOrPath
// is tried as a path first and then as a key. A new kind needs a branch in both Fault and
// KindName.
enum class Kind { Text, Image, Picture, Sound, SoundFile, Template, TemplateOrPath };

// `where` serves the report only: file and line for a key found in code, the relative path for one
// in a template, and a phrase for one built from data.
struct Named {
    Kind kind;
    std::string key;
    std::string where;
};

/// A call that takes a key (or a path) as its first argument. A receiver, when given, must stand right before it.
struct CallForm {
    const char* call;
    // Left empty, the call counts on any object or on none. With entries, one of them must be
    // joined to the call by "." or "->".
    std::vector<const char*> receivers;
    Kind kind;
};

// Receivers are listed where the name alone is ambiguous. LoadByKey takes an image key on
// TextureCache and a template key on PrefabCache, and GetString on Config reads settings rather
// than texts. A method that newly takes a key must be added here, or the keys passed to it go
// unchecked.
const std::vector<CallForm>& CallForms() {
    static const std::vector<CallForm> forms = {
        {"GetString", {"Language::main()", "language", "lang"}, Kind::Text},
        {"GetReplaceString", {"Language::main()", "language", "lang"}, Kind::Text},
        {"GetTextOfKey", {}, Kind::Text},
        {"SetKeyText", {}, Kind::Text},
        {"UpdateTextByKey", {}, Kind::Text},
        {"UpdateImageByKey", {}, Kind::Image},
        {"GetImage", {"ImageRes::main()"}, Kind::Image},
        {"GetImageBoard", {"ImageRes::main()"}, Kind::Image},
        {"LoadByKey", {"TextureCache::main()"}, Kind::Image},
        {"LoadByKey", {"PrefabCache::main()"}, Kind::Template},
        {"GetPrefab", {"ConfigPrefab::main()"}, Kind::Template},
        {"ShowByKey", {}, Kind::Template},
        {"ShowByKeyLogged", {}, Kind::Template},
        {"LoadViewPrefabByKey", {}, Kind::Template},
        {"LoadPrefab", {}, Kind::Template},
        {"Show", {}, Kind::TemplateOrPath},
        {"PlayByKey", {}, Kind::Sound},
        {"GetAudio", {"ConfigAudio::main()"}, Kind::Sound},
        {"PlayFile", {}, Kind::SoundFile},
        {"Load", {"AudioCache::main()"}, Kind::SoundFile},
    };
    return forms;
}

/// The text with comments blanked out (strings kept, so that a "//" inside a URL stays).
std::string WithoutComments(const std::string& text) {
    // Works on a copy of the same length: comment characters become spaces and line breaks stay,
    // so an offset in the result still gives the right line number for a report.
    std::string out = text;
    bool inString = false;
    for (size_t i = 0; i < out.size(); ++i) {
        if (inString) {
            // The character after a backslash is skipped, so an escaped quote does not end the
            // string.
            if (out[i] == '\\')
                ++i;
            else if (out[i] == '"')
                inString = false;
        } else if (out[i] == '"' && (i == 0 || out[i - 1] != '\'')) {
            // A quote that directly follows an apostrophe is the character literal '"' and opens
            // no string. Without that exception, everything after it would be read inside out:
            // code as string and string as code.
            inString = true;
        } else if (out.compare(i, 2, "//") == 0) {
            // The fill stops before the line break; with no further break the comment runs to the
            // end of the text.
            size_t end = out.find('\n', i);
            std::fill(out.begin() + static_cast<long>(i),
                      end == std::string::npos ? out.end() : out.begin() + static_cast<long>(end), ' ');
        }
    }
    return out;
}

std::string Trim(std::string_view text) {
    size_t begin = text.find_first_not_of(" \t\n");
    size_t end = text.find_last_not_of(" \t\n");
    // An all-blank text has no first character to keep, so it returns empty before `end` is used
    // in the subtraction.
    return begin == std::string_view::npos ? std::string() : std::string(text.substr(begin, end - begin + 1));
}

/// The first argument of the call whose '(' is at `open`, up to its first top-level ',' or ')'.
std::string FirstArgument(const std::string& text, size_t open) {
    // Depth counts the brackets opened inside the argument, so their commas do not end it: for
    // `GetString(pick(a, b), 3)` the result is `pick(a, b)`. Commas and brackets inside a string
    // are skipped as well. If the text ends first, the result is empty and names no key.
    int depth = 0;
    bool inString = false;
    for (size_t i = open + 1; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '(' || c == '[' || c == '{') {
            ++depth;
        } else if ((c == ')' || c == ']' || c == '}') && depth > 0) {
            --depth;
        } else if ((c == ',' || c == ')') && depth == 0) {
            return Trim(std::string_view(text).substr(open + 1, i - open - 1));
        }
    }
    return {};
}

bool IsNameChar(char c) {
    // The cast matters because the sources hold UTF-8 text: passing a negative char to isalnum is
    // undefined behaviour.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

/// The word that ends right before `end` (after skipping spaces), and where it starts.
std::string_view WordBefore(std::string_view text, size_t& end) {
    while (end > 0 && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    size_t start = end;
    while (start > 0 && IsNameChar(text[start - 1])) --start;
    // `end` moves to the start of the word, so repeated calls walk backwards through a
    // declaration. When punctuation stands there, the word is empty and `end` stays at that
    // character, which the caller can then inspect.
    std::string_view word = text.substr(start, end - start);
    end = start;
    return word;
}

/// Every name defined with a text literal: `const char* kName = "..."`, `char kName[] = "..."`,
/// `std::string name = "..."`, `std::string_view name{"..."}`.
std::map<std::string, std::string> LiteralDefinitions(std::string_view text) {
    // Each quote is taken as a possible initial value, and the declaration is read backwards from
    // it. For `static constexpr char kLogo[] = "Logo"` the steps pass the '=', then "[]", then
    // read the name kLogo and the type char. `std::string` reads as "string", because ':' ends a
    // word.
    std::map<std::string, std::string> found;
    for (size_t quote = text.find('"'); quote != std::string_view::npos; quote = text.find('"', quote + 1)) {
        size_t at = quote;
        while (at > 0 && text[at - 1] == ' ') --at;
        // A comparison such as `x == "a"` gets past this test, but the second '=' then yields an
        // empty name and it is dropped below.
        if (at == 0 || (text[at - 1] != '=' && text[at - 1] != '{')) continue;
        --at;
        while (at > 0 && text[at - 1] == ' ') --at;
        if (at >= 2 && text.substr(at - 2, 2) == "[]") at -= 2;
        std::string_view name = WordBefore(text, at);
        std::string_view type = WordBefore(text, at);
        if (type == "const") type = WordBefore(text, at);
        // In `const char* kName` the word before the name is empty because of the '*'. Stepping
        // over it reveals "char". The check for "const" above covers `char* const kName` in the
        // same way.
        if (type.empty() && at > 0 && text[at - 1] == '*') {
            --at;
            type = WordBefore(text, at);
        }
        if (name.empty() || (type != "char" && type != "string" && type != "string_view")) continue;
        size_t close = text.find('"', quote + 1);
        if (close == std::string_view::npos) break;
        // emplace keeps the first definition of a name in a file; a later one with the same name
        // is ignored.
        found.emplace(name, text.substr(quote + 1, close - quote - 1));
        // Continuing from the closing quote keeps it from being examined as the start of another
        // literal.
        quote = close;
    }
    return found;
}

/// The C++ sources, each as text without comments, by path relative to the source root.
class Sources {
public:
    /// The sources under src/.
    Sources() {
        const fs::path root = fs::path(LADDER_SOURCE_DIR) / "src";
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            const std::string ext = entry.path().extension().string();
            if (ext != ".cpp" && ext != ".h") continue;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            // Paths are relative to the source root, so they begin with "src/", and generic_string
            // writes them with '/' on every platform.
            Add(fs::relative(entry.path(), LADDER_SOURCE_DIR).generic_string(), text.str());
        }
    }
    /// Sources given by path and text.
    explicit Sources(const std::map<std::string, std::string>& texts) {
        // Lets a test hand in small sources of its own, so the scan can be checked without reading
        // the real ones.
        for (const auto& [file, text] : texts) Add(file, text);
    }
    const std::map<std::string, std::string>& files() const { return files_; }

    /// The literal that a name is defined with: a constant (kName, NAME) in `file`, its header or anywhere; any other
    /// name (a field's default) in `file` or its header only. None for a name defined without a literal.
    std::optional<std::string> Literal(const std::string& file, const std::string& qualified) const {
        // Qualifiers are cut off before the look-up: `UIShare::kIconPathStart` is searched as
        // kIconPathStart, since definitions are recorded by bare name.
        const size_t colon = qualified.rfind(':');
        const std::string name = colon == std::string::npos ? qualified : qualified.substr(colon + 1);
        // The order sets the priority: the file itself, then its header ("src/a/view.cpp" gives
        // "src/a/view.h"), then for constants the remaining files in path order. When two files
        // define the same constant name, the nearer one therefore wins.
        std::vector<std::string> places = {file};
        if (file.ends_with(".cpp")) places.push_back(file.substr(0, file.size() - 4) + ".h");
        // A constant is a 'k' followed by a capital, or at least two characters of capitals,
        // digits and underscores. A field such as keyName fails both forms, so a field of the same
        // name in an unrelated class cannot supply its value.
        static const std::regex constantName("k[A-Z][A-Za-z0-9_]*|[A-Z][A-Z0-9_]+");
        if (std::regex_match(name, constantName))
            for (const auto& [path, names] : definitions_) places.push_back(path);
        for (const std::string& place : places) {
            auto names = definitions_.find(place);
            if (names == definitions_.end()) continue;
            if (auto it = names->second.find(name); it != names->second.end()) return it->second;
        }
        return std::nullopt;
    }

private:
    void Add(const std::string& file, const std::string& text) {
        files_[file] = WithoutComments(text);
        // Definitions are gathered from the text already without comments, so one that is
        // commented out does not count.
        definitions_[file] = LiteralDefinitions(files_[file]);
    }
    std::map<std::string, std::string> files_;
    std::map<std::string, std::map<std::string, std::string>> definitions_;
};

/// The keys a call's argument names: a literal, a name defined with one, or either branch of a choice between them.
/// A key built at run time (a '+' in it, a variable) names nothing here.
std::vector<std::string> KeysOfArgument(const Sources& sources, const std::string& file, const std::string& arg) {
    static const std::regex literal(R"re(^"([^"]*)"$)re");
    static const std::regex constant(R"(^[A-Za-z_][A-Za-z0-9_]*(::[A-Za-z_][A-Za-z0-9_]*)*$)");
    // Tests the whole argument, so a '+' in one branch of a choice drops both branches.
    if (arg.find('+') != std::string::npos || arg.find("->") != std::string::npos) return {};
    std::vector<std::string> parts;
    if (size_t question = arg.find('?'); question != std::string::npos) {
        std::string rest = arg.substr(question + 1);
        // The separator is searched with its spaces so that the "::" of a qualified name is not
        // taken for it. `on ? kKeyTitle : "Off"` gives the parts kKeyTitle and "Off", the latter
        // still in its quotes.
        size_t colon = rest.find(" : ");
        if (colon == std::string::npos) return {};
        parts = {Trim(rest.substr(0, colon)), Trim(rest.substr(colon + 3))};
    } else {
        parts = {arg};
    }
    std::vector<std::string> keys;
    for (const std::string& part : parts) {
        std::smatch match;
        if (std::regex_match(part, match, literal)) {
            keys.push_back(match[1].str());
        } else if (std::regex_match(part, constant)) {
            // An ordinary variable also has the shape of a name; with no literal definition found
            // for it, it adds nothing.
            if (auto value = sources.Literal(file, part)) keys.push_back(*value);
        }
    }
    return keys;
}

bool HasReceiver(const std::string& text, size_t at, const CallForm& form) {
    if (form.receivers.empty()) return true;
    for (const char* receiver : form.receivers) {
        for (const std::string joint : {".", "->"}) {
            const std::string before = std::string(receiver) + joint;
            // The length test comes first: `at` is unsigned, and the subtraction would wrap around
            // for a call near the start of the text.
            if (at < before.size() || text.compare(at - before.size(), before.size(), before) != 0) continue;
            const size_t start = at - before.size();
            // The receiver must be a whole word: "lang" is accepted in `lang.GetString(` but not
            // in `mylang.GetString(`.
            if (start == 0 || !IsNameChar(text[start - 1])) return true;
        }
    }
    return false;
}

/// Where the '(' of the call starting at `at` is: right after the name, or after a template argument list.
std::optional<size_t> OpenParen(const std::string& text, size_t afterName) {
    // This test also makes the call name end here. For "Show" found at the start of `ShowByKey(`
    // the next character is 'B', so the shorter form does not claim the longer call.
    if (afterName < text.size() && text[afterName] == '(') return afterName;
    if (afterName >= text.size() || text[afterName] != '<') return std::nullopt;
    size_t close = text.find('>', afterName);
    if (close == std::string::npos || close + 1 >= text.size() || text[close + 1] != '(') return std::nullopt;
    // Only names and "::" may stand between the angle brackets, as in `LoadByKey<UIGame>(`. Any
    // other character, a space included, rejects the match, which keeps comparisons out.
    for (size_t i = afterName + 1; i < close; ++i)
        if (!IsNameChar(text[i]) && text[i] != ':') return std::nullopt;
    return close + 1;
}

// Runs every call form over every source. A match must begin as a whole word, be followed by an
// opening parenthesis and have a listed receiver, if the form asks for one. Its first argument
// then goes to KeysOfArgument. One call can yield two keys, and a key used in several places is
// listed once for each, so a report can name them all.
std::vector<Named> KeysNamedByCode(const Sources& sources) {
    std::vector<Named> named;
    for (const auto& [file, text] : sources.files()) {
        for (const CallForm& form : CallForms()) {
            const std::string call = form.call;
            for (size_t at = text.find(call); at != std::string::npos; at = text.find(call, at + 1)) {
                if (at > 0 && IsNameChar(text[at - 1])) continue;
                const std::optional<size_t> open = OpenParen(text, at + call.size());
                if (!open || !HasReceiver(text, at, form)) continue;
                // Counts the line breaks before the call and adds one, which relies on
                // WithoutComments keeping every break in place.
                const std::string line =
                    std::to_string(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n') + 1);
                for (std::string& key : KeysOfArgument(sources, file, FirstArgument(text, *open)))
                    if (!key.empty()) named.push_back({form.kind, std::move(key), file + ":" + line});
            }
        }
    }
    return named;
}

/// Every file below each root with the ending, by its path relative to the root; earlier roots win.
std::map<std::string, fs::path> FilesBelow(const std::vector<fs::path>& roots, const std::string& ending) {
    std::map<std::string, fs::path> found;
    for (const fs::path& root : roots) {
        // A root that is no folder is passed over, because the directory iterator would throw on
        // it.
        if (!fs::is_directory(root)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root))
            if (entry.path().extension() == ending)
                found.emplace(fs::relative(entry.path(), root).generic_string(), entry.path());
    }
    return found;
}

// Walks the JSON at any depth: array items and object members are visited in turn, while other
// values end the descent. A key is recognised by its field name, so where the object sits in the
// template makes no difference.
void KeysOfTemplateValue(const nlohmann::json& value, const std::string& where, std::vector<Named>& named) {
    if (value.is_array()) {
        for (const auto& item : value) KeysOfTemplateValue(item, where, named);
        return;
    }
    if (!value.is_object()) return;
    for (const auto& [field, member] : value.items()) {
        // A blank string means that the field names nothing, so it is not listed.
        if (member.is_string() && !Trim(member.get<std::string>()).empty()) {
            const std::string text = member.get<std::string>();
            // Matched by prefix, so a longer field name that begins with keyText counts too.
            if (field.starts_with("keyText")) named.push_back({Kind::Text, text, where});
            if (field.starts_with("keyImage")) named.push_back({Kind::Image, text, where});
            if (field == "prefab") named.push_back({Kind::TemplateOrPath, text, where});
        }
        // Covers a sprite written as an object with a path. One written as a plain string is left
        // to TemplateFaults, where loading the template shows whether the picture exists.
        if (field == "sprite" && member.is_object() && member.contains("path") && member["path"].is_string())
            named.push_back({Kind::Picture, member["path"].get<std::string>(), where});
        KeysOfTemplateValue(member, where, named);
    }
}

std::vector<Named> KeysNamedByTemplates(const engine::Assets& assets) {
    std::vector<Named> named;
    for (const auto& [relative, file] : FilesBelow(assets.roots().resources, ".prefab")) {
        std::ifstream in(file);
        // The last argument turns exceptions off: a broken file comes back as a discarded value
        // and the scan goes on with the other templates.
        nlohmann::json root = nlohmann::json::parse(in, nullptr, false);
        if (root.is_discarded()) {
            // The broken template joins the list under its own file name, with the reason in
            // `where`.
            named.push_back({Kind::TemplateOrPath, relative, relative + " (not valid JSON)"});
            continue;
        }
        KeysOfTemplateValue(root, relative, named);
    }
    return named;
}

/// Keys the code builds at run time from the configuration and the game-resource pack.
std::vector<Named> KeysBuiltFromData() {
    // Reads the configuration, learn cards and skins of the current run, so an AppRun for the
    // edition must be alive when this is called.
    std::vector<Named> named;
    Config& config = Config::main();
    const std::string type = config.GameTypeName();
    // The type name is appended as it is: for a type "Abc" the keys are UIGameAbc, UIAdHomeAbc and
    // UIIconAbc.
    named.push_back({Kind::Template, "UIGame" + type, "the game screen of app type " + type});
    named.push_back({Kind::Template, "UIAdHome" + type, "the feature-graphic page of app type " + type});
    named.push_back({Kind::Template, "UIIcon" + type, "the icon page of app type " + type});
    auto upper = [](std::string text) {
        std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
        return text;
    };
    for (const SharePlatformInfo& platform : config.listSharePlatform) {
        // The text key uses the source in capitals and the picture path uses it unchanged: a
        // source "abc" needs the text SHARE_TITLE_ABC and a picture whose path ends in "abc".
        named.push_back({Kind::Text, "SHARE_TITLE_" + upper(platform.source), "share platform " + platform.source});
        named.push_back(
            {Kind::Picture, UIShare::kIconPathStart + platform.source, "share platform " + platform.source});
    }
    for (const ItemInfo& store : config.listAppStore) {
        named.push_back({Kind::Text, UIComment::kTitlePrefix + upper(store.source), "store " + store.source});
        named.push_back({Kind::Picture, UIComment::kPicPrefix + store.source, "store " + store.source});
    }
    // The cards are parsed before the list is read, as are the skins through Init further down.
    GameLearnData::main().ParseItems();
    for (const auto& card : GameLearnData::main().listItem) {
        // A card's id doubles as the key of its text, whereas its pic is a path and needs no
        // table.
        named.push_back({Kind::Text, card->id, GameLearnData::FilePath()});
        named.push_back({Kind::Picture, card->pic, GameLearnData::FilePath()});
    }
    SkinData::main().Init();
    for (const SkinInfo& skin : SkinData::main().listItem)
        named.push_back({Kind::Image, skin.keyPic, std::string("the skin file ") + SkinData::kFileName});
    return named;
}

// The ending is cut off first, so an entry written "a/b/c.png" is also satisfied by a packaged
// a/b/c.jpg. If no packaged picture fits, the path is tried unchanged as an asset and then as a
// plain file.
bool PictureExists(const engine::Assets& assets, const std::string& path) {
    return assets.FindResource(FileUtil::GetFileBeforeExtWithOutDot(path), {".png", ".jpg", ".jpeg"}) ||
           FileUtil::FileIsExistAsset(path) || FileUtil::FileIsExist(path);
}

// Follows the same three steps as PictureExists, with the sound endings.
bool SoundExists(const engine::Assets& assets, const std::string& path) {
    return assets.FindResource(FileUtil::GetFileBeforeExtWithOutDot(path), {".wav", ".ogg", ".mp3"}) ||
           FileUtil::FileIsExistAsset(path) || FileUtil::FileIsExist(path);
}

bool TemplateExists(const engine::Assets& assets, const std::string& path) {
    // The path carries no ending here. The empty test matters for Fault, which passes on what the
    // template table returned even when the key had no entry.
    return !path.empty() && assets.FindResource(path, {".prefab"});
}

/// What is wrong with a named key in this run's tables and files; "" when it resolves.
std::string Fault(const engine::Assets& assets, const Named& named) {
    // The tables belong to the current run, so the answer holds for that edition only. A key that
    // leads to a file can fail in two ways, no table entry or no file behind the entry, and each
    // has its own message so that the reader knows which to mend.
    switch (named.kind) {
        case Kind::Text:
            return Language::main().IsContainsKey(named.key) ? "" : "no text in the language tables";
        case Kind::Image: {
            std::string path = ImageRes::main().GetImage(named.key);
            if (path.empty()) return "no entry in the image table";
            return PictureExists(assets, path) ? "" : "its picture " + path + " is missing";
        }
        case Kind::Picture:
            return PictureExists(assets, named.key) ? "" : "no such picture";
        case Kind::Sound: {
            std::string path = ConfigAudio::main().GetAudio(named.key);
            if (path.empty()) return "no entry in the sound table";
            return SoundExists(assets, path) ? "" : "its sound " + path + " is missing";
        }
        case Kind::SoundFile:
            return SoundExists(assets, named.key) ? "" : "no such sound";
        case Kind::Template: {
            std::string path = ConfigPrefab::main().GetPrefab(named.key);
            if (path.empty()) return "no entry in the template table";
            return TemplateExists(assets, path) ? "" : "its template " + path + " is missing";
        }
        case Kind::TemplateOrPath:
            // A path that exists settles it; only otherwise is the name looked up as a key.
            if (TemplateExists(assets, named.key)) return "";
            return TemplateExists(assets, ConfigPrefab::main().GetPrefab(named.key)) ? "" : "no such template or key";
    }
    return "";
}

const char* KindName(Kind kind) {
    switch (kind) {
        case Kind::Text:
            return "text";
        case Kind::Image:
            return "image key";
        case Kind::Picture:
            return "picture";
        case Kind::Sound:
            return "sound key";
        case Kind::SoundFile:
            return "sound";
        case Kind::Template:
            return "template key";
        case Kind::TemplateOrPath:
            return "template";
    }
    return "";
}

/// Every entry of a key table whose file is missing.
std::vector<std::string> BrokenEntries(const engine::Assets& assets, const ConfigBase& table, Kind kind) {
    // Checks the opposite direction from Fault: it starts from the table, so an entry that no code
    // or template names is covered as well.
    std::vector<std::string> broken;
    for (const auto& item : table.listItem) {
        // A table file that gave no JSON has no entries to check.
        if (!item->rootJson) continue;
        for (const auto& [key, value] : item->rootJson->items()) {
            // An entry is either an object with a path field or the path itself; any other type
            // gives "" and is passed over below as blank.
            std::string path = value.is_object()   ? value.value(ImageResInternal::KEY_PATH, "")
                               : value.is_string() ? value.get<std::string>()
                                                   : "";
            if (Trim(path).empty()) continue;
            // Paths in a cloud table are relative to the cloud resource folder and have to be
            // joined to it before the check.
            if (item->isCloud) path = ResManager::dirCloudRes() + "/" + path;
            // Any kind other than Image and Sound is checked as a template, so callers should pass
            // only Image, Sound or Template.
            bool found = kind == Kind::Image   ? PictureExists(assets, path)
                         : kind == Kind::Sound ? SoundExists(assets, path)
                                               : TemplateExists(assets, path);
            if (!found) broken.push_back(item->fileJson + ": " + key + " → " + path + " is missing");
        }
    }
    return broken;
}

std::string EditionName(const std::string& edition) {
    return edition.empty() ? "the base edition" : "edition " + edition;
}

AppRun RunOf(const std::string& edition) {
    // The base edition becomes an empty list, not a list holding an empty name. The run is built
    // directly in the caller's variable, without a copy or move.
    return AppRun({.editions = edition.empty() ? std::vector<std::string>{} : std::vector<std::string>{edition}});
}

/// The errors logged while it lives; workers log too, hence the lock.
class LoggedErrors {
public:
    // The sink keeps this object's address. That is why copying is ruled out and why the
    // destructor removes the sink before the lock and the lines are gone.
    LoggedErrors() {
        engine::Log::SetSink([this](engine::LogLevel level, const std::string& line) {
            if (level != engine::LogLevel::Error) return;
            std::lock_guard lock(mutex_);
            lines_.push_back(line);
        });
    }
    ~LoggedErrors() { engine::Log::SetSink(nullptr); }
    LoggedErrors(const LoggedErrors&) = delete;
    LoggedErrors& operator=(const LoggedErrors&) = delete;

    std::vector<std::string> Take() {
        std::lock_guard lock(mutex_);
        // Handing over and emptying happen under one lock, so an error from a worker is neither
        // lost nor returned twice.
        return std::exchange(lines_, {});
    }

private:
    std::mutex mutex_;
    std::vector<std::string> lines_;
};

/// An animator reads its controller when it first plays, not when its template loads: load them as it would. The
/// run keeps a controller that failed as none and logs that once, so a missing one is also reported here.
void LoadControllers(engine::Run& run, const engine::GameObject& object, std::vector<std::string>& missing) {
    // Goes through an object's components and then its children, so an animator at any depth of
    // the built template is reached.
    for (const auto& component : object.components()) {
        const auto* animator = dynamic_cast<const engine::Animator*>(component.get());
        // An animator without a controller name is no fault. Load is called only for a name that
        // is set, and a null result is what gets reported.
        if (animator && !animator->controller.empty() && !engine::AnimatorController::Load(run, animator->controller))
            missing.push_back(object.name + ": no animator controller '" + animator->controller + "'");
    }
    for (const auto& child : object.children()) LoadControllers(run, *child, missing);
}

/// Loads and builds every template below the roots with the engine's loader, which reads every picture, sound, model
/// and nested template that a field holds: what it refuses or logs, each line naming the template.
std::vector<std::string> TemplateFaults(engine::Run& run, const std::vector<fs::path>& roots) {
    constexpr std::string_view kEnding = ".prefab";
    std::vector<std::string> faults;
    // Must exist before the first load, since it records only what is logged during its lifetime.
    LoggedErrors errors;
    for (const auto& [relative, file] : FilesBelow(roots, std::string(kEnding))) {
        try {
            // The loader takes the path without its ending: "Broken/T0.prefab" loses seven
            // characters and becomes "Broken/T0".
            auto prefab = engine::Prefab::Load(run, relative.substr(0, relative.size() - kEnding.size()));
            std::vector<std::string> missing;
            LoadControllers(run, *prefab->Build(), missing);
            for (const std::string& line : missing) faults.push_back(relative + ": " + line);
        } catch (const engine::TemplateError& error) {
            // A refused template ends only its own turn; the loop carries on, so one run lists the
            // faults of all of them.
            faults.push_back(error.what());
        }
        // Placed after the try block so that errors logged before a refusal are collected too.
        // Emptying the list at each turn keeps them from being blamed on the next template.
        for (const std::string& line : errors.Take()) faults.push_back(relative + ": " + line);
    }
    return faults;
}

// The sample mixes calls that must be found with look-alikes that must not: a call in a comment,
// GetString on Config, a key joined with '+', a variable with no literal, and ShowFull, which
// merely begins like a listed call. The definition of View::Show itself also matches a form, but
// its empty argument names no key.
TEST(NamedKeys, TheScanFindsKeysByTheirCallFormsOnly) {
    const Sources sources({{"src/a/view.h", "struct View {\n    std::string keyName = \"FieldDefault\";\n};\n"},
                           {"src/a/view.cpp", R"(
constexpr const char* kKeyTitle = "Title";
static constexpr char kLogo[] = "Logo";
void View::Show() {
    text->SetText(Language::main().GetString("Play") + ":");
    label->SetKeyText(on ? kKeyTitle : "Off");
    image->UpdateImageByKey(kLogo);
    PrefabCache::main().LoadByKey<UIGame>(keyName);
    AudioPlay::main()->PlayByKey("Click");  // PlayByKey("InAComment")
    Config::main().GetString("APP_TYPE");
    Language::main().GetString("SHARE_" + source);
    TextureCache::main().LoadByKey(key);
    ShowFull(Language::main().GetString(kElsewhere));
})"},
                           {"src/b/names.h", "inline constexpr const char* kElsewhere = \"Elsewhere\";\n"}});
    // A set, because neither the order of the finds nor repeated ones matter to this test.
    std::set<std::pair<int, std::string>> found;
    for (const Named& named : KeysNamedByCode(sources)) found.emplace(static_cast<int>(named.kind), named.key);
    // FieldDefault comes from the header beside view.cpp, and Elsewhere from an unrelated header,
    // which is open to it only because kElsewhere has the form of a constant.
    const std::set<std::pair<int, std::string>> expected = {{static_cast<int>(Kind::Text), "Play"},
                                                            {static_cast<int>(Kind::Text), "Title"},
                                                            {static_cast<int>(Kind::Text), "Off"},
                                                            {static_cast<int>(Kind::Image), "Logo"},
                                                            {static_cast<int>(Kind::Template), "FieldDefault"},
                                                            {static_cast<int>(Kind::Sound), "Click"},
                                                            {static_cast<int>(Kind::Text), "Elsewhere"}};
    EXPECT_EQ(found, expected);
}

/// The characters of a text that the faces that draw text have no glyph for, each once.
std::vector<char32_t> MissingGlyphs(engine::FontLibrary& fonts, const std::string& text) {
    std::vector<char32_t> missing;
    for (char32_t c : engine::DecodeUtf8(text)) {
        // Line breaks, tabs and the zero-width space U+200B need no glyph, so a face without them
        // is no fault.
        const bool drawsNothing = c == U'\n' || c == U'\r' || c == U'\t' || c == 0x200B;
        if (drawsNothing || !fonts.FindGlyph(engine::FontLibrary::kDefaultChain, c).missing) continue;
        // Looking through the list keeps the characters in the order of their first appearance.
        if (std::find(missing.begin(), missing.end(), c) == missing.end()) missing.push_back(c);
    }
    return missing;
}

std::string CodePoint(char32_t c) {
    std::ostringstream out;
    // The cast makes the stream print a number. The width is a minimum: 0xE9 becomes U+00E9, while
    // 0x1F600 keeps its five digits.
    out << "U+" << std::hex << std::uppercase << std::setw(4) << std::setfill('0') << static_cast<uint32_t>(c);
    return out.str();
}

// The parameter is an edition's name; an empty one stands for the base edition.
class NamedKeysInEdition : public ::testing::TestWithParam<std::string> {};

TEST_P(NamedKeysInEdition, EveryKeyThatTheCodeOrATemplateNamesResolves) {
    const Sources sources;
    const std::vector<Named> byCode = KeysNamedByCode(sources);
    // Guards against a scan that silently stops matching: with no keys found, every check below
    // would pass without testing anything.
    ASSERT_GT(byCode.size(), 50u) << "the scan of the calls that take a key found almost nothing";
    const std::string& edition = GetParam();
    AppRun app = RunOf(edition);
    const engine::Assets& assets = app.run().assets;
    std::vector<Named> named = byCode;
    // Both lists depend on the edition and are gathered after the run has started, unlike the keys
    // from code, which are the same for each edition.
    for (auto more : {KeysNamedByTemplates(assets), KeysBuiltFromData()})
        named.insert(named.end(), more.begin(), more.end());
    std::set<std::string> reported;
    for (const Named& one : named) {
        std::string fault = Fault(assets, one);
        if (fault.empty()) continue;
        const std::string line = EditionName(edition) + ": " + KindName(one.kind) + " '" + one.key + "' named at " +
                                 one.where + ": " + fault;
        // Identical lines are reported once. ADD_FAILURE does not stop the test, so a single run
        // shows every key that fails.
        if (reported.insert(line).second) ADD_FAILURE() << line;
    }
    for (const auto& broken :
         {BrokenEntries(assets, ImageRes::main(), Kind::Image), BrokenEntries(assets, ConfigAudio::main(), Kind::Sound),
          BrokenEntries(assets, ConfigPrefab::main(), Kind::Template)})
        for (const std::string& line : broken) ADD_FAILURE() << EditionName(edition) << ": " << line;
}

TEST_P(NamedKeysInEdition, TheLearnCardsReadingsHaveGlyphs) {
    AppRun app = RunOf(GetParam());
    engine::FontLibrary fonts;
    // The cards come from the edition's own data, so the run is started first and the list is read
    // only after parsing.
    GameLearnData::main().ParseItems();
    for (const auto& card : GameLearnData::main().listItem)
        for (char32_t c : MissingGlyphs(fonts, card->artist))
            ADD_FAILURE() << EditionName(GetParam()) << ": " << GameLearnData::FilePath() << ": card " << card->id
                          << ": no glyph for " << CodePoint(c) << " in its reading '" << card->artist << "'";
}

TEST_P(NamedKeysInEdition, EveryTemplateLoadsWithWhatItNames) {
    AppRun app = RunOf(GetParam());
    engine::Run& run = app.run();
    // Without a template to load, the loop below would pass having checked nothing.
    ASSERT_FALSE(FilesBelow(run.assets.roots().resources, ".prefab").empty());
    for (const std::string& fault : TemplateFaults(run, run.assets.roots().resources))
        ADD_FAILURE() << EditionName(GetParam()) << ": " << fault;
}

INSTANTIATE_TEST_SUITE_P(Editions, NamedKeysInEdition, ::testing::ValuesIn(Editions()), EditionTestName);

// Confirms that TemplateFaults can fail at all. Each case gets a template of its own with one bad
// reference, so a fault line can be matched to the case that caused it.
TEST(NamedKeys, LoadingTheTemplatesFindsWhatTheyNameAndIsMissing) {
    struct Case {
        const char* what;
        const char* object;
        // Compared as a substring, so the wording around the name may change freely.
        const char* fault;  // a part of the fault line
    };
    const Case cases[] = {
        {"a picture written as a path", R"({"Image": {"sprite": "Nowhere/pic"}})", "Nowhere/pic"},
        {"a picture written as {path}", R"({"Image": {"sprite": {"path": "Nowhere/sliced"}}})", "Nowhere/sliced"},
        {"a texture", R"({"RawImage": {"texture": "Nowhere/tex"}})", "Nowhere/tex"},
        {"a sound", R"({"AudioSource": {"clip": "Nowhere/clip"}})", "Nowhere/clip"},
        {"a model", R"({"Model": {"path": "Nowhere/model"}})", "Nowhere/model"},
        {"a nested template", R"({"prefab": "Nowhere/Inner"})", "Nowhere/Inner"},
        {"a template that a list makes its items from", R"({"UISegment": {"segmentItem": "Nowhere/Item"}})",
         "Nowhere/Item"},
        {"an animator controller", R"({"Animator": {"controller": "Nowhere/Controller"}})", "Nowhere/Controller"},
    };
    // The broken templates are written before the run starts with this folder as an overlay.
    ScratchFolder overlay;
    for (size_t i = 0; i < std::size(cases); ++i)
        overlay.Write("Resources/Broken/T" + std::to_string(i) + ".prefab",
                      std::string(R"({"name": "T", "children": [)") + cases[i].object + "]}");
    AppRun app({.overlays = {overlay.path()}});
    // Only the overlay is scanned, so faults in the app's own templates cannot affect the result.
    const std::vector<std::string> faults = TemplateFaults(app.run(), {overlay.path() / "Resources"});
    for (size_t i = 0; i < std::size(cases); ++i) {
        const std::string file = "Broken/T" + std::to_string(i) + ".prefab";
        // The file and the absent name must stand in the same line: for the sound, case 3, that
        // means Broken/T3.prefab together with Nowhere/clip.
        EXPECT_TRUE(std::any_of(faults.begin(), faults.end(),
                                [&](const std::string& line) {
                                    return line.find(file) != std::string::npos &&
                                           line.find(cases[i].fault) != std::string::npos;
                                }))
            << cases[i].what << " is not reported as missing; the faults:\n"
            << ::testing::PrintToString(faults);
    }
}

// Every table is checked in each of these; a language left out of the list is not checked at all.
constexpr int kLanguages[] = {SystemLanguage::English, SystemLanguage::Chinese, SystemLanguage::Japanese,
                              SystemLanguage::French,  SystemLanguage::German,  SystemLanguage::Italian,
                              SystemLanguage::Korean,  SystemLanguage::Russian, SystemLanguage::Spanish};

// Works on the built files without starting the app: each .csv below the base assets and below
// every edition is loaded as a language table, once per language.
TEST(NamedKeys, EveryKeyHasATextInEveryLanguageAndEveryCharacterHasAGlyph) {
    const fs::path build(LADDER_BUILD_DIR);
    std::vector<fs::path> roots = {build / "Assets"};
    for (const auto& entry : fs::directory_iterator(build / "editions")) roots.push_back(entry.path());
    engine::FontLibrary fonts;
    // Asserted first because, with no faces loaded, the glyph checks would say nothing about the
    // translations.
    ASSERT_TRUE(fonts.HasFaces());
    std::vector<fs::path> tables;
    for (const fs::path& root : roots)
        for (const auto& entry : fs::recursive_directory_iterator(root))
            if (entry.path().extension() == ".csv") tables.push_back(entry.path());
    ASSERT_FALSE(tables.empty());
    for (const fs::path& file : tables) {
        const std::string name = fs::relative(file, build).generic_string();
        std::ifstream in(file, std::ios::binary);
        // The extra parentheses around the first iterator are needed: without them the line would
        // declare a function instead of a vector.
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (int language : kLanguages) {
            // A new table for each language keeps texts of the previous one from standing in for a
            // translation that is absent.
            LTLocalization table;
            table.fileName = name;
            table.Init(bytes);
            table.SetLanguage(language);
            // Kept per file and language, so a character without a glyph is reported once, with
            // the first key that contains it.
            std::set<char32_t> reported;
            for (const auto& [key, text] : table.textData) {
                // Trimmed first, so a translation made only of spaces counts as having no text.
                if (Trim(text).empty())
                    ADD_FAILURE() << name << " (" << LTLocalization::GetLanguageAB(language) << "): key " << key
                                  << " has no text";
                for (char32_t c : MissingGlyphs(fonts, text))
                    if (reported.insert(c).second)
                        ADD_FAILURE() << name << " (" << LTLocalization::GetLanguageAB(language) << "): key " << key
                                      << ": no glyph for " << CodePoint(c);
            }
        }
    }
}

}  // namespace
