#pragma once

#include "engine/core/game_object.h"
#include "engine/core/task.h"
#include "records/settings/game_setting_dto.h"
#include "rhythm/chart/midi_file.h"
#include "rhythm/play/play_types.h"

namespace engine {
class Prefab;
class Sprite;
}  // namespace engine

namespace tunora {

class CardParam;
class CharacterGroupMemberMasterDTO;
class DeckDTO;
class DeckMasterDTO;
class MusicMasterDTO;
class MusicalProxy;
class ResourceMng;
class SkillMasterDTO;
class SpecialSkillMasterDTO;

/// Which of a card's figures: on the stage, in the special blow or in the pause dialog.
enum class ChibiCharaType { Normal = 1, Special, Dialog };

/// One play: its song, cards, opponent and settings, and once Load has run, all its assets.
class MusicalParam : public Object {
 public:
  static constexpr char MusicalAssetBundle[] = "in_game/musical/musical.orvex3d";
  static constexpr char SPCommonAssetBundle[] = "contents/musical/special/common.orvex3d";
  static constexpr char SPCutinAssetBundle[] = "contents/musical/special/cutin.orvex3d";
  static constexpr char StavioBgEffectAssetBundle[] = "contents/musical/effect/stavio.orvex3d";
  static constexpr char MusicalAsset[] = "in_game/musical/musical/prefab/musical.prefab";
  static constexpr char StavioBgEffectAsset[] = "contents/musical/effect/stavio/musical_bg_transition.prefab";
  static constexpr char INTRO_TITLE[] = "title";
  static constexpr char INTRO_BG[] = "intro";
  static constexpr char FINALE_BG[] = "finale";

  static constexpr char PLAYER[] = "Player";
  static constexpr char ENEMY[] = "Enemy";
  /// The slots of the deck. The stage's anchors have the same names.
  static constexpr std::array<const char*, 5> Keys{PLAYER, "Support1", "Support2", "Support3", "Support4"};

  enum class TargetType { Player, Enemy, Supports, All, Players };

  MusicalParam(MusicalProxy& proxy, Shared<DeckDTO> deck, GameSettingDTO gameSetting, bool isStory, bool isNewStory);

  /// Ends whatever is missing; IsPlayable tells whether that was something essential.
  virtual Task Load();
  bool IsPlayable() const { return m_musicalPrefab && m_midiFile; }

  const Shared<MusicMasterDTO>& MusicMaster() const { return m_musicMaster; }
  const GameSettingDTO& GameSetting() const { return m_gameSetting; }
  const std::string& CourtCategory() const { return m_courtCategory; }
  bool IsStory() const { return m_isStory; }
  bool IsNewStory() const { return m_isNewStory; }
  bool IsNotNewStory() const { return m_isStory && !m_isNewStory; }
  bool IsAutoPlay() const { return m_isAutoPlay; }
  bool IsStavio() const { return m_isStavio; }
  bool StavioIntroTypeIs(std::string_view suffix) const;
  /// The name of the song's sound.
  const std::string& SongName() const;

  const tunora::MidiFile& MidiFile() const { return m_midiFile.value(); }
  const std::string& BgFileString() const { return m_bgFileString; }
  const Shared<Prefab>& MusicalPrefab() const { return m_musicalPrefab; }
  const Shared<Prefab>& SpecialPrefab() const { return m_specialPrefab; }
  const Shared<Prefab>& KakiwariPrefab() const { return m_kakiwariPrefab; }
  const Shared<Prefab>& StavioBgEffectPrefab() const { return m_stavioBgEffectPrefab; }

  /// An unknown id is logged, and stands for "g_gallery".
  Shared<Prefab> GetNormalEffect(const std::string& effectId) const;
  std::string GetNormalEffectPath(const std::string& effectId) const;
  static CourtType GetCourtTypeFromEffectId(const std::string& effectId);
  // These give none for a picture that was not loaded.
  Shared<Sprite> GetNormalBg(const std::string& effectId) const;
  Shared<Sprite> GetNormalBg(CourtType court) const;
  Shared<Sprite> GetStavioBg(const std::string& name) const;

  static std::vector<std::string> GetTargetKeys(TargetType target);
  /// None for an empty slot.
  Shared<CardParam> GetCardParam(std::string_view key) const;
  int TotalTension() const;
  int TotalOrderValue() const;
  /// The leader's.
  Shared<SpecialSkillMasterDTO> SpecialSkillMaster() const;
  /// In the order of Keys; none for an empty slot.
  std::array<Shared<SkillMasterDTO>, 5> SkillMasters() const;

  // Sound effects of the player's choice; 0 is silence.
  int GetEvaluationSeId(MusicalEvaluation evaluation) const;
  int LongNoteSe() const;
  int FlickSe() const;

 protected:
  /// What Load fetches in one request, and what it then unpacks.
  struct LoadList {
    std::vector<std::string> packs;
    std::vector<std::string> assets;
  };

  static tunora::ResourceMng& Resources();
  Task LoadBg();
  LoadList ListCourtPlay(bool hasNormalEffects, bool hasSpecialBlow) const;
  Task LoadCourtPlay(LoadList list);
  virtual Task LoadAsset(std::vector<std::string> assets);

 private:
  void CreateCardParams(const Shared<CharacterGroupMemberMasterDTO>& enemy);
  bool HasSpecialSkill() const;
  bool UsesCards() const;
  void ListSongAndCards(LoadList& list, bool hasCards) const;
  std::string GetNormalFileName(const std::string& effectId) const;
  std::string CourtName(CourtType court) const;
  Task StavioLoad();
  Task CacheStavioBg(std::string name, std::string path);
  Task CreateMidiFile();
  Task LoadSpecialBlow();

  Shared<MusicMasterDTO> m_musicMaster;
  GameSettingDTO m_gameSetting;
  std::string m_courtCategory;
  bool m_isStory;
  bool m_isNewStory;
  bool m_isAutoPlay;
  bool m_isStavio;
  /// A story may impose a deck; otherwise the player's own is used.
  Shared<DeckMasterDTO> m_deckMaster;
  Shared<DeckDTO> m_deck;
  /// The deck's cards in order, then the opponent.
  std::vector<std::pair<std::string, Shared<CardParam>>> m_cardParamTable;

  std::optional<tunora::MidiFile> m_midiFile;
  std::string m_bgFileString;
  Shared<Prefab> m_musicalPrefab;
  Shared<Prefab> m_specialPrefab;
  Shared<Prefab> m_kakiwariPrefab;
  Shared<Prefab> m_stavioBgEffectPrefab;
  std::map<std::string, std::string> m_normalEffectFileTable;
  std::map<CourtType, Shared<Sprite>> m_bgCache;
  std::map<std::string, Shared<Sprite>> m_stavioBgList;
};

}  // namespace tunora
