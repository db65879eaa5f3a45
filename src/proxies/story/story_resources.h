#pragma once

#include <string>
#include <vector>

namespace tunora {

/// What must be loaded before a script starts, as its resource file lists it. Names may repeat.
struct StoryResources {
  /// The scripted scene's own system.
  static constexpr char VazararovPrefabName[] = "in_game/story/vazararov/vazararov.prefab";

  /// From lines of "kind,path". The resident assets are those that every script uses.
  static StoryResources Parse(std::string_view resourceText, bool containsResidentAssets);

  std::vector<std::string> preloadNames;
  std::vector<std::string> unpackAssetNames;
  /// Packs of which everything is unpacked.
  std::vector<std::string> unpackAssetBundleNames;

 private:
  void ParseCsvLine(const std::string& kind, const std::string& path);
  void AddAsset(const std::string& path, std::string_view extension);
  void AddModel(const std::string& packName);
};

}  // namespace tunora
