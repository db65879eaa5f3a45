/*
 * Keeps a sort and a direction for each list of players, and stores them as JSON text in the
 * writable master data under that list's key. The list form of SetData reads the stored order,
 * sets the toggles, wires cancel, OK and the order callback, and returns a sorted copy. From then
 * on a tapped toggle changes m_sortNumber, while m_SortNumber holds the sort that cancel restores.
 * SaveSortData brings a choice to the storage through FriendSortSaveManager.
 */
#include "screens/player/friend/friend_sort.h"

#include "engine/core/json.h"
#include "engine/widgets/toggle.h"
#include "foundation/utils/utils.h"
#include "records/friend/friend_dto.h"
#include "scenes/widgets/toggle_helpers.h"
#include "server/master/master_proxy.h"
#include "server/master/writable_master_dto.h"

namespace tunora {
namespace {

using FriendSortSaveKeys::KEY_LIST;
using Sort = FriendSort::Sort;
using Type = FriendSort::Type;

Sort DefaultOf(Type type) { return type == Type::WAIT_APPROVAL ? Sort::APPROVAL : Sort::LOGIN; }

bool IsKnown(Type type) { return type >= Type::IS_FRIEND && type <= Type::FRIEND_RANKING; }

// Guards the cast of a stored number to Sort: 3 is APPROVAL and passes, 4 and -1 do not.
bool IsKnown(int sort) { return sort >= 0 && sort <= static_cast<int>(Sort::APPROVAL); }

}  // namespace

std::string FriendSortSaveKeys::GetKey(KEY_LIST key) {
  // A negative value turns into a huge index here, so the one comparison below refuses both ends.
  const auto index = static_cast<size_t>(key);
  return index < m_KeyList.size() ? m_KeyList[index] : "";
}

// The position in m_KeyList is the enum's value: "Friend_requset" stands at index 3, which is
// FRIEND_REQUSET. Both must therefore stay in the same order.
KEY_LIST FriendSortSaveKeys::GetKeyList(const std::string& key) {
  const auto found = std::ranges::find(m_KeyList, key);
  return found == m_KeyList.end() ? KEY_LIST::CAMP_FRIEND_SORT : static_cast<KEY_LIST>(found - m_KeyList.begin());
}

DESCRIBE(FriendSortSaveManager) {}

MasterProxy& FriendSortSaveManager::Master() {
  if (!m_Master) m_Master = &GetProxy<MasterProxy>();
  return *m_Master;
}

std::optional<FriendSortSaveData> FriendSortSaveManager::GetSaveData(KEY_LIST key) {
  const std::string text = FriendSortSaveKeys::GetKey(key);
  if (text.empty()) return std::nullopt;
  const auto stored = Master().FindMaster<WritableMasterDTO>(text);
  if (!stored) return std::nullopt;
  try {
    return FromJsonText<FriendSortSaveData>(stored->Value());
  } catch (const std::exception&) {
    return std::nullopt;  // a value that does not read counts as none
  }
}

// Updates the record of the key where there is one, and otherwise makes a new record with key and
// value. An index outside the key list writes nothing.
void FriendSortSaveManager::UpdateSaveData(const FriendSortSaveData& data, KEY_LIST key) {
  const std::string text = FriendSortSaveKeys::GetKey(key);
  if (text.empty()) return;
  const std::string value = ToJsonText(data);
  static constexpr KeptValue SORT{"The friends' sort"};
  if (const auto stored = Master().FindMaster<WritableMasterDTO>(text)) {
    stored->UpdateValue(SORT, value, Master());
    return;
  }
  MakeShared<WritableMasterDTO>()->UpdateKeyValue(SORT, text, value, Master());
}

DESCRIBE(FriendSort) {
  REQUIRED_FIELDS(m_Manager, m_SortList);
  ACTIONS(onSortToggle);
}

void FriendSort::onOpen() {
  RememberSortNumber();
  ShowAndOpen();
}

void FriendSort::onOrder() {
  // Flipped before the callback, which stores the value of m_orderUp that it finds.
  m_orderUp = !m_orderUp;
  Utils::Call(m_OrderCallBack);
}

void FriendSort::ReadSaveData(KEY_LIST key) { m_SaveData = m_Manager->GetSaveData(key); }

void FriendSort::SetData(KEY_LIST key, Type type) {
  ReadSaveData(key);
  m_orderUp = m_SaveData ? m_SaveData->OrderUp() : false;
  Sort sort =
      m_SaveData && IsKnown(m_SaveData->SortType()) ? static_cast<Sort>(m_SaveData->SortType()) : DefaultOf(type);
  // An unknown type overrides even a stored sort.
  if (!IsKnown(type)) sort = Sort::LOGIN;
  m_sortNumber = m_SortNumber = sort;
}

std::vector<Shared<FriendDTO>> FriendSort::SetData(const std::vector<Shared<FriendDTO>>& data, Action<> callback,
                                                   KEY_LIST key, Type type) {
  ReadSaveData(key);
  // With nothing stored this form starts with true, where the form for an empty list starts with
  // false.
  m_orderUp = m_SaveData ? m_SaveData->OrderUp() : true;
  Sort sort =
      m_SaveData && IsKnown(m_SaveData->SortType()) ? static_cast<Sort>(m_SaveData->SortType()) : DefaultOf(type);
  // The toggles sit in m_SortList at the index of their Sort value, and at() throws when one is
  // missing. WAIT_APPROVAL, for example, shows RANK and APPROVAL and hides FRIEND; the LOGIN
  // toggle is left as it is.
  if (IsKnown(type)) {
    m_SortList.at(static_cast<size_t>(Sort::RANK))->Owner().SetActive(type != Type::FRIEND_RANKING);
    m_SortList.at(static_cast<size_t>(Sort::FRIEND))->Owner().SetActive(type != Type::WAIT_APPROVAL);
    m_SortList.at(static_cast<size_t>(Sort::APPROVAL))->Owner().SetActive(type == Type::WAIT_APPROVAL);
  } else {
    sort = Sort::LOGIN;
  }
  ToggleSetting(static_cast<int>(sort));
  m_sortNumber = m_SortNumber = sort;

  // Puts back the sort alone. A flipped direction stays, as onOrder has already had it stored.
  SetCancelCallback(Bind(this, [this] {
    m_sortNumber = m_SortNumber;
    ToggleSetting(static_cast<int>(m_sortNumber));
    CloseAndHide();
  }));
  // Saves before closing, so that the caller's callback finds the new order in place.
  SetOkCallback(Bind(this, [this, key, callback = std::move(callback)] {
    SaveSortData(key);
    CloseAndHide(callback);
  }));
  m_OrderCallBack = Bind(this, [this, key] { SaveSortData(key); });
  return SortChange(data, m_sortNumber, m_orderUp);
}

void FriendSort::SaveSortData(KEY_LIST key) {
  const int sort = static_cast<int>(m_sortNumber);
  // Without a stored order the test fails and the first save writes, even if the choice equals the
  // default.
  if (m_SaveData && m_SaveData->SortType() == sort && m_SaveData->OrderUp() == m_orderUp) return;
  if (!m_SaveData) m_SaveData.emplace();
  m_SaveData->SetData(sort, m_orderUp);
  m_Manager->UpdateSaveData(*m_SaveData, key);
}

// Equal keys give false in both directions, as std::ranges::sort needs a strict order. With
// orderup the later time goes first, but the lower rank: rank 5 comes before rank 40.
bool FriendSort::Precedes(const FriendDTO& a, const FriendDTO& b, Sort sort, bool orderup) {
  switch (sort) {
    case Sort::LOGIN: return orderup ? a.LoginTime() > b.LoginTime() : a.LoginTime() < b.LoginTime();
    case Sort::RANK: return orderup ? a.Rank() < b.Rank() : a.Rank() > b.Rank();
    case Sort::FRIEND: return orderup ? a.FriendTime() > b.FriendTime() : a.FriendTime() < b.FriendTime();
    case Sort::APPROVAL: return orderup ? a.RequestTime() > b.RequestTime() : a.RequestTime() < b.RequestTime();
  }
  return false;
}

std::vector<Shared<FriendDTO>> FriendSort::SortChange(const std::vector<Shared<FriendDTO>>& data, Sort sort,
                                                      bool orderup) {
  // Copies the pointers only, so both lists share the same players. An unknown sort returns them
  // in the order they came.
  std::vector<Shared<FriendDTO>> sorted = data;
  if (!IsKnown(static_cast<int>(sort))) return sorted;
  std::ranges::sort(sorted, [&](const auto& a, const auto& b) { return Precedes(*a, *b, sort, orderup); });
  return sorted;
}

// Switches on the toggle at `num` and the others off, without their sounds. The sounds come back
// in a second loop, after the last toggle has been set.
void FriendSort::ToggleSetting(int num) {
  for (size_t index = 0; index < m_SortList.size(); ++index) {
    const auto sound = m_SortList[index]->Owner().GetComponent<ToggleSe>();
    if (sound) sound->SetEnable(false);
    m_SortList[index]->SetIsOn(static_cast<int>(index) == num);
  }
  for (const auto& toggle : m_SortList) {
    if (const auto sound = toggle->Owner().GetComponent<ToggleSe>()) sound->SetEnable(true);
  }
}

void FriendSort::onSortToggle(int no) {
  // The option switched off by the choice calls too.
  if (IsKnown(no) && static_cast<size_t>(no) < m_SortList.size() && m_SortList[no]->IsOn()) {
    // Held in memory until OK or onOrder stores it.
    m_sortNumber = static_cast<Sort>(no);
  }
}

}  // namespace tunora
