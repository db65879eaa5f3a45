#pragma once

#include <string>
#include <string_view>

#include "engine/assets/resources.h"
#include "engine/format/format.h"

namespace tunora {

NAMED_ENUM(GameLocale, zh = 1);

/// Display texts and built-in resources in the player's locale. Main thread only.
namespace LocalizationManager {

GameLocale Locale();
void SetLocale(GameLocale locale);
/// The locale as the server names it.
std::string LocaleString();

/// The text of a code such as "common/cancel". Throws std::out_of_range when the table lacks it.
std::string GetText(std::string_view textCode);
/// The same with its placeholders filled: GetText("common/rank", 3).
std::string GetText(std::string_view textCode, const auto& first, const auto&... others) {
  return Format(GetText(textCode), first, others...);
}

/// Reads the text table again. The first GetText does this by itself.
void LoadJson();

/// The path in the locale's folder when that folder has a resource of the same file name, otherwise `path`.
std::string ResourcePath(std::string_view path);
template <class T = Asset>
Shared<T> LoadResource(std::string_view path) {
  return Resources::Load<T>(ResourcePath(path));
}

}  // namespace LocalizationManager
}  // namespace tunora
