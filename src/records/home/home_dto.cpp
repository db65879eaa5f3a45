/*
 * Turns the server's home record into what the home screen shows. The constructor filters and
 * sorts the lists, finds the background and the last announcement seen, and picks the gacha
 * ribbon. The two characters wait for UpdateHomeSettings, because dressing them needs the login
 * data. Later, SetPopUpData merges in the popup's answer and Save moves the seen announcement
 * forward, both in memory and in the stored value.
 */
#include "records/home/home_dto.h"

#include "engine/format/parse.h"
#include "foundation/utils/orvex_utils.h"
#include "records/birthday/birthday_room_master_dto.h"
#include "records/character/character_master_dto.h"
#include "records/item/bg_image_master_dto.h"
#include "records/system/priority_master_dto.h"
#include "records/system/voice_master_dto.h"
#include "records/user/login_dto.h"
#include "server/master/writable_master_dto.h"
#include "server/vo/character_vo.h"
#include "server/vo/home_vo.h"

namespace tunora {
namespace {

constexpr char ANNOUNCEMENT_KEY[] = "latest_announcement_id";
/// The kinds of the gacha ribbons count on from here.
constexpr int RIBBON_KIND_BASE = 200;

// Puts the placeholder in when the server sends no banners, which is what keeps BannerList from
// being empty.
std::vector<Shared<BannerDTO>> CreateBanners(const HomeVO& home) {
  std::vector<Shared<BannerDTO>> banners;
  for (const auto& banner : home.banners) banners.push_back(MakeShared<BannerDTO>(banner));
  if (banners.empty()) banners.push_back(MakeShared<BannerDTO>());
  // Lower priority numbers come first. The stable sort keeps banners of equal priority in the
  // server's order.
  std::ranges::stable_sort(banners, {}, [](const auto& banner) { return banner->ViewPriority(); });
  return banners;
}

std::vector<Shared<AppealAnimationDTO>> CreateMovies(const HomeVO& home, bool withSongs, IMasterFinder& finder) {
  std::vector<Shared<AppealAnimationDTO>> movies;
  for (const auto& movie : home.appeal_animations) {
    // Without songs, only movies whose song code is empty pass. The filter reads the raw record,
    // so no master is looked up for a dropped movie.
    if (withSongs || movie->music_profile_master_code.empty()) {
      movies.push_back(MakeShared<AppealAnimationDTO>(movie, finder));
    }
  }
  std::ranges::stable_sort(movies, {}, [](const auto& movie) { return movie->OrderIndex(); });
  return movies;
}

// Keeps the bonuses with view type 1 or 2 and sorts them by the number of their type, so GOLD (1)
// stands before TRAINING (6) whatever order the server sent.
std::vector<HomeDTO::UpIconType> ShownWeekdayBonuses(const HomeVO& home) {
  std::vector<HomeDTO::UpIconType> types;
  for (const auto& bonus : home.weekday_bonus) {
    const bool isShownOnHome = bonus->view_type == 1 || bonus->view_type == 2;
    if (isShownOnHome) types.push_back(static_cast<HomeDTO::UpIconType>(bonus->bonus_type));
  }
  std::ranges::sort(types);
  return types;
}

// Collects one room for each birthday character that has any, in the characters' display order.
// With characters of order 7 and 2, the room of the second comes first.
std::vector<Shared<BirthdayRoomMasterDTO>> FindBirthdayRooms(const HomeVO& home, IMasterFinder& finder) {
  // A multimap, because characters may share an order index; rooms with equal keys stay in the
  // order of the codes.
  std::multimap<int, Shared<BirthdayRoomMasterDTO>> byCharacterOrder;
  for (const std::string& code : home.birthday_character_master_codes) {
    const auto rooms = finder.FindMasters<BirthdayRoomMasterDTO>("character_master_code", code);
    if (rooms.empty()) continue;
    const auto character = finder.FindMaster<CharacterMasterDTO>(code);
    // A character without a master is filed under 0 instead of being dropped. Of several rooms,
    // only the first found is used.
    byCharacterOrder.emplace(character ? character->OrderIndex() : 0, rooms.front());
  }
  std::vector<Shared<BirthdayRoomMasterDTO>> rooms;
  for (const auto& [order, room] : byCharacterOrder) rooms.push_back(room);
  return rooms;
}

}  // namespace

// The helpers read m_vo, so it must stay the first member declared: members are initialized in the
// order of declaration.
HomeDTO::HomeDTO(Shared<HomeVO> vo, bool paradeMovieFlag, IMasterFinder& finder)
    : m_vo(std::move(vo)),
      m_banners(CreateBanners(*m_vo)),
      m_appealBanner(MakeShared<BannerDTO>(m_vo->appeal_banner)),
      m_appealAnimations(CreateMovies(*m_vo, paradeMovieFlag, finder)),
      m_weekdayBonuses(ShownWeekdayBonuses(*m_vo)),
      m_birthdayRooms(FindBirthdayRooms(*m_vo, finder)),
      m_presentBoxCount(m_vo->present_count) {
  if (m_vo->new_mark_list) m_newMarks = *m_vo->new_mark_list;
  // The background needs no login data, so it is ready before UpdateHomeSettings runs.
  if (const auto background = FindHomeSetting(CategoryTypes::Bg)) {
    m_bgImage = finder.FindMaster<BgImageMasterDTO>(background->category_code);
  }
  if (const auto seen = finder.FindMaster<WritableMasterDTO>(ANNOUNCEMENT_KEY)) {
    // A missing or unreadable value counts as 0, so any announcement with a positive id then shows
    // as new.
    m_seenAnnouncementId = ParseInt(seen->Value()).value_or(0);
  }
  for (const auto& panel : m_vo->home_informations) {
    m_infomations.push_back(MakeShared<HomeInfomationDTO>(panel, AssetPath));
  }
  // Reads the gacha flags through m_vo, and overwrites the INVALID_NUM that the member starts
  // with.
  SetTargetGachaRibbonNum(finder);
}

void HomeDTO::UpdateHomeSettings(LoginDTO& login, IMasterFinder& finder) {
  // A character who was sent away has a setting without a code.
  m_first = {};
  // Both characters are cleared first, so one that is no longer in the settings does not linger
  // with its voices. The background is not cleared and stays until a Bg setting replaces it.
  m_second = {};
  for (const auto& setting : m_vo->user_home_settings) {
    if (setting->category_code.empty()) continue;
    const auto category = static_cast<CategoryTypes>(setting->category_type);
    if (category == CategoryTypes::Bg) {
      m_bgImage = finder.FindMaster<BgImageMasterDTO>(setting->category_code);
    } else if (category == CategoryTypes::Chara1 || category == CategoryTypes::Chara2) {
      Greeter& greeter = category == CategoryTypes::Chara1 ? m_first : m_second;
      // The costume goes through the login data, and the character that comes back is the one the
      // home screen shows.
      greeter.character = login.UpdateCostume(setting->category_code, setting->costume_master_code, finder);
      greeter.voices = GetVoiceMasters(setting->play_voice_master_code, finder);
    }
  }
}

void HomeDTO::UpdateHomeSettings(const std::vector<Shared<HomeSettingVO>>& homeSettings, LoginDTO& login,
                                 IMasterFinder& finder) {
  // The new list must be stored before the other overload runs, since that one reads m_vo.
  // FindHomeSetting and GetCostumeList then answer from the new list too.
  m_vo->user_home_settings = homeSettings;
  UpdateHomeSettings(login, finder);
}

// Returns the first setting of the category, even one whose code is empty, or null when there is
// none.
Shared<HomeSettingVO> HomeDTO::FindHomeSetting(CategoryTypes categoryType) const {
  for (const auto& setting : m_vo->user_home_settings) {
    if (setting->category_type == static_cast<int>(categoryType)) return setting;
  }
  return nullptr;
}

Shared<HomeSettingVO> HomeDTO::FindHomeSetting(const std::string& categoryCode) const {
  for (const auto& setting : m_vo->user_home_settings) {
    if (setting->category_code == categoryCode) return setting;
  }
  return nullptr;
}

// An unknown code gives an empty list, the same as a setting without costumes.
std::vector<Shared<CostumeListVO>> HomeDTO::GetCostumeList(const std::string& categoryCode) const {
  const auto setting = FindHomeSetting(categoryCode);
  if (!setting) return {};
  return setting->costume_list;
}

// Codes without a master are skipped, so the result may be shorter than the list of codes and
// holds no null. GetRandomVoiceCode relies on that when it reads each weight.
HomeDTO::Voices HomeDTO::GetVoiceMasters(const std::vector<std::string>& codes, IMasterFinder& finder) {
  Voices voices;
  for (const std::string& code : codes) {
    if (auto voice = finder.FindMaster<VoiceMasterDTO>(code)) voices.push_back(std::move(voice));
  }
  return voices;
}

std::string HomeDTO::GetRandomVoiceCode(const Voices& voices) {
  std::vector<int> weights;
  for (const auto& voice : voices) weights.push_back(voice->Weight());
  // The weights are gathered in the order of the voices, so the drawn index fits both lists. A
  // negative index means that nothing could be drawn.
  const int index = OrvexUtils::RandomIndex(weights);
  return index < 0 ? "" : voices[index]->FileName();
}

// Bg has no voices, so it gives an empty list; the callers then return an empty string without a
// check of their own.
HomeDTO::Voices HomeDTO::VoicesOf(CategoryTypes categoryType) const {
  if (categoryType == CategoryTypes::Chara1) return m_first.voices;
  if (categoryType == CategoryTypes::Chara2) return m_second.voices;
  return {};
}

std::string HomeDTO::GetPlayVoiceCode(CategoryTypes categoryType) const {
  return GetRandomVoiceCode(VoicesOf(categoryType));
}

std::string HomeDTO::GetPlayVoiceWords(CategoryTypes categoryType, const std::string& code) const {
  for (const auto& voice : VoicesOf(categoryType)) {
    if (voice->Code() == code) return voice->Words();
  }
  return "";
}

void HomeDTO::SetPopUpData(const HomePopupDTO& popup) {
  // An empty list leaves the earlier bonuses in place, while the present count is taken over each
  // time.
  if (!popup.OnetimeLoginBonusList().empty()) m_onetimeLoginBonuses = popup.OnetimeLoginBonusList();
  m_presentBoxCount = popup.PresentBoxCount();
}

void HomeDTO::Save(IMasterWriter& writer) {
  static constexpr KeptValue ANNOUNCEMENT{"The last announcement seen"};
  MakeShared<WritableMasterDTO>()->UpdateKeyValue(ANNOUNCEMENT, ANNOUNCEMENT_KEY,
                                                  std::to_string(LatestAnnouncementID()), writer);
  // Updated together with the stored value, so NewAnnounce turns false at once without reading the
  // master again.
  m_seenAnnouncementId = LatestAnnouncementID();
}

HomeMenuMasterDTO::HOME_ICON_TYPE HomeDTO::GetHomeMenuIcon(IMasterFinder& finder, int64_t now) {
  // The first menu entry in its period decides, even when its name is unknown and its icon is
  // therefore NONE.
  for (const auto& menu : finder.FindAllMasters<HomeMenuMasterDTO>()) {
    if (menu->InPeriod(now)) return menu->HomeIconType();
  }
  return HomeMenuMasterDTO::HOME_ICON_TYPE::NONE;
}

// Picks the gacha ribbon: among the priority rows whose offer is open to the player now, the one
// with the lowest order index wins. Rows for other targets are ignored.
void HomeDTO::SetTargetGachaRibbonNum(IMasterFinder& finder) {
  using enum PriorityMasterDTO::TargetKind;
  const std::string type = std::to_string(static_cast<int>(PriorityMasterDTO::Type::HOME_GACHA));
  Shared<PriorityMasterDTO> first;
  for (const auto& row : finder.FindMasters<PriorityMasterDTO>("priority_type", type)) {
    const bool isOffered = (row->Target() == HOME_GACHA_FREE_ONCE_A_DAY && ExistsFreeOnceADayGacha()) ||
                           (row->Target() == HOME_GACHA_FREE_10_CHAIN && Free10Gacha()) ||
                           (row->Target() == HOME_GACHA_COMEBACK && ExistsComebackGacha());
    // The strict comparison keeps the earlier row when two have the same order index.
    if (isOffered && (!first || row->OrderIndex() < first->OrderIndex())) first = row;
  }
  // A row of kind 203 gives ribbon 3. When no row fits, the button has no ribbon.
  m_gachaRibbonNum = first ? first->Kind() - RIBBON_KIND_BASE : INVALID_NUM;
}

}  // namespace tunora
