#pragma once

#include <functional>
#include <initializer_list>

#include "engine/core/fwd.h"

namespace tunora {

/// The room's popups and slide-in lists, each opened and closed by `PopUpManager` under its key.
enum class CampPopup {
  Shop,
  PurchaseCheck,
  PurchaseResult,
  Warehouse,
  ObjectInfo,
  SellCheck,
  SellResult,
  LevelupCheck,
  LevelupAbort,
  LevelupComplete,
  ReceiptAll,
  Receipt,
  ObjectSetAlart,
  Tips,
  // The room setting page and its popups.
  MyCampMenu,
  Effect,
  NameEntry,
  ControlMenu,
  ControlCheck,
  // What the objects hand out: the list alone, or with the event points beside it, which go with it.
  CollectItem,
  CollectItemWithPoints,
  ReceiveInfo,
  ReceiveAll,
  TimeLimitReceive,
  // The characters' setting; the setting page opens its own selection, check and warning.
  CharaSetting,
  CharacterSelect,
  CharacterSelectCheck,
  CharacterSelectWarning,
  // The gifts.
  GiftSelect,
  GiftTargetSelect,
  GiftCheck,
  GiftRewardItem,
  GiftRewardCard,
  GiftInfo,
  // Visits and likes, in both rooms.
  FriendList,
  NiceList,
  RandomVisit,
  NiceReward,
};

/// What a part of the room may do with the room's popups, handed to it by its owner: open and close one by its key,
/// and ask whether it is open. Empty, it opens nothing and tells that nothing is open.
struct CampPopups {
  Action<CampPopup, Action<>> open;
  Action<CampPopup, Action<>> close;
  std::function<bool(CampPopup)> isOpen;

  void Open(CampPopup popup, Action<> finish = {}) const {
    if (open) open(popup, std::move(finish));
  }
  void Close(CampPopup popup, Action<> finish = {}) const {
    if (close) close(popup, std::move(finish));
  }
  bool IsOpen(CampPopup popup) const { return isOpen && isOpen(popup); }
  /// Closes the popup when it is open, and opens it otherwise.
  void Toggle(CampPopup popup) const {
    if (IsOpen(popup)) {
      Close(popup);
    } else {
      Open(popup);
    }
  }
  bool IsAnyOpen(std::initializer_list<CampPopup> popups) const {
    for (const CampPopup popup : popups)
      if (IsOpen(popup)) return true;
    return false;
  }
};

}  // namespace tunora
