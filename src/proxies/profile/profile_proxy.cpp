/*
 * Loads and updates the player's profile, and prepares the cards and decorations that can be
 * chosen for it. RequestUserProfile fills the table of owned decorations and sets both filter
 * choices to every key; CreateAllProfileCard builds the card list that the lookup, costume and
 * card filter methods work on, so these two come first. Master lists and filter tables are built
 * on first use and kept. CleanUp drops the state of one visit, while OnExit drops the cached
 * master lists too.
 */
#include "proxies/profile/profile_proxy.h"

#include "engine/format/parse.h"
#include "foundation/utils/utils.h"
#include "records/card/card_dto.h"
#include "records/card/card_master_dto.h"
#include "records/character/character_master_dto.h"
#include "records/costume/costume_master_dto.h"
#include "records/profile/school_master_dto.h"
#include "records/user/login_dto.h"
#include "server/vo/profile_vo.h"

namespace tunora {
namespace {

constexpr size_t CARD_NUMBER_DIGITS = 4;

// Reads the last four characters of the code as a number: "card1234" gives 1234. The std::min
// keeps the start from wrapping below zero for a shorter code, which is then read whole; a tail
// that is no number gives 0.
int CardNumber(const std::string& code) {
  return ParseInt(code.substr(code.size() - std::min(code.size(), CARD_NUMBER_DIGITS))).value_or(0);
}

// Compared from left to right: rarity is negated to put the highest first, then come the
// character's order, the release date and the card number. As false sorts before true, a card's
// plain entry stands directly before its awake one.
auto SortKey(const Shared<ProfileCardDTO>& card) {
  const auto master = card->CardMaster();
  return std::tuple(-static_cast<int>(master->Rarity()), master->CharacterMaster()->OrderIndex(),
                    master->ReleaseStartAtDateTime(), CardNumber(master->Code()), card->IsProfileAwake());
}

Shared<ProfileCardDTO> CreateProfileCard(const Shared<CardDTO>& card, bool isAwake) {
  auto choice = MakeShared<ProfileCardDTO>();
  choice->SetCard(card);
  choice->SetIsProfileAwake(isAwake);
  return choice;
}

std::vector<int> KeysOf(const FilterTable& table) {
  std::vector<int> keys;
  for (const auto& [key, value] : table) keys.push_back(key);
  return keys;
}

// Matches by code. Keys that are not in the table, or that stand for something other than a
// school, are passed over, and a missing school matches nothing.
bool SelectsSchool(const FilterTable& table, const std::vector<int>& keys, const Shared<SchoolMasterDTO>& school) {
  return school && std::ranges::any_of(keys, [&](int key) {
           const auto filter = table.contains(key) ? table.at(key).As<SchoolFilterValue>() : nullptr;
           return filter && filter->SchoolMaster->Code() == school->Code();
         });
}

// The sort is stable, so masters with the same OrderIndex stay in the order in which the finder
// gave them.
template <class T>
std::vector<Shared<T>> AllInOrder(IMasterFinder& finder) {
  auto masters = finder.FindAllMasters<T>();
  std::ranges::stable_sort(masters, {}, [](const Shared<T>& master) { return master->OrderIndex(); });
  return masters;
}

}  // namespace

void ProfileProxy::OnExit() {
  CleanUp();
  m_decorationMasters.clear();
  m_schoolMasters.clear();
}

// Leaves m_decorationMasters and m_schoolMasters in place, so the next visit need not collect and
// sort them again.
void ProfileProxy::CleanUp() {
  m_decorationDic.clear();
  m_profileCards.clear();
  m_filters.clear();
  m_decorationFilters.clear();
  m_selectProfileCard = nullptr;
}

// Uses UnixTime::Now() as long as the base class has no positive server time to give.
DateTime ProfileProxy::ServerTime() const {
  const int64_t time = BaseProxy::ServerTime();
  return UnixTime::FromUnixTime(time > 0 ? time : UnixTime::Now());
}

Answer<Shared<ProfileDTO>> ProfileProxy::RequestUserProfile() {
  Answer<Shared<ProfileDTO>> answer;
  RequestJson<ProfileVO>("/api/user_profile", [this, give = answer.Setter()](Shared<ProfileVO> vo) {
    const auto profile = MakeShared<ProfileDTO>();
    profile->SetVO(vo, MasterFinder());
    // The owned decorations and both filter choices are set before the answer is given, so the
    // waiting caller can filter at once.
    m_decorationDic = CreateDecorationDic(*profile);
    m_decorationFilters = GetDecorationFiltersValue();
    m_filters = GetFiltersValue();
    give(profile);
  });
  return answer;
}

Answer<Shared<ShowProfileDTO>> ProfileProxy::RequestShowProfile(const std::string& displayCode) {
  Answer<Shared<ShowProfileDTO>> answer;
  const auto request = CreateGetRequest().AddPayload("display_code", displayCode);
  RequestJson<ShowProfileVO>("/api/user_profile/show_profile", request,
                             [this, displayCode, give = answer.Setter()](Shared<ShowProfileVO> vo) {
                               const auto profile = MakeShared<ShowProfileDTO>();
                               profile->SetVO(vo, displayCode, MasterFinder());
                               give(profile);
                             });
  return answer;
}

Answer<> ProfileProxy::RequestUpdateCard(const Shared<ProfileCardDTO>& profileCard,
                                         const std::string& costumeMasterCode) {
  Answer<> answer;
  const ProfileCardInfoVO card{profileCard->Card()->ID(), profileCard->IsProfileAwake(), costumeMasterCode};
  const auto request = CreatePostRequest().SetPayload(PutProfileCardInfoVO{MakeShared<ProfileCardInfoVO>(card)});
  // The capture copies the card pointer and the costume code, though both came as references, so
  // the caller's own may be gone when the reply arrives. The costume changes locally only in this
  // callback.
  RequestJson("/api/user_profile/update_cards", request, [=, this, give = answer.Setter()] {
    UpdateSameCharacterCostume(profileCard->CardMaster()->CharacterMaster()->Code(),
                               MasterFinder().FindMaster<CostumeMasterDTO>(costumeMasterCode));
    give();
  });
  return answer;
}

Answer<> ProfileProxy::RequestUpdateDecoration(std::span<const Shared<DecorationDTO>> slots,
                                               Shared<ProfileDTO> profile) {
  Answer<> answer;
  std::vector<int64_t> ids;
  // Empty slots are skipped, so slots holding ids 5, none and 9 are sent as 5, 9. The span is read
  // here, before the method returns, and need not outlive the call.
  for (const auto& decoration : slots) {
    if (decoration) ids.push_back(decoration->Id());
  }
  const auto request = CreatePostRequest().AddPayload("decoration_ids", ids);
  RequestJson<ProfileVO>("/api/user_profile/update_decorations", request,
                         [this, profile = std::move(profile), give = answer.Setter()](Shared<ProfileVO> vo) {
                           profile->UpdateDecorations(vo->decorations, MasterFinder());
                           give();
                         });
  return answer;
}

// Gives each card a plain entry and, if it has an awake file name, a second one: ten cards, three
// of them with that name, make thirteen entries. The returned reference is to the member list,
// which the next call rebuilds and CleanUp empties.
const ProfileProxy::CardList& ProfileProxy::CreateAllProfileCard(const LoginDTO& login) {
  m_profileCards.clear();
  for (const auto& card : login.Cards()) {
    m_profileCards.push_back(CreateProfileCard(card, false));
    if (card->CardMaster()->HasAwakeFileName()) m_profileCards.push_back(CreateProfileCard(card, true));
  }
  std::ranges::stable_sort(m_profileCards, {}, SortKey);
  return m_profileCards;
}

// Searches only the list from CreateAllProfileCard, so before that call, or after CleanUp, it
// finds nothing and returns null.
Shared<ProfileCardDTO> ProfileProxy::GetProfileCard(const std::string& cardMasterCode, bool isAwake) const {
  for (const auto& card : m_profileCards) {
    if (card->CardMaster()->Code() == cardMasterCode && card->IsProfileAwake() == isAwake) return card;
  }
  return nullptr;
}

// Null clears the selection and leaves the costumes alone. Otherwise the card's costume spreads to
// every listed entry of its character, which keeps plain and awake entries alike.
void ProfileProxy::SetSelectProfileCard(Shared<ProfileCardDTO> card) {
  m_selectProfileCard = card;
  if (card) UpdateSameCharacterCostume(card->CardMaster()->CharacterMaster()->Code(), card->CostumeMaster());
}

void ProfileProxy::UpdateSameCharacterCostume(const std::string& characterMasterCode,
                                              const Shared<CostumeMasterDTO>& costume) {
  for (const auto& card : m_profileCards) {
    if (card->CardMaster()->CharacterMaster()->Code() == characterMasterCode) card->SetCostumeMaster(costume);
  }
}

const std::vector<Shared<SchoolMasterDTO>>& ProfileProxy::SchoolMasters() {
  // An empty list means not loaded yet. Schools that are not gettable are removed before the list
  // is used, so they get no filter key.
  if (m_schoolMasters.empty()) {
    m_schoolMasters = AllInOrder<SchoolMasterDTO>(MasterFinder());
    std::erase_if(m_schoolMasters, [](const auto& school) { return !school->IsGettable(); });
  }
  return m_schoolMasters;
}

// Keys count up in the order of the schools: from a firstKey of 10, three schools get 10, 11 and
// 12. A key therefore stands for a position in that list, not for a fixed school.
void ProfileProxy::AddSchools(FilterTable& table, int firstKey) {
  int key = firstKey;
  for (const auto& school : SchoolMasters()) table[key++] = MakeShared<SchoolFilterValue>(school);
}

const FilterTable& ProfileProxy::FilterDic() {
  if (m_filterDic.empty()) AddSchools(m_filterDic, CardFilterKey::ExtraSchools);
  return m_filterDic;
}

std::vector<int> ProfileProxy::GetFiltersValue() { return KeysOf(FilterDic()); }

ProfileProxy::CardList ProfileProxy::GetFilteredCard(const std::vector<int>& filters) {
  const FilterTable& table = FilterDic();
  // Filters a copy, so m_profileCards stays complete for the next choice. With no filter chosen,
  // no card is left.
  CardList cards = m_profileCards;
  if (filters.size() > table.size()) return cards;
  std::erase_if(cards, [&](const auto& card) {
    return !SelectsSchool(table, filters, card->CardMaster()->CharacterMaster()->SchoolMaster());
  });
  return cards;
}

ProfileProxy::DecorationList ProfileProxy::DecorationMasters() {
  if (m_decorationMasters.empty()) m_decorationMasters = AllInOrder<DecorationMasterDTO>(MasterFinder());
  // The cached list holds decorations of any term, and the term is tested on a copy at each call.
  // A decoration thus appears or disappears with the server time, without a reload.
  DecorationList released = m_decorationMasters;
  std::erase_if(released, [this](const auto& master) { return !master->IsReleaseTerm(BaseProxy::ServerTime()); });
  return released;
}

ProfileProxy::DecorationsByCode ProfileProxy::CreateDecorationDic(const ProfileDTO& profile) {
  DecorationsByCode owned;
  // If two decorations share a master code, the later one replaces the earlier.
  for (const auto& decoration : profile.AllDecorations()) owned[decoration->DecorationMasterCode()] = decoration;
  return owned;
}

const FilterTable& ProfileProxy::DecorationFilterDic() {
  if (m_decorationFilterDic.empty()) {
    using Key = DecorationFilterKey;
    m_decorationFilterDic = {{Key::Gained, MakeShared<DecorationFilterValue>(EDecorationFilterKind::Gained)},
                             {Key::Ungained, MakeShared<DecorationFilterValue>(EDecorationFilterKind::Ungained)},
                             {Key::Other, MakeShared<DecorationFilterValue>(EDecorationFilterKind::Other)}};
    // Schools are added by assignment, so ExtraSchools must lie above the three fixed keys, or a
    // school would overwrite one of them.
    AddSchools(m_decorationFilterDic, Key::ExtraSchools);
  }
  return m_decorationFilterDic;
}

std::vector<int> ProfileProxy::GetDecorationFiltersValue() { return KeysOf(DecorationFilterDic()); }

// A decoration must pass two tests, ownership and then school. Gained with Other lists owned
// decorations without a school; Gained with one school's key lists the owned ones of that school;
// Gained with Ungained alone lists nothing, as no school test can pass.
ProfileProxy::DecorationList ProfileProxy::GetFilteredDecorations(const std::vector<int>& filters) {
  using Key = DecorationFilterKey;
  const FilterTable& table = DecorationFilterDic();
  const auto has = [&](int key) { return std::ranges::count(filters, key) > 0; };
  const auto isListed = [&](const DecorationMasterDTO& master) {
    if (master.ViewType() != DecorationMasterDTO::EViewType::NORMAL) return false;
    // Only the number of keys is compared, so `filters` must not repeat any. With three fixed keys
    // and five schools, eight chosen keys skip the tests below.
    if (filters.size() >= table.size()) return true;
    // Ownership comes from the last RequestUserProfile; before it, every decoration counts as
    // ungained.
    if (!has(m_decorationDic.contains(master.Code()) ? Key::Gained : Key::Ungained)) return false;
    return master.SchoolMaster() ? SelectsSchool(table, filters, master.SchoolMaster()) : has(Key::Other);
  };
  DecorationList masters = DecorationMasters();
  std::erase_if(masters, [&](const auto& master) { return !isListed(*master); });
  return masters;
}

// Limited decorations are listed only if owned and within their release term.
// GetFilteredDecorations leaves them out, so the two lists never overlap.
ProfileProxy::DecorationList ProfileProxy::GetLimitedDecorations() {
  DecorationList masters = DecorationMasters();
  std::erase_if(masters, [this](const auto& master) {
    return master->ViewType() != DecorationMasterDTO::EViewType::LIMITED || !m_decorationDic.contains(master->Code());
  });
  return masters;
}

}  // namespace tunora
