/*
 * Lists the asset packs that the parade needs, in two steps: those to preload, and those to
 * download, which are the same plus each song's intro sound. Prepare asks for the download list
 * first and then the preload list. Both read m_paradeProxy, which must be set and have its songs
 * by then.
 */
#include "presentation/audio/sound_names.h"
#include "proxies/event/event_proxy.h"
#include "proxies/music/parade_music_select_proxy.h"
#include "records/event/event_master_dto.h"
#include "records/home/banner_dto.h"
#include "records/mission/mission_master_dto.h"
#include "records/music/music_profile_master_dto.h"
#include "records/music/parade_music_dto.h"
#include "scenes/tips/guide.h"
#include "screens/song_select/parade/music_select_parade.h"

namespace tunora {
namespace {

void AddRewards(PackPaths& packs, const std::vector<Shared<ParadeMissonRewardDTO>>& missions) {
  for (const auto& mission : missions) {
    // A mission without a master has no reward to look up and is passed over.
    if (mission->MissionMaster()) packs.push_back(mission->MissionMaster()->Reward()->AssetName());
  }
}

}  // namespace

PackPaths MusicSelectParade::CollectAssetBundleNamesForPreload() {
  PackPaths packs = CollectAssetBundleNamesForOrder();
  const auto profiles = m_paradeProxy->GetAllMusicProfiles();
  for (const auto& profile : profiles) packs.push_back(profile->JacketAssetBundleName());
  if (m_paradeProxy->IsEventHolding()) {
    for (const auto& profile : profiles) {
      // Event songs can lack a pack name, and an empty name must not reach the list.
      if (profile->TermType() != MusicTermTypes::Event || profile->EventAssetBundleName().empty()) continue;
      packs.push_back(profile->EventAssetBundleName());
    }
  }
  for (const auto& banner : m_paradeProxy->Banners()) packs.push_back(banner->AssetBundleName());
  if (const auto specialEvent = EventProxy::GetSpecialEventMaster(GetProxy<EventProxy>().CurrentEventMasters())) {
    packs.push_back(specialEvent->AssetBundleName());
  }
  // Covers the plain boost guide alone; the order page preloads the texture of whichever guide it
  // shows.
  packs.push_back(Guide::TexAssetBundleName(Guide::GuideTips::Boost));
  for (const auto& music : m_paradeProxy->ParadeMusics()) AddRewards(packs, music->Mission());
  AddRewards(packs, m_paradeProxy->AllMission());
  for (const auto& profile : profiles) {
    if (profile->TermType() == MusicTermTypes::Parade) packs.push_back(profile->ParadeAssetBundleName());
  }
  return packs;
}

// Built on the preload list, so whatever is preloaded has been asked for here too. Ten profiles
// add ten intro names to it.
PackPaths MusicSelectParade::CollectAssetBundleNamesForDownload() {
  PackPaths packs = CollectAssetBundleNamesForPreload();
  for (const auto& profile : m_paradeProxy->GetAllMusicProfiles()) {
    packs.push_back(Song::GetIntroCpkName(profile->FileName()));
  }
  return packs;
}

}  // namespace tunora
