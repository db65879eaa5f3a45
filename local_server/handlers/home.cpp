/*
 * Builds the home screen, saves the player's choices for it and hands out one-time gifts. GetHome
 * collects settings, banners and promotions, and raises two events through which other handlers
 * add their part; it only reports that gifts are due, while GiveBonuses delivers them. The chosen
 * characters, the background and the gifts already given live in HomeState. HasPlayedFor decides
 * when gifts, notices and movies come due. Two event handlers also add banners and movies to the
 * music lists.
 */
#include "engine/format/date_time.h"
#include "local_server/core/events.h"
#include "local_server/core/routes.h"
#include "local_server/rules/calendar.h"
#include "local_server/rules/cards.h"
#include "local_server/rules/collection.h"
#include "local_server/rules/deeds.h"
#include "local_server/rules/events.h"
#include "local_server/rules/rewards.h"
#include "local_server/rules/user.h"
#include "records/music/music_types.h"
#include "server/vo/card_master_vo.h"
#include "server/vo/character_vo.h"
#include "server/vo/home_vo.h"
#include "server/vo/music_master_vo.h"
#include "server/vo/music_vo.h"
#include "server/vo/reward_vo.h"
#include "server/vo/system_master_vo.h"
#include "server/vo/tracking_vo.h"
#include "server/vo/viewer_master_vo.h"

namespace tunora::local {
namespace {

// Sent and received as category_type. ChangeHome takes any number other than the first two as the
// background.
enum SettingType { FIRST_CHARACTER = 1, SECOND_CHARACTER, BACKGROUND };

/// Its page is content/web/announcements/1.html.
constexpr int LATEST_ANNOUNCEMENT = 1;

/// A row of "banner_masters", which only the server reads.
struct BannerMasterVO : BannerVO {
  // Held outside BannerVO, so copying a row into a plain BannerVO, as CurrentBanners does, leaves
  // the code behind.
  std::string code;
  RECORD_FIELDS(code, file_name, link_type, link_target, link_param, view_category, view_priority, period_start_at,
                period_end_at)
};

/// The banners that run now, but none of an event that the player is not offered.
Array<Shared<BannerVO>> CurrentBanners(Player& player) {
  const World& world = player.world;
  Array<Shared<BannerVO>> banners;
  for (const auto& banner : world.masters.All<BannerMasterVO>()) {
    if (!IsWithin(world.now, banner.period_start_at, banner.period_end_at)) continue;
    // The link parameter is tried as an event code. A banner that links elsewhere finds no event
    // and stays in the list.
    const auto* event = world.masters.Find<EventMasterVO>(banner.link_param);
    if (event && !IsOfferedTo(player, *event)) continue;
    banners.push_back(MakeShared<BannerVO>(banner));
  }
  return banners;
}

// The list comes by reference and its banners are replaced, not appended to.
const On<MusicProfileArrayVO> ADD_BANNERS([](Player& player, MusicProfileArrayVO& list) {
  list.banners = CurrentBanners(player);
});

/// A row of "onetime_bonus_masters", which only the server reads: a gift for a player who has been here so long.
struct OnetimeBonusMasterVO {
  // HomeState remembers given gifts by this code, so changing it makes the gift due again for
  // players who have had it.
  std::string code;
  std::string title;
  std::string body;
  // Counted in calendar days from the day of registration, as HasPlayedFor does; 0 is due at once.
  int days_since_start = 0;
  std::vector<RewardVO> rewards;
  RECORD_FIELDS(code, title, body, days_since_start, rewards)
};

/// A row of "home_information_masters", which only the server reads.
struct HomeInformationMasterVO : HomeInfomationVO {
  std::string code;
  int days_since_start = 0;
  RECORD_FIELDS(code, description_title, description_file_name, days_since_start)
};

/// A row of "appeal_movie_masters", which only the server reads.
struct AppealMovieMasterVO {
  std::string code;
  AppealAnimationVO movie;
  int days_since_start = 0;
  RECORD_FIELDS(code, movie, days_since_start)
};

/// The characters' costumes are kept with the characters.
struct HomeState {
  /// While both are empty, the main deck's leader stands in.
  std::string firstCharacter;
  std::string secondCharacter;
  // While empty, the first background the player can use stands in.
  std::string background;
  // Codes of the one-time bonuses already handed out; this is what keeps DueBonuses from offering
  // them again.
  std::vector<std::string> givenBonuses;
  RECORD_FIELDS(firstCharacter, secondCharacter, background, givenBonuses)
};

// A row that is not locked is open to everyone without being owned, so a missing possession alone
// does not rule it out.
template <class Row>
bool CanUse(Player& player, const char* category, const Row& row) {
  return !row.is_lock || Owns(player, category, row.code);
}

// Something usable but not owned, such as an unlocked row, has no possession record and so is not
// new.
bool IsNew(Player& player, const char* category, const std::string& code) {
  const Possession* owned = FindPossession(player, category, code);
  return owned && owned->isNew;
}

Shared<HomeSettingVO> CharacterSetting(Player& player, SettingType type, const std::string& code) {
  const auto setting = MakeShared<HomeSettingVO>(HomeSettingVO{.category_type = type});
  const auto character = FindCharacter(player, code);
  // An empty slot, or a character the player does not have, still yields an entry, with its type
  // and nothing else filled in.
  if (!character) return setting;

  setting->category_code = code;
  // The costume is read from the character, where Dress writes it, and not from HomeState.
  setting->costume_master_code = character->costume_master_code;
  setting->is_view = 1;
  const Masters& masters = player.world.masters;
  for (const auto* costume : masters.Where(&CostumeMasterVO::character_master_code, code)) {
    if (!CanUse(player, Category::COSTUME, *costume)) continue;
    const bool isNew = IsNew(player, Category::COSTUME, costume->code);
    setting->costume_list.push_back(MakeShared<CostumeListVO>(CostumeListVO{costume->code, isNew}));
  }
  for (const auto* voice : masters.Where(&VoiceMasterVO::character_master_code, code)) {
    if (voice->is_home && CanUse(player, Category::VOICE, *voice))
      setting->play_voice_master_code.push_back(voice->code);
  }
  return setting;
}

std::vector<Shared<BgImageVO>> Backgrounds(Player& player) {
  std::vector<Shared<BgImageVO>> backgrounds;
  for (const auto& row : player.world.masters.All<BgImageMasterVO>()) {
    if (!CanUse(player, Category::BACKGROUND, row)) continue;
    backgrounds.push_back(MakeShared<BgImageVO>(BgImageVO{row.code, IsNew(player, Category::BACKGROUND, row.code)}));
  }
  return backgrounds;
}

std::vector<Shared<HomeSettingVO>> SettingsOf(Player& player) {
  HomeState state = player.State<HomeState>();
  // Both slots must be empty. With only the second one filled, the first stays empty. The lookup
  // relies on the main deck's first card being one the player owns.
  if (state.firstCharacter.empty() && state.secondCharacter.empty()) {
    const auto leader = OwnedCard(player, MainDeck(player)->card_id1);
    state.firstCharacter = OwnedCharacter(player, leader->character_id)->character_master_code;
  }
  const auto backgrounds = Backgrounds(player);
  if (state.background.empty() && !backgrounds.empty()) state.background = backgrounds.front()->code;
  const HomeSettingVO background{.category_type = BACKGROUND, .category_code = state.background, .is_view = 1};
  return {CharacterSetting(player, FIRST_CHARACTER, state.firstCharacter),
          CharacterSetting(player, SECOND_CHARACTER, state.secondCharacter), MakeShared<HomeSettingVO>(background)};
}

// Counts from the start of the registration day, not from the moment of registration. Someone who
// registers one hour before the day ends meets days = 1 an hour later, not 24 hours later.
bool HasPlayedFor(Player& player, int days) {
  return player.world.now >= Calendar::DayStart(player.State<UserState>().registeredAt) + days * TimeSpan::DAY;
}

/// The client remembers which of these it has shown.
void AddPromotions(Player& player, HomeVO& home) {
  for (const auto& row : player.world.masters.All<HomeInformationMasterVO>()) {
    if (HasPlayedFor(player, row.days_since_start)) home.home_informations.push_back(MakeShared<HomeInfomationVO>(row));
  }
  for (const auto& row : player.world.masters.All<AppealMovieMasterVO>()) {
    if (HasPlayedFor(player, row.days_since_start))
      home.appeal_animations.push_back(MakeShared<AppealAnimationVO>(row.movie));
  }
}

/// The parade opens with the movies of its own songs, as they come due.
const On<ParadeMusicProfileArrayVO> ADD_PARADE_MOVIES([](Player& player, ParadeMusicProfileArrayVO& list) {
  const Masters& masters = player.world.masters;
  // Starts from an empty array, so whatever the list held is replaced even when no movie is due.
  list.appeal_animations = Array<Shared<AppealAnimationVO>>::Empty();
  for (const auto& row : masters.All<AppealMovieMasterVO>()) {
    // A movie whose song code is unknown gives null here and is left out.
    const auto* song = masters.Find<MusicProfileMasterVO>(row.movie.music_profile_master_code);
    const bool isParade = song && song->term_type == static_cast<int>(MusicTermTypes::Parade);
    if (isParade && HasPlayedFor(player, row.days_since_start)) {
      list.appeal_animations.push_back(MakeShared<AppealAnimationVO>(row.movie));
    }
  }
});

// The pointers lead into the master table, not into the player's state, so GiveBonuses can record
// gifts while it walks the result.
std::vector<const OnetimeBonusMasterVO*> DueBonuses(Player& player) {
  std::vector<const OnetimeBonusMasterVO*> due;
  for (const auto& bonus : player.world.masters.All<OnetimeBonusMasterVO>()) {
    const bool isGiven = std::ranges::count(player.State<HomeState>().givenBonuses, bonus.code) > 0;
    if (!isGiven && HasPlayedFor(player, bonus.days_since_start)) due.push_back(&bonus);
  }
  return due;
}

/// The answer is raised as an event, for the missions' badge, the gacha's ribbon, events and birthdays.
HomeVO GetHome(Call& call) {
  Player& player = call.Me();
  // The mark object is created before the event is raised, so handlers have something to fill in.
  // This must precede building the answer, which copies the marks and both shop flags from it.
  NewMarkListVO marks{.new_mark_list = MakeShared<NewMarkVO>()};
  Raise(player, marks);
  HomeVO home{.present_count = static_cast<int>(WaitingPresents(player).size()),
              .latest_announcement_id = LATEST_ANNOUNCEMENT,
              .new_mark_list = marks.new_mark_list,
              .user_home_settings = SettingsOf(player),
              .bg_images = Backgrounds(player),
              .appeal_banner = MakeShared<BannerVO>(),
              .popup = !DueBonuses(player).empty(),
              .shop_sale = marks.shop_sale,
              .shop_bonus = marks.shop_bonus};
  home.banners = CurrentBanners(player);
  AddPromotions(player, home);
  // Raised last, so handlers receive the answer with banners and promotions already in it and can
  // still change it before it is returned.
  Raise(player, home);
  return home;
}

// Each due bonus is recorded as given and its rewards delivered, so a second call finds nothing
// due and returns an empty list.
HomePopUpVO GiveBonuses(Call& call) {
  Player& player = call.Me();
  HomePopUpVO popUp;
  for (const auto* bonus : DueBonuses(player)) {
    player.State<HomeState>().givenBonuses.push_back(bonus->code);
    OnetimeLoginBonusVO shown{.title = bonus->title, .body = bonus->body};
    for (const RewardVO& reward : bonus->rewards) {
      Deliver(player, reward, bonus->title);
      // The index is the list's size before the push, so rewards are numbered 0, 1, 2 within each
      // bonus.
      shown.rewards.push_back(MakeShared<IndexRewardVO>(IndexRewardVO{reward, static_cast<int>(shown.rewards.size())}));
    }
    popUp.onetime_login_bonuses.push_back(MakeShared<OnetimeLoginBonusVO>(std::move(shown)));
  }
  // Counted after the deliveries, so presents they added are included.
  popUp.present_count = static_cast<int>(WaitingPresents(player).size());
  return popUp;
}

/// Returns the character's code, or "" for an empty slot.
std::string Dress(Player& player, const HomeSettingVO& setting) {
  if (setting.category_code.empty()) return "";
  const auto character = FindCharacter(player, setting.category_code);
  Require(character != nullptr, "That character has not joined you.");
  // The costume must belong to this very character as well as be usable by the player.
  const auto& costume = player.world.masters.Get<CostumeMasterVO>(setting.costume_master_code);
  Require(costume.character_master_code == setting.category_code && CanUse(player, Category::COSTUME, costume),
          "That costume is not theirs to wear.");
  // Stored on the character, so one character in both slots wears one costume: if the first
  // setting says A and the second B, both show B.
  character->costume_master_code = costume.code;
  return setting.category_code;
}

HomeResponseVO ChangeHome(Call& call) {
  Player& player = call.Me();
  // A reference, unlike the copy in SettingsOf, so the choices are kept. Slots the request does
  // not mention stay as they were.
  HomeState& state = player.State<HomeState>();
  for (const auto& setting : RequireEntries(call.Payload<HomeRequestVO>().data_list, "A setting is missing.")) {
    if (setting->category_type == FIRST_CHARACTER) {
      state.firstCharacter = Dress(player, *setting);
    } else if (setting->category_type == SECOND_CHARACTER) {
      state.secondCharacter = Dress(player, *setting);
    } else {
      const auto& background = call.masters.Get<BgImageMasterVO>(setting->category_code);
      Require(CanUse(player, Category::BACKGROUND, background), "You do not have that background.");
      state.background = background.code;
    }
  }
  // Raised once per request, however many settings it changed.
  Raise(player, Deed{Deed::EDIT_HOME});
  return {SettingsOf(player)};
}

/// Every movie, due or not, for the developers' viewer.
ViewerAppealAnimationMastersVO ListAllMovies(Call& call) {
  ViewerAppealAnimationMastersVO list{Array<Shared<AppealAnimationVO>>::Empty()};
  for (const auto& row : call.masters.All<AppealMovieMasterVO>()) {
    list.appeal_animation_masters.push_back(MakeShared<AppealAnimationVO>(row.movie));
  }
  return list;
}

const Routes ROUTES{
    Get("/api/debug/appeal_animation_masters", ListAllMovies),
    Get("/api/user_home_settings", GetHome),
    Put("/api/user_home_settings", ChangeHome),
    Post("/api/user_home_settings/popup", GiveBonuses),
};

}  // namespace
}  // namespace tunora::local
