// The half of MusicSelectProxy that deals with the server, the boosts and the stored settings.
#include "proxies/music/music_select_proxy.h"

#include "engine/format/parse.h"
#include "proxies/root/root_proxy.h"
#include "records/event/event_master_dto.h"
#include "records/home/banner_dto.h"
#include "records/item/auto_ticket_dto.h"
#include "records/item/auto_ticket_list_dto.h"
#include "records/item/item_master_dto.h"
#include "records/music/music_auto_mode_dto.h"
#include "records/music/music_boost_dto.h"
#include "records/music/music_select_save.h"
#include "server/vo/music_vo.h"
#include "server/vo/shop_vo.h"

namespace tunora {
namespace {

// Appended to the song's name to give each song its own key: "a" is kept under "a_expire_date".
constexpr char EXPIRE_SUFFIX[] = "_expire_date";
constexpr char BOOST_GUIDE_KEY[] = "BoostGuide";
constexpr char LAST_AUTO_PLAY_KEY[] = "LastAutoPlay";
constexpr char NOTICE_USE_TICKET_KEY[] = "NoticeUseTicket";
constexpr KeptValue BOOST_GUIDE{"The boosts' guide seen"};
constexpr KeptValue LAST_AUTO_PLAY{"The last choice of auto play"};
constexpr KeptValue NOTICE_USE_TICKET{"The notice of auto play on tickets"};
constexpr KeptValue EXPIRY{"A song's expiry mark"};

/// An answer that does not mention the boosts leaves them as they are.
void ReplaceBoosts(std::vector<Shared<MusicBoostDTO>>& boosts, const Array<Shared<MusicBoostVO>>& answer) {
  if (!answer.IsPresent()) return;
  // An array that is present but empty gets this far and removes the old boosts, which can turn
  // IsBoostEnabled false.
  boosts.clear();
  for (const auto& boost : answer) boosts.push_back(MakeShared<MusicBoostDTO>(boost));
}

// Bonuses with any other view type are dropped, and the rest are sorted by bonus type with
// duplicates kept. Pairs of view and bonus type (1, 4), (2, 1), (3, 2) give {2, 4}.
std::vector<int> ShownBonusTypes(const std::vector<Shared<WeekdayBonus>>& bonuses) {
  constexpr int SHOWN_ON_SONG_LIST = 1;
  constexpr int SHOWN_EVERYWHERE = 3;
  std::vector<int> types;
  for (const auto& bonus : bonuses) {
    if (bonus->view_type == SHOWN_ON_SONG_LIST || bonus->view_type == SHOWN_EVERYWHERE)
      types.push_back(bonus->bonus_type);
  }
  std::ranges::sort(types);
  return types;
}

}  // namespace

Answer<> MusicSelectProxy::RequestMusics() {
  Answer<> answer;
  // Inside the lambda, `answer` is the server's reply and hides the Answer outside. The caller
  // gets no value, and reads the results from the getters once answered.
  const auto apply = [this](Shared<MusicProfileArrayVO> answer) { ApplyStandardList(*answer); };
  RequestJsonOnBgThread<MusicProfileArrayVO>("/api/musics", CreateGetRequest(), apply, answer.Setter());
  return answer;
}

// RequestMusics touches neither the categories nor IsParadeNew, so after that call they still show
// what was set before.
Answer<> MusicSelectProxy::RequestMusicsSelect() {
  Answer<> answer;
  const auto apply = [this](Shared<MusicProfileArrayVO> answer) {
    ApplyStandardList(*answer);
    ApplyCategories(*answer);
    m_isParadeNew =
        MusicSelectSave::DataLoad(answer->parade_music_profile_master_codes, MasterFinder(), MasterWriter());
  };
  RequestJsonOnBgThread<MusicProfileArrayVO>("/api/musics/select_music_list", CreateGetRequest(), apply,
                                             answer.Setter());
  return answer;
}

Answer<Shared<AutoTicketListDTO>> MusicSelectProxy::RequestAutoTicketList() {
  Answer<Shared<AutoTicketListDTO>> answer;
  const auto request =
      CreateGetRequest().AddPayload("event_type", static_cast<int>(EventMasterDTO::Types::AUTO_TICKET));
  RequestJson<AutoTicketListVO>("/api/event_shops", request,
                                [this, give = answer.Setter()](Shared<AutoTicketListVO> list) {
                                  give(MakeShared<AutoTicketListDTO>(list, MasterFinder()));
                                });
  return answer;
}

Answer<Shared<ExchangedAutoTicketDTO>> MusicSelectProxy::RequestExchangeAutoTicket(const std::string& code) {
  Answer<Shared<ExchangedAutoTicketDTO>> answer;
  // The same path as the ticket list, but a PUT; the fixed count means one exchange per call.
  const auto request = CreatePutRequest().AddPayload("event_shop_master_code", code).AddPayload("count", "1");
  RequestJson<ExchangedAutoTicketVO>("/api/event_shops", request,
                                     [this, give = answer.Setter()](Shared<ExchangedAutoTicketVO> exchanged) {
                                       give(MakeShared<ExchangedAutoTicketDTO>(exchanged, MasterFinder()));
                                     });
  return answer;
}

void MusicSelectProxy::ApplyList(const MusicProfileArrayVO& answer) {
  // Uses the difficulty, filter and sort already selected, so a new list keeps the player's
  // choices.
  CreateMusics(answer.music_profiles);
  m_banners.clear();
  for (const auto& banner : answer.banners) m_banners.push_back(MakeShared<BannerDTO>(banner));
  // Lowest ViewPriority first; banners of equal priority stay in the reply's order.
  std::ranges::stable_sort(m_banners, {}, [](const auto& banner) { return banner->ViewPriority(); });
  SetItem(answer.medals);
  ReplaceBoosts(m_medalBoosts, answer.medal_boost);
  ReplaceBoosts(m_apBoosts, answer.ap_boost);
  // Assigned afresh here and extended by ApplyItemBoosts, so codes "m1", "a2" and "i3" end up as
  // "m1a2i3". In the opposite order the item part would be lost.
  m_boostMasterCode = answer.medal_boost_master_code + answer.ap_boost_master_code;
  m_weekdayBonuses = ShownBonusTypes(answer.weekday_bonus);
  m_isRecoveryItem = answer.has_ap_recovery_item;
}

// SetMagnification comes last because it judges the choice by the boosts that the two steps before
// it have replaced.
void MusicSelectProxy::ApplyStandardList(const MusicProfileArrayVO& answer) {
  ApplyList(answer);
  ApplyItemBoosts(answer);
  if (!RootProxy::IsTutorial()) ApplyAutoMode(answer);
  SetMagnification();
}

void MusicSelectProxy::ApplyItemBoosts(const MusicProfileArrayVO& answer) {
  // Added before the early return, so the code takes part in the guide's check even when the reply
  // leaves out the item boosts themselves.
  m_boostMasterCode += answer.item_boost_master_code;
  if (!answer.item_boost.IsPresent()) return;
  m_itemBoosts.clear();
  for (const auto& boost : answer.item_boost) {
    const auto holding = std::ranges::find(answer.boost_items, boost->item_master_code,
                                           [](const auto& item) { return item->item_master_code; });
    // A boost is offered only if the reply also says what the player holds of its item.
    if (holding == answer.boost_items.end()) continue;
    auto itemBoost = MakeShared<MusicBoostItemDTO>(boost, *holding, MasterFinder());
    // The sort below reads ItemMaster without a null test, so boosts with an unknown item must be
    // left out first.
    if (itemBoost->ItemMaster()) m_itemBoosts.push_back(std::move(itemBoost));
  }
  std::ranges::stable_sort(m_itemBoosts, {}, [](const auto& boost) { return boost->ItemMaster()->APOrderIndex(); });
}

void MusicSelectProxy::ApplyCategories(const MusicProfileArrayVO& answer) {
  // Cleared with no test for presence, unlike the boosts, so old categories never mix with new
  // ones.
  m_categories.clear();
  for (const auto& category : answer.categories) m_categories.push_back(MakeShared<MusicCategoryDTO>(category));
}

void MusicSelectProxy::ApplyAutoMode(const MusicProfileArrayVO& answer) {
  // A reply without auto play data gets a default VO, so AutoMode is not null from here on.
  m_autoMode =
      MakeShared<MusicAutoModeDTO>(answer.auto_play ? answer.auto_play : MakeShared<MusicAutoModeVO>(), MasterFinder());
  // While free plays remain the notice is reset, so the player is told again the next time they
  // run out.
  if (m_autoMode->IsAutoModeEnable() && m_autoMode->RemainCount() >= 1) SetNoticeUseTicket(false);
}

std::string MusicSelectProxy::GetCateGory(MusicTermTypes type) const {
  // Tries the asked term, then the standard one; an empty name means that neither has a category.
  for (const MusicTermTypes term : {type, MusicTermTypes::Default}) {
    const auto found = std::ranges::find(m_categories, term, [](const auto& category) { return category->TermType(); });
    if (found != m_categories.end()) return (*found)->ShortName();
  }
  return "";
}

// Merges instead of replacing: holding a:3, a reply of a:5 and b:1 gives a:5 and b:1, and items
// the reply does not name keep their quantity.
void MusicSelectProxy::SetItem(const std::vector<Shared<MusicEventItemVO>>& medals) {
  for (const auto& medal : medals) {
    const auto held = std::ranges::find(m_medals, medal->item_master_code, &MusicEventItemVO::item_master_code);
    if (held == m_medals.end()) {
      m_medals.push_back(*medal);
    } else {
      held->quantity = medal->quantity;
    }
  }
}

int MusicSelectProxy::GetItemQuantity(const MusicDTO& song) const {
  // Needs a song with a music master, which CreateMusics ensures for those it lists.
  const auto held =
      std::ranges::find(m_medals, song.MusicMaster()->RequeiredItemCode(), &MusicEventItemVO::item_master_code);
  return held == m_medals.end() ? 0 : held->quantity;
}

std::vector<std::string> MusicSelectProxy::GetItemCodes() const {
  std::vector<std::string> codes;
  for (const MusicEventItemVO& medal : m_medals) codes.push_back(medal.item_master_code);
  return codes;
}

// Only a stored "1" counts, so a choice never saved reads as false.
bool MusicSelectProxy::ShouldLastAutoPlay() const { return GetWritableMaster(LAST_AUTO_PLAY_KEY) == "1"; }

void MusicSelectProxy::SetLastAutoPlay(bool flag) {
  SetWritableMaster(LAST_AUTO_PLAY, LAST_AUTO_PLAY_KEY, flag ? "1" : "0");
}

bool MusicSelectProxy::NoticeUseTicket() const {
  const std::string value = GetWritableMaster(NOTICE_USE_TICKET_KEY);
  return !value.empty() && value != "0";
}

void MusicSelectProxy::SetNoticeUseTicket(bool flag) {
  SetWritableMaster(NOTICE_USE_TICKET, NOTICE_USE_TICKET_KEY, flag ? "1" : "0");
}

Shared<MusicBoostItemDTO> MusicSelectProxy::GetBoostItemDTO(const std::string& code) const {
  const auto found = std::ranges::find(m_itemBoosts, code, [](const auto& boost) { return boost->ItemMasterCode(); });
  return found == m_itemBoosts.end() ? nullptr : *found;
}

bool MusicSelectProxy::CheckItemBoostCanPlay(const std::string& code) const {
  const auto boost = GetBoostItemDTO(code);
  // An unknown code gives a null boost and thus false.
  return boost && boost->CanPlay();
}

bool MusicSelectProxy::NotAllItemBoost() const {
  // Also true when there are no item boosts at all.
  return std::ranges::none_of(m_itemBoosts, [](const auto& boost) { return boost->CanPlay(); });
}

// Zero stands for no boost. When boosts appear, 0 becomes 1, while a choice of 3 stays 3; when
// they end, both multipliers return to 0, even if item boosts are still listed.
void MusicSelectProxy::SetMagnification() {
  if (!IsBoostEnabled()) {
    m_magnification = 0;
    NotMultipleMagnification();
    return;
  }
  if (m_magnification == 0) m_magnification = 1;
  InitMultipleMagnification();
}

void MusicSelectProxy::InitMultipleMagnification() {
  if (!IsItemBoost()) {
    // Without item boosts, an earlier multiplier and item code must not linger.
    NotMultipleMagnification();
  } else if (m_multipleMagnification == 0) {
    m_boostItemCode.clear();
    // Starts from the plain multiplier, so SetMagnification settles that one first. With 2 chosen
    // there, 0 becomes 2 and the item is cleared; a 3 already chosen stays, along with its item.
    m_multipleMagnification = m_magnification;
  }
}

void MusicSelectProxy::NotMultipleMagnification() {
  m_multipleMagnification = 0;
  m_boostItemCode.clear();
}

// The code itself is stored, not a flag, so a different combination no longer matches and brings
// the guide back.
bool MusicSelectProxy::ShouldShowBoostGuide() const { return GetWritableMaster(BOOST_GUIDE_KEY) != m_boostMasterCode; }

void MusicSelectProxy::SetBoostGuideShown() { SetWritableMaster(BOOST_GUIDE, BOOST_GUIDE_KEY, m_boostMasterCode); }

void MusicSelectProxy::SaveExpireDate(const std::string& songName) {
  // Stored as decimal text in seconds: at server time 1000000 the mark is 3592000, 30 days later.
  SetWritableMaster(EXPIRY, songName + EXPIRE_SUFFIX, std::to_string(ExpireDate()));
}

void MusicSelectProxy::EraseExpireDate(const std::string& songName) {
  const std::string key = songName + EXPIRE_SUFFIX;
  // Erasing means storing an empty text, and a song without a mark causes no write.
  if (!GetWritableMaster(key).empty()) SetWritableMaster(EXPIRY, key, "");
}

bool MusicSelectProxy::HasExpiredSong(const std::string& songName) const {
  const auto expiry = ParseInt64(GetWritableMaster(songName + EXPIRE_SUFFIX));
  // A mark that is missing or does not parse counts as not expired. The comparison is strict, so
  // the song is still kept in the very second of its mark.
  return expiry && *expiry < ServerTime();
}

}  // namespace tunora
