/*
 * Turns a script's resource file into three lists: packs to preload, single assets to unpack and
 * packs to unpack whole. Parse adds the fixed entries first, then passes the two-field lines to
 * ParseCsvLine, which sorts them by kind into AddAsset, AddModel or a voice pack. Other kinds are
 * ignored.
 */
#include "proxies/story/story_resources.h"

#include "engine/format/strings.h"
#include "foundation/app_fw/util.h"
#include "records/character/character_dto.h"

namespace tunora {
namespace {

constexpr std::array VazararovPaths{"common/common.orvex3d", "in_game/story/vazararov.orvex3d",
                                    "in_game/story/common.orvex3d"};

constexpr std::array VazararovPrefabNames{
    "in_game/story/vazararov/system/prefab/vazararov_text.prefab",
    "in_game/story/vazararov/system/prefab/vazararov_sprite.prefab",
    "in_game/story/vazararov/system/prefab/vazararov_sprite_empty.prefab",
    "in_game/story/vazararov/system/prefab/vazararov_sprite_obi.prefab",
    "in_game/story/vazararov/system/prefab/vazararov_mask.prefab",
    "in_game/story/vazararov/ui/prefabs/character_backlog.prefab",
    "in_game/story/vazararov/ui/prefabs/character_backlog_line.prefab",
    "in_game/story/vazararov/system/prefab/login_bonus_story_reward.prefab",
    "in_game/story/vazararov/system/prefab/login_bonus_story_title.prefab",
};

/// Empty for a kind that is no single asset.
std::string_view GetDefaultExt(std::string_view kind) {
  if (kind == "font" || kind == "textConfig") return ".otf";
  if (kind == "sprite") return ".png";
  return kind == "prefab" ? ".prefab" : "";
}

bool Has(std::string_view path, std::string_view part) { return path.find(part) != std::string_view::npos; }

// Swaps the last extension or adds one: "a/b" and "a/b.png" both give "a/b.orvex3d".
std::string PackNameOf(std::filesystem::path path) { return path.replace_extension(".orvex3d"); }

}  // namespace

StoryResources StoryResources::Parse(std::string_view resourceText, bool containsResidentAssets) {
  StoryResources resources;
  if (containsResidentAssets) {
    resources.preloadNames.assign(VazararovPaths.begin(), VazararovPaths.end());
    resources.unpackAssetNames.emplace_back(VazararovPrefabName);
    std::ranges::copy(VazararovPrefabNames, std::back_inserter(resources.unpackAssetNames));
  }
  // Added even without the resident assets.
  resources.AddModel(CharacterDTO::Live2dMotionFile);
  for (const std::vector<std::string>& row : AppFw::Util::CreateCsvTable(resourceText)) {
    if (row.size() == 2) resources.ParseCsvLine(row[0], row[1]);
  }
  return resources;
}

void StoryResources::ParseCsvLine(const std::string& kind, const std::string& path) {
  // An extension means a single asset, so fonts, sprites and prefabs end here.
  if (const std::string_view extension = GetDefaultExt(kind); !extension.empty()) return AddAsset(path, extension);
  if (kind == "live2d") return AddModel(PackNameOf(path));
  if (kind != "soundPlay" || !Has(path, "sound/voice")) return;
  // With "a/sound/voice/b/12/3" the pieces 4 and 5 give "sound/voice/c12_3.cpk". A shorter path
  // adds nothing.
  if (const auto parts = Split(path, "/"); parts.size() >= 6)
    preloadNames.push_back(fmt::format("sound/voice/c{}_{}.cpk", parts[4], parts[5]));
}

void StoryResources::AddAsset(const std::string& path, std::string_view extension) {
  if (path == "/Arial") return;  // the built-in font

  // A background is the picture that is named like its folder.
  const std::vector<std::string> parts = Split(path, "/");
  // "a/bg/sea" as a sprite gives the asset "a/bg/sea/sea.png", while its pack below is still
  // "a/bg/sea.orvex3d".
  const std::string name = Has(path, "/bg/") ? fmt::format("{0}/{1}/{2}/{2}", parts[0], parts[1], parts[2]) : path;
  unpackAssetNames.push_back(name + std::string(extension));

  // The asset is already in the unpack list; only the preload entry is left out.
  if (path.starts_with("in_game/story/common") || path.starts_with("common/")) return;  // in the resident packs
  const bool isPackedByFolder = Has(path, "card/scene_card") || Has(path, "card/situation_card");
  // These cards share one pack per folder: "card/scene_card/5/full" leads to
  // "card/scene_card/5.orvex3d".
  preloadNames.push_back(PackNameOf(isPackedByFolder ? path.substr(0, path.rfind('/')) : path));
}

// A model goes into both lists, since its pack must be loaded and then unpacked whole.
void StoryResources::AddModel(const std::string& packName) {
  preloadNames.push_back(packName);
  unpackAssetBundleNames.push_back(packName);
}

}  // namespace tunora
