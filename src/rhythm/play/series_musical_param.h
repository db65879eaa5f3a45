#pragma once

#include "engine/core/component.h"
#include "engine/core/signal.h"
#include "rhythm/play/musical_param.h"

namespace engine {
class Texture;
}

namespace tunora {

class CardDTO;
class CardMasterDTO;

/// One match of a series. The intro of the three ordinary matches shows who meets whom in all of them.
class SeriesMusicalParam : public MusicalParam {
 public:
  /// The special match follows them, at this index.
  static constexpr int MATCH_COUNT = 3;

  struct Match {
    Shared<CardDTO> leader;
    Shared<CardMasterDTO> enemy;
  };

  SeriesMusicalParam(MusicalProxy& proxy, std::array<Match, MATCH_COUNT> matches, Shared<DeckDTO> deck,
                     GameSettingDTO gameSetting, bool isStory, bool isNewStory);

  Task Load() override;
  const Shared<Texture>& GetPlayerTex(int musicIndex) const { return m_playerTextures.at(musicIndex); }
  const Shared<Texture>& GetEnemyTex(int musicIndex) const { return m_enemyTextures.at(musicIndex); }

 protected:
  Task LoadAsset(std::vector<std::string> assets) override;

 private:
  std::vector<int> OtherMatches() const;
  std::vector<std::string> GetAssetBundleNames(int musicIndex) const;
  Task SetIntroSceneCard(int musicIndex);

  std::array<Match, MATCH_COUNT> m_matches;
  int m_playIndex;
  std::array<Shared<Texture>, MATCH_COUNT> m_playerTextures;
  std::array<Shared<Texture>, MATCH_COUNT> m_enemyTextures;
};

/// Passes on a tap on the announcement of the special match.
class SeriesSPMatchEvent : public Component {
  COMPONENT(SeriesSPMatchEvent, Component);

 public:
  /// Raised at a tap on the announcement.
  Signal<>& OnTap() { return m_onTap; }
  void OnTapLayer();

 private:
  Signal<> m_onTap;
};

}  // namespace tunora
