/*
 * Fetches item lists and refills action points with items or gems. Both refills write the new
 * points into the caller's user record before they answer, so a screen can redraw from that record
 * at once. Only the refill by items can report a refusal, and only it updates the flag that tells
 * whether such an item is left.
 */
#include "proxies/item/item_proxy.h"

#include "records/item/item_dto.h"
#include "records/user/user_dto.h"
#include "server/vo/item_vo.h"

namespace tunora {

Answer<Shared<ItemsDTO>> ItemProxy::RequestItems(ItemMasterDTO::Categories category, bool isInterruptIgnored) {
  // The category is sent as its enumerator's name, so renaming an enumerator changes the request.
  const auto request =
      CreateGetRequest().AddPayload("category", EnumName(category)).SetInterruptIgnored(isInterruptIgnored);
  return RequestList("/api/items", request);
}

Answer<Shared<ItemsDTO>> ItemProxy::RequestItemBox() { return RequestList("/api/items/item_box", CreateGetRequest()); }

Answer<Shared<ItemsDTO>> ItemProxy::RequestList(const std::string& url, const ApiRequest& request) {
  Answer<Shared<ItemsDTO>> answer;
  RequestJson<ItemsVO>(url, request, [this, give = answer.Setter()](Shared<ItemsVO> vo) {
    give(MakeShared<ItemsDTO>(vo->items, MasterFinder()));
  });
  return answer;
}

Answer<ItemProxy::Recovery> ItemProxy::RecoveryActionPointByItem(const Shared<UserDTO>& user,
                                                                 const std::vector<Shared<ItemVO>>& useItems) {
  Answer<Recovery> answer;
  const auto request = CreatePutRequest().SetPayload(RequestUseItemVO{.use_items = useItems});
  const auto onAnswer = [=, this, give = answer.Setter()](Shared<RecoveryActionPointByItemVO> vo) {
    // A refusal leaves both the user's points and the flag as they were.
    if (!vo->error.empty()) return give(Recovery{.error = vo->error});
    user->UpdateActionPoint(vo->current_action_point, vo->rest_action_point_recovery_seconds);
    // Taken from the server rather than worked out from the items used, and set before the answer
    // so that IsRecoveryItem is already current for the caller.
    m_HasRecoveryItem = vo->has_ap_recovery_item;
    give(Recovery{.result = MakeShared<RecoveryActionPointByItemDTO>(vo, MasterFinder())});
  };
  RequestJson<RecoveryActionPointByItemVO>("/api/user_status/recovery_action_point_by_multi_item", request, onAnswer);
  return answer;
}

Answer<Shared<RecoveryActionPointVO>> ItemProxy::RecoveryActionPointByPulseGem(const Shared<UserDTO>& user) {
  Answer<Shared<RecoveryActionPointVO>> answer;
  // The captured copy of `user` keeps the record alive until the answer. The item flag is not
  // touched, as no item is spent.
  const auto onAnswer = [=, give = answer.Setter()](Shared<RecoveryActionPointVO> vo) {
    user->UpdateActionPoint(vo);
    give(vo);
  };
  RequestJson<RecoveryActionPointVO>("/api/user_status/recovery_action_point", CreatePutRequest(), onAnswer);
  return answer;
}

}  // namespace tunora
