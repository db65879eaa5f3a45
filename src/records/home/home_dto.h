/*
 * Holds the state of the home screen. Plain values are read from the server's record on each call,
 * while lists that need sorting, filtering or master lookups are built once by the constructor. A
 * caller constructs the object, then runs UpdateHomeSettings with the login data to fill in the
 * two characters. A few values live in members of their own, because the popup, Save or a setter
 * changes them after construction.
 */
#pragma once

#include "records/home/appeal_animation_dto.h"
#include "records/home/banner_dto.h"
#include "records/home/home_menu_master_dto.h"
#include "records/home/home_popup_dto.h"
#include "server/vo/tracking_vo.h"

namespace tunora {

struct BgImageVO;
struct CostumeListVO;
struct HomeSettingVO;
struct HomeVO;
class BgImageMasterDTO;
class BirthdayRoomMasterDTO;
class CharacterDTO;
class LoginDTO;
class VoiceMasterDTO;

/// All that the server decides about the home screen.
class HomeDTO {
 public:
  // The numbers are those of the settings' category_type, which is cast to and compared with this
  // enum, so they must not be renumbered.
  enum class CategoryTypes { Chara1 = 1, Chara2, Bg };
  /// What a weekday's bonus raises.
  enum class UpIconType {
    // Cast straight from the server's bonus_type, so the gaps at 2 and 4 matter. The names after
    // CHARA_RANK count on from it: TRAINING is 6 and TRAINING_ALL is 10.
    GOLD = 1,
    CARD_EXP = 3,
    CHARA_RANK = 5,
    TRAINING,
    TRAINING_RED,
    TRAINING_BLUE,
    TRAINING_YELLOW,
    TRAINING_ALL,
  };

  static constexpr int INVALID_NUM = -1;
  static constexpr char AssetPath[] = "contents/event/";

  /// Movies that promote a song are dropped unless `paradeMovieFlag` is set.
  HomeDTO(Shared<HomeVO> vo, bool paradeMovieFlag, IMasterFinder& finder);

  /// Finds the two characters and dresses them in their home costumes.
  void UpdateHomeSettings(LoginDTO& login, IMasterFinder& finder);
  // Replaces the stored settings, for example after the player has changed them, and then fills in
  // the characters and the background again.
  void UpdateHomeSettings(const std::vector<Shared<HomeSettingVO>>& homeSettings, LoginDTO& login,
                          IMasterFinder& finder);
  Shared<HomeSettingVO> FindHomeSetting(CategoryTypes categoryType) const;
  Shared<HomeSettingVO> FindHomeSetting(const std::string& categoryCode) const;
  // Looks the setting up by its code, not by its category, and returns a copy of its costume list.
  std::vector<Shared<CostumeListVO>> GetCostumeList(const std::string& categoryCode) const;

  // None until UpdateHomeSettings has run.
  const Shared<CharacterDTO>& Character1() const { return m_first.character; }
  const Shared<CharacterDTO>& Character2() const { return m_second.character; }
  /// Draws one of the character's tap voices by weight; empty when there is none.
  std::string GetPlayVoiceCode(CategoryTypes categoryType) const;
  // Empty when the character has no voice with this code, or when the category is not a character.
  std::string GetPlayVoiceWords(CategoryTypes categoryType, const std::string& code) const;

  const Shared<BgImageMasterDTO>& BgImage() const { return m_bgImage; }
  const std::vector<Shared<BgImageVO>>& BgList() const { return m_vo->bg_images; }
  int BgImageCount() const { return static_cast<int>(BgList().size()); }

  /// Never empty.
  const std::vector<Shared<BannerDTO>>& BannerList() const { return m_banners; }
  // Not null: without a record it is an empty banner, so test it with IsEmpty.
  const Shared<BannerDTO>& AppealBanner() const { return m_appealBanner; }
  const std::vector<Shared<AppealAnimationDTO>>& AppealAnimations() const { return m_appealAnimations; }
  const std::vector<Shared<HomeInfomationDTO>>& HomeInfomations() const { return m_infomations; }

  bool IsPopUp() const { return m_vo->popup > 0; }
  // Takes the present count from the popup's answer, which replaces the one in the home record.
  void SetPopUpData(const HomePopupDTO& popup);
  const std::vector<Shared<OnetimeLoginBonusDTO>>& OnetimeLoginBonuses() const { return m_onetimeLoginBonuses; }

  bool NewCamp() const { return m_newMarks.room; }
  bool NewCharacter() const { return m_newMarks.character; }
  bool NewMusic() const { return m_newMarks.music; }
  bool NewStory() const { return m_newMarks.story; }
  bool NewCard() const { return m_newMarks.card; }
  bool NewParade() const { return m_newMarks.parade; }
  // Read from its own member and not from m_vo, because SetPopUpData can change it.
  int PresentBoxCount() const { return m_presentBoxCount; }
  int MissionCount() const { return m_vo->complete_mission_count; }

  int LatestAnnouncementID() const { return m_vo->latest_announcement_id; }
  // True while the latest id is above the seen one: seen 4 and latest 5 is new, seen 5 and latest
  // 5 is not.
  bool NewAnnounce() const { return m_seenAnnouncementId < LatestAnnouncementID(); }
  /// Stores the latest announcement as seen.
  void Save(IMasterWriter& writer);

  bool IsBirthdayStory() const { return m_vo->is_birthday_story; }
  bool IsBirthday() const { return !m_birthdayRooms.empty(); }
  const std::vector<Shared<BirthdayRoomMasterDTO>>& BirthdayRoomMasters() const { return m_birthdayRooms; }

  const std::vector<UpIconType>& WeekdayBonuses() const { return m_weekdayBonuses; }
  bool ShopSale() const { return m_vo->shop_sale; }
  bool ShopBonus() const { return m_vo->shop_bonus; }
  const std::vector<std::string>& HoldingEventMasterCodes() const { return m_vo->holding_event_master_codes; }
  // Static, since it depends only on the masters and the given time, not on the home record.
  static HomeMenuMasterDTO::HOME_ICON_TYPE GetHomeMenuIcon(IMasterFinder& finder, int64_t now);

  bool ExistsFreeOnceADayGacha() const { return m_vo->free_per_day_gacha_available; }
  // Only the exact value 1 counts as available; the server sends a number here, unlike the two
  // flags beside it.
  bool Free10Gacha() const { return m_vo->free_10_gacha_available == 1; }
  bool ExistsComebackGacha() const { return m_vo->comeback_gacha; }
  /// The picture on the gacha button, counted from 1; INVALID_NUM for none.
  int GachaRibbonNum() const { return m_gachaRibbonNum; }
  // Overrides the ribbon chosen by the constructor. Nothing in this class recomputes it
  // afterwards.
  void SetGachaRibbonNum(int number) { m_gachaRibbonNum = number; }

 private:
  using Voices = std::vector<Shared<VoiceMasterDTO>>;

  // One of the two characters with the tap voices set for it. They are kept together so that a
  // reset clears both.
  struct Greeter {
    Shared<CharacterDTO> character;
    Voices voices;
  };

  static Voices GetVoiceMasters(const std::vector<std::string>& codes, IMasterFinder& finder);
  static std::string GetRandomVoiceCode(const Voices& voices);
  Voices VoicesOf(CategoryTypes categoryType) const;
  void SetTargetGachaRibbonNum(IMasterFinder& finder);

  // Must stay the first member, since the constructor builds the lists below from it. It must not
  // be null.
  Shared<HomeVO> m_vo;
  // Keeps its default marks when the server's record carries no list of them.
  NewMarkVO m_newMarks;
  Greeter m_first;
  Greeter m_second;
  // Found by the constructor, and found again when UpdateHomeSettings meets a Bg setting with a
  // code.
  Shared<BgImageMasterDTO> m_bgImage;
  std::vector<Shared<BannerDTO>> m_banners;
  Shared<BannerDTO> m_appealBanner;
  std::vector<Shared<AppealAnimationDTO>> m_appealAnimations;
  std::vector<Shared<HomeInfomationDTO>> m_infomations;
  std::vector<Shared<OnetimeLoginBonusDTO>> m_onetimeLoginBonuses;
  std::vector<UpIconType> m_weekdayBonuses;
  std::vector<Shared<BirthdayRoomMasterDTO>> m_birthdayRooms;
  int m_seenAnnouncementId = 0;
  int m_presentBoxCount = 0;
  int m_gachaRibbonNum = INVALID_NUM;
};

}  // namespace tunora
