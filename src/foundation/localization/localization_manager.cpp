/*
 * Keeps the player's locale in the device settings and serves texts and resource paths by it.
 * GetText fills the table in memory on first use through LoadJson. LoadJson finds its JSON through
 * ResourcePath like any other resource, so the table itself can come from the locale's folder.
 */
#include "foundation/localization/localization_manager.h"

#include "engine/assets/text_asset.h"
#include "engine/core/json.h"
#include "engine/core/record.h"
#include "engine/device/device.h"
#include "engine/device/storage_fault.h"
#include "engine/format/strings.h"

namespace tunora::LocalizationManager {
namespace {

constexpr std::string_view LOCALE_KEY = "locale";
constexpr std::string_view JSON_PATH = "Common/ScriptText";

struct ScriptTextItem {
  std::string code;
  std::string text;
  RECORD_FIELDS(code, text)
};

struct ScriptText {
  std::vector<ScriptTextItem> items;
  RECORD_FIELDS(items)
};

std::map<std::string, std::string, std::less<>> s_textList;
std::set<std::string> s_checkLocaleList;

// Without a slash rfind gives npos, and npos + 1 is 0, so the whole path is taken.
// "Common/ScriptText" gives "scripttext".
std::string FileName(std::string_view path) { return ToLower(path.substr(path.rfind('/') + 1)); }

void FillCheckLocaleList(const std::string& folder) {
  if (!s_checkLocaleList.empty()) return;
  for (const std::string& path : Resources::List(folder)) s_checkLocaleList.insert(FileName(path));
}

}  // namespace

GameLocale Locale() {
  const int stored = Device::Current().Settings().GetInt(LOCALE_KEY);
  // The enumerators start at 1, which leaves 0 to mean that no locale is stored.
  if (stored != 0) return static_cast<GameLocale>(stored);
  // The default, which is asked for again while it cannot be kept.
  PassOverStorageFault("The language", [] { SetLocale(GameLocale::zh); });
  return GameLocale::zh;
}

void SetLocale(GameLocale locale) { Device::Current().Settings().SetInt(LOCALE_KEY, static_cast<int>(locale)); }

std::string LocaleString() { return Locale() == GameLocale::zh ? "zh-Hant" : "ja"; }

std::string GetText(std::string_view textCode) {
  if (s_textList.empty()) LoadJson();
  const auto entry = s_textList.find(textCode);
  if (entry == s_textList.end()) throw std::out_of_range(fmt::format("There is no text \"{}\"", textCode));
  return entry->second;
}

void LoadJson() {
  const Shared<TextAsset> resource = LoadResource<TextAsset>(JSON_PATH);
  if (!resource) throw std::runtime_error(fmt::format("The text table \"{}\" is missing", JSON_PATH));
  // Parsed before the old table is cleared, so a text that cannot be parsed leaves the old one in
  // use.
  ScriptText table = FromJsonText<ScriptText>(resource->Text());
  s_textList.clear();
  for (ScriptTextItem& item : table.items) {
    // The code is copied, not moved, because the message below still needs it.
    if (!s_textList.emplace(item.code, std::move(item.text)).second) {
      throw std::runtime_error(fmt::format("The text table holds \"{}\" twice", item.code));
    }
  }
}

std::string ResourcePath(std::string_view path) {
  const std::string folder = EnumName(Locale());
  FillCheckLocaleList(folder);
  // Only the lower-case file name decides, but the result keeps the path as given:
  // "Common/ScriptText" becomes "zh/Common/ScriptText".
  return s_checkLocaleList.contains(FileName(path)) ? Format("{0}/{1}", folder, path) : std::string(path);
}

}  // namespace tunora::LocalizationManager
