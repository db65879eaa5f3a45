/*
 * Extends the loading of a play with the leaders and opponents of the other matches in the series.
 * Load adds their packs to the ordinary court list, and the overridden LoadAsset, which
 * LoadCourtPlay calls, fills one player and one enemy texture for each match. The special match
 * has no place in those arrays and skips this.
 */
#include "rhythm/play/series_musical_param.h"

#include "engine/graphics/texture.h"
#include "proxies/play/musical_proxy.h"
#include "records/card/card_dto.h"
#include "records/card/card_master_dto.h"
#include "rhythm/stage/card_param.h"
#include "scenes/in_game/base_system.h"

namespace tunora {

SeriesMusicalParam::SeriesMusicalParam(MusicalProxy& proxy, std::array<Match, MATCH_COUNT> matches,
                                       Shared<DeckDTO> deck, GameSettingDTO gameSetting, bool isStory, bool isNewStory)
    : MusicalParam(proxy, std::move(deck), gameSetting, isStory, isNewStory),
      m_matches(std::move(matches)),
      m_playIndex(proxy.SeriesPlayIndex()) {}

Task SeriesMusicalParam::Load() {
  co_await LoadBg();
  // Both flags are on whatever the settings say, so the effect packs are requested in either case.
  LoadList list = ListCourtPlay(true, true);
  for (const int match : OtherMatches()) std::ranges::copy(GetAssetBundleNames(match), std::back_inserter(list.packs));
  co_await LoadCourtPlay(std::move(list));
}

Task SeriesMusicalParam::LoadAsset(std::vector<std::string> assets) {
  // The base has to run first, because it loads the cards whose images are taken below.
  co_await MusicalParam::LoadAsset(std::move(assets));
  // The special match has index 3, for which at() would throw.
  if (m_playIndex >= MATCH_COUNT) co_return;
  m_playerTextures.at(m_playIndex) = GetCardParam(PLAYER)->CardImage();
  m_enemyTextures.at(m_playIndex) = GetCardParam(ENEMY)->CardImage();
  for (const int match : OtherMatches()) co_await SetIntroSceneCard(match);
}

/// None for the special match.
std::vector<int> SeriesMusicalParam::OtherMatches() const {
  std::vector<int> matches;
  // Play index 1 gives matches 0 and 2. At index 3 the second condition fails at once and the list
  // stays empty.
  for (int match = 0; match < MATCH_COUNT && m_playIndex < MATCH_COUNT; ++match) {
    if (match != m_playIndex) matches.push_back(match);
  }
  return matches;
}

std::vector<std::string> SeriesMusicalParam::GetAssetBundleNames(int musicIndex) const {
  const Match& match = m_matches.at(musicIndex);
  return {match.leader->AssetBundleName(), match.enemy->AssetBundleNormalName()};
}

Task SeriesMusicalParam::SetIntroSceneCard(int musicIndex) {
  const std::string player = m_matches.at(musicIndex).leader->MiddleTextureName();
  const std::string enemy = m_matches.at(musicIndex).enemy->MiddleTextureNormalName();
  co_await Resources().UnpackCo({player, enemy});
  m_playerTextures[musicIndex] = Resources().GetAsset<Texture>(player);
  m_enemyTextures[musicIndex] = Resources().GetAsset<Texture>(enemy);
}

DESCRIBE(SeriesSPMatchEvent) { ACTIONS(OnTapLayer); }

void SeriesSPMatchEvent::OnTapLayer() { m_onTap.Emit(); }

}  // namespace tunora
