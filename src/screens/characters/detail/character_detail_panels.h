#pragma once

#include "scenes/paging/slide.h"
#include "scenes/ui_scene/ui_base_page.h"

namespace engine {
class RawImage;
class ScrollView;
class Slider;
}  // namespace engine

namespace tunora {

class CharacterDetailDTO;
class CharacterDTO;
class CharacterMasterDTO;
class CharacterProfileMasterDTO;
class CharacterRankRewardDTO;
class CostumeIcon;
class CostumeMasterDTO;
class PopUp;
class RankDetailDTO;
class VoiceIcon;
class VoiceMasterDTO;
class VoiceSubtitlePanel;

/// A character's profile: school, class, body, birthday, likes and the coach's note.
class CharacterDetailProfile : public BaseView {
  COMPONENT(CharacterDetailProfile, BaseView);

 public:
  /// Without a profile row only the name, the voice and the school are shown.
  void SetData(const Shared<CharacterProfileMasterDTO>& profile, const Shared<CharacterMasterDTO>& character);
  void onClose();

 private:
  Ref<PopUp> m_PopUp;
  Ref<GameObject> m_ScrollView;
  /// Each named after the code of its school.
  std::vector<Ref<GameObject>> m_SchoolImage;
  Ref<Text> m_CharaName, m_CharacterVoiceActor, m_SchoolName, m_SchoolClass, m_Committee, m_PrimarySchool,
      m_FavoriteSpot, m_Height, m_Weight, m_FootSize, m_DominantArm, m_Sigth, m_Birthday, m_BloodType, m_Family,
      m_PocketMoney, m_Motto, m_DailyWork, m_Hobby, m_Skill, m_Food, m_Color, m_Book, m_Music, m_Weak, m_PlayStyle,
      m_SignatureMove, m_MirdalMemo;
};

/// Tells how a locked voice or costume is unlocked.
class CharacterDetailPopUp : public BaseView {
  COMPONENT(CharacterDetailPopUp, BaseView);

 public:
  void SetData(const std::string& title, const std::string& itemName, const std::string& description);
  void onClose();

 private:
  Ref<PopUp> m_PopUp;
  Ref<Text> m_Title;
  Ref<Text> m_ItemName;
  Ref<Text> m_Description;
};

/// One voice line: a locked one tells how it is unlocked, an unlocked one plays.
class CharacterDetailVoiceIcon : public UIBasePage {
  COMPONENT(CharacterDetailVoiceIcon, UIBasePage);

 public:
  static constexpr ViewEvent<Ref<VoiceIcon>> VOICE_SELECTED{"voice_selected"};

  void SetData(const std::string& cueSheet, const Shared<VoiceMasterDTO>& voice, bool isNew, bool isLock);
  void onclick();
  const Ref<VoiceIcon>& GetVoiceIcon() const { return m_VoiceIcon; }

 private:
  Task RemoveNewMark();

  Ref<GameObject> m_Icon;
  Ref<Text> m_VoiceName;
  Ref<CharacterDetailPopUp> m_CharacterDetailPopUp;
  Ref<GameObject> m_LockObj;
  Ref<VoiceSubtitlePanel> m_SubtitlePanel;
  bool m_Lock = false;
  bool m_New = false;
  bool m_IsRemovingNew = false;
  std::string m_VoiceCode;
  Ref<VoiceIcon> m_VoiceIcon;
  Shared<VoiceMasterDTO> m_VoiceMaster;
};

/// The character's voice lines, in place of the button column.
class CharacterDetailVoiceList : public UIBasePage {
  COMPONENT(CharacterDetailVoiceList, UIBasePage);

 public:
  /// Opens the list; its rows are built the first time only.
  void SetData(const Shared<CharacterDetailDTO>& detail);
  void onClose();

 private:
  void OnEnable() override;

  Ref<GameObject> m_Content;
  Ref<CharacterDetailVoiceIcon> m_VoiceIcon;
  Ref<Slide> m_Slide;
  Ref<Text> m_CharaName;
  Ref<RawImage> m_CharaTex;
  bool m_InitFlag = false;
};

/// One model costume: a locked one tells how it is unlocked, an unlocked one is put on.
class CharacterDetailCostumeIcon : public UIBasePage {
  COMPONENT(CharacterDetailCostumeIcon, UIBasePage);

 public:
  static constexpr ViewEvent<Shared<CostumeMasterDTO>> CHANGE_COSTUME{"ChangeCostume"};

  void SetData(const Shared<CostumeMasterDTO>& costume, bool isNew, bool isLock);
  void onClick();

 private:
  Task RemoveNewMarkAndChange();

  Ref<GameObject> m_Icon;
  Ref<Text> m_CostumeName;
  Ref<CharacterDetailPopUp> m_CharacterDetailPopUp;
  Ref<GameObject> m_LockCover;
  Shared<CostumeMasterDTO> m_CostumeMasterDTO;
  bool m_Lock = false;
  bool m_New = false;
  bool m_IsRemovingNew = false;
  Ref<CostumeIcon> m_CostumeIcon;
};

/// The character's model costumes, in place of the button column.
class CharacterDetailCostumeList : public UIBasePage {
  COMPONENT(CharacterDetailCostumeList, UIBasePage);

 public:
  void SetData(const Shared<CharacterDetailDTO>& detail, int64_t serverTime);
  void onClose();
  /// Costumes that are neither unlocked nor on offer at that time are left out.
  static bool IsListed(const CostumeMasterDTO& costume, const CharacterDetailDTO& detail, int64_t serverTime);

 private:
  void OnEnable() override;
  Task Build(Shared<CharacterDetailDTO> detail, int64_t serverTime);

  Ref<GameObject> m_Content;
  Ref<CharacterDetailCostumeIcon> m_CostumeIcon;
  Ref<Slide> m_Slide;
  bool m_InitFlag = false;
};

/// A row of the rank list (a card and the rank points it gives) or of the rewards (a reward and its rank).
class CharacterRankListIcon : public UIBasePage {
  COMPONENT(CharacterRankListIcon, UIBasePage);

 public:
  void RankSetData(const Shared<RankDetailDTO>& detail);
  void RewardSetData(const Shared<CharacterRankRewardDTO>& reward, int currentRank);

 private:
  Ref<GameObject> m_RankIcon;
  Ref<Text> m_RankCardName;
  Ref<Text> m_RankBonus;
  Ref<GameObject> m_RewardIcon;
  Ref<Text> m_RewardText;
  Ref<GameObject> m_RewardUnlock;
  Ref<Text> m_RewardRank;
  Ref<GameObject> m_Mask;
};

/// The rank cap, the cards that give rank points, and the rewards of the ranks.
class CharacterRankList : public UIBasePage {
  COMPONENT(CharacterRankList, UIBasePage);

 public:
  void SetData();
  void onRankList();
  void onRewardList();
  void onClose();
  static std::string RankCapText(int baseRankMax, int rankCapGain);

 private:
  void OnEnable() override;
  void OnOpening();
  Task SetRankData(Action<> callback);
  Task SetRewardData(Action<> callback);
  void ShowTab(bool isRank);

  Ref<PopUp> m_PopUp;
  Ref<Text> m_RebirthRank;
  Ref<GameObject> m_RankList;
  Ref<GameObject> m_RankContent;
  Ref<CharacterRankListIcon> m_RankListIcon;
  Ref<GameObject> m_RewardList;
  Ref<GameObject> m_RewardContent;
  Ref<CharacterRankListIcon> m_RewardListIcon;
  Ref<GameObject> m_RankButtonOn, m_RankButtonOff, m_RewardButtonOn, m_RewardButtonOff;
  Ref<ScrollView> m_RankScrollRect;
  Ref<ScrollView> m_RewardScrollRect;
  Ref<GameObject> m_RankEmpty;
  bool m_RankInitFlag = false;
  bool m_RewardInitFlag = false;
  Shared<CharacterDTO> m_CharacterDTO;
};

}  // namespace tunora
