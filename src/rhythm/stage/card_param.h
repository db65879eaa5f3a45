#pragma once

#include "presentation/chibi/chibi_chara_manager.h"
#include "records/card/card_master_dto.h"
#include "records/settings/game_setting_dto.h"
#include "rhythm/stage/motion_table.h"

namespace engine {
class Sprite;
}

namespace tunora {

class CardDTO;
class CostumeMasterDTO;
class MusicalChibiCharaWrapper;
enum class ChibiCharaType;

/// One card in a play: the packs that it needs and, once loaded, its pictures and figures.
class CardParam : public Object {
 public:
  struct iSettings {
    std::string Key;
    Shared<CardMasterDTO> CardMasterDto;
    Shared<CostumeMasterDTO> CostumeMasterDto;
    MusicActionPlayerTypes PlayerType = MusicActionPlayerTypes::Player;
    /// The leader's special skill; only the leader and the opponent have it.
    Shared<SpecialSkillMasterDTO> PlayerSSM;
    /// None for the opponent and in a preset deck.
    Shared<CardDTO> CardDto;
    GameSettingDTO GameSettingDto;

    // Of the player's own card, which may be awakened, or else of the master.
    std::string AssetBundleName() const;
    std::string FaceTextureName() const;
    std::string MiddleTextureName() const;
    std::string SkillTextureName() const;
    std::string SpCutinName() const;
    Shared<SkillMasterDTO> SkillMaster() const;
    int LimitBreak() const;
  };

  void Setup(iSettings settings);
  /// The packs of FileList must be there.
  Task Load();

  const iSettings& Settings() const { return m_settings; }
  const std::vector<std::string>& FileList() const { return m_fileList; }

  // Each is none when the settings or the card do not call for it.
  const Shared<Texture>& IconImage() const { return m_iconImage; }
  const Shared<Texture>& CardImage() const { return m_cardImage; }
  const Shared<Texture>& NameImage() const { return m_nameImage; }
  const Shared<Sprite>& SkillImage() const { return m_skillImage; }
  const Shared<Sprite>& SpCutinImage() const { return m_spCutinImage; }
  const Shared<Sprite>& SimpleCharaSprite() const { return m_simpleCharaSprite; }
  Ref<MusicalChibiCharaWrapper> Figure(ChibiCharaType type) const;

  void SetFiguresMoving(bool isMoving);
  /// Stands the dialog's figure under that parent.
  void ShowTiredFigure(const Ref<GameObject>& parent);

  std::string VoiceCode() const;
  // Empty when the card has no such voice.
  std::string GetVoiceCue(CardMasterDTO::PlayCategory category, int index) const;
  std::string GetRandomVoiceCue(CardMasterDTO::PlayCategory category) const;

 private:
  bool IsPlayer() const;
  bool IsEnemy() const;
  bool HasValidSkill() const;
  std::string SimpleCharaName() const;
  void SetUpFigure();
  Task LoadPictures();
  Task BuildFigure(ChibiCharaType type);

  iSettings m_settings;
  std::vector<std::string> m_fileList;
  MotionTable m_motionTable;
  ChibiCharaManager::DataContainer m_container;
  Shared<Texture> m_iconImage;
  Shared<Texture> m_cardImage;
  Shared<Texture> m_nameImage;
  Shared<Sprite> m_skillImage;
  Shared<Sprite> m_spCutinImage;
  Shared<Sprite> m_simpleCharaSprite;
  std::map<ChibiCharaType, Ref<MusicalChibiCharaWrapper>> m_figures;
};

}  // namespace tunora
