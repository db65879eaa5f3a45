#pragma once

#include "engine/core/record.h"
#include "scenes/dialog/base_dialog.h"
#include "scenes/ui_scene/ui_base_page.h"

namespace engine {
class Toggle;
}

namespace tunora {

class FriendDTO;
class MasterProxy;

/// The lists whose order is kept on the device, each under its own key.
namespace FriendSortSaveKeys {
enum class KEY_LIST { CAMP_FRIEND_SORT, FRINED_LIST, FRIEND_ADPPROVAL, FRIEND_REQUSET, FRIEND_RANKING };

inline constexpr char CampFriendSort[] = "CampFriendSort";
/// The key texts, in the order of KEY_LIST.
inline const std::vector<std::string> m_KeyList = {CampFriendSort, "Friend_list", "Friend_Adpproval", "Friend_requset",
                                                   "Friend_ranking"};

/// Empty for a value outside the list.
std::string GetKey(KEY_LIST key);
/// CAMP_FRIEND_SORT for a text that is no key.
KEY_LIST GetKeyList(const std::string& key);
}  // namespace FriendSortSaveKeys

/// One list's order as it is stored: {"sort_type":3,"sort_order":true}.
struct FriendSortSaveData {
  int sort_type = 0;
  bool sort_order = false;
  RECORD_FIELDS(sort_type, sort_order)

  int SortType() const { return sort_type; }
  bool OrderUp() const { return sort_order; }
  void SetData(int sortType, bool orderUp) {
    sort_type = sortType;
    sort_order = orderUp;
  }
};

/// Reads and writes the stored orders.
class FriendSortSaveManager : public UIBasePage {
  COMPONENT(FriendSortSaveManager, UIBasePage);

 public:
  /// None when nothing is stored, or what is stored does not read as an order.
  std::optional<FriendSortSaveData> GetSaveData(FriendSortSaveKeys::KEY_LIST key);
  std::optional<FriendSortSaveData> GetSaveData(const std::string& key) {
    return GetSaveData(FriendSortSaveKeys::GetKeyList(key));
  }
  void UpdateSaveData(const FriendSortSaveData& data, FriendSortSaveKeys::KEY_LIST key);
  void UpdateSaveData(const FriendSortSaveData& data, const std::string& key) {
    UpdateSaveData(data, FriendSortSaveKeys::GetKeyList(key));
  }

 private:
  MasterProxy& Master();

  MasterProxy* m_Master = nullptr;
};

/// The dialog that chooses the order of a list of players, which it also sorts and remembers for each list.
class FriendSort : public BaseDialog {
  COMPONENT(FriendSort, BaseDialog);

 public:
  NESTED_NAMED_ENUM(Sort, LOGIN, RANK, FRIEND, APPROVAL);
  /// Which options the dialog shows, and the usual sort of the list.
  enum class Type { IS_FRIEND, WAIT_APPROVAL, FRIEND_RANKING };

  Sort SortNumber() const { return m_sortNumber; }
  void SetSortNumber(Sort sort) { m_sortNumber = sort; }
  bool OrderUp() const { return m_orderUp; }
  void SetOrderUp(bool orderUp) { m_orderUp = orderUp; }
  /// What cancel goes back to.
  void RememberSortNumber() { m_SortNumber = m_sortNumber; }

  void onOpen();
  /// Flips the order, and runs what the list form of SetData wired to it.
  void onOrder();

  /// Reads the stored order of an empty list: it wires nothing, and orders lowest first when none is stored.
  void SetData(FriendSortSaveKeys::KEY_LIST key, Type type);
  void SetData(bool, const std::string& key) { SetData(FriendSortSaveKeys::GetKeyList(key), Type::IS_FRIEND); }
  /// Reads the stored order, fits the options to the list, makes OK store the choice and then run `callback`, and
  /// returns the list sorted. Bind the callback.
  std::vector<Shared<FriendDTO>> SetData(const std::vector<Shared<FriendDTO>>& data, Action<> callback,
                                         FriendSortSaveKeys::KEY_LIST key, Type type);
  std::vector<Shared<FriendDTO>> SetData(const std::vector<Shared<FriendDTO>>& data, Action<> callback, bool,
                                         const std::string& key) {
    return SetData(data, std::move(callback), FriendSortSaveKeys::GetKeyList(key), Type::IS_FRIEND);
  }

  void SaveSortData(FriendSortSaveKeys::KEY_LIST key);
  void SaveSortData(const std::string& key) { SaveSortData(FriendSortSaveKeys::GetKeyList(key)); }

  /// A new list; `data` stays as it is. The order of players with the same key is not kept.
  static std::vector<Shared<FriendDTO>> SortChange(const std::vector<Shared<FriendDTO>>& data, Sort sort, bool orderup);
  /// Whether `a` goes before `b`.
  static bool Precedes(const FriendDTO& a, const FriendDTO& b, Sort sort, bool orderup);
  void ToggleSetting(int num);
  void onSortToggle(int no);
  void SetOrderCallBack(Action<> callback) { m_OrderCallBack = std::move(callback); }

 private:
  void ReadSaveData(FriendSortSaveKeys::KEY_LIST key);

  Ref<FriendSortSaveManager> m_Manager;
  std::vector<Ref<Toggle>> m_SortList;
  Sort m_sortNumber = Sort::LOGIN;
  bool m_orderUp = false;
  Sort m_SortNumber = Sort::LOGIN;
  std::optional<FriendSortSaveData> m_SaveData;
  Action<> m_OrderCallBack;
};

}  // namespace tunora
