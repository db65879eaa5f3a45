#include "proxies/item/item_proxy.h"

#include "foundation/utils/utils.h"
#include "records/item/item_dto.h"
#include "records/user/user_dto.h"
#include "server/vo/item_vo.h"

namespace tunora {

void ItemProxy::RequestItems(ItemMasterDTO::Categories category, ItemsCallback resfunc) {
  RequestItems(category, false, std::move(resfunc));
}

Answer<Shared<ItemsDTO>> ItemProxy::RequestItems(ItemMasterDTO::Categories category) {
  Answer<Shared<ItemsDTO>> answer;
  RequestItems(category, answer.Setter());
  return answer;
}

void ItemProxy::RequestItems(ItemMasterDTO::Categories category, bool isInterruptIgnored, ItemsCallback resfunc) {
  const auto request =
      CreateGetRequest().AddPayload("category", EnumName(category)).SetInterruptIgnored(isInterruptIgnored);
  RequestList("/api/items", request, std::move(resfunc));
}

void ItemProxy::RequestItemBox(ItemsCallback resfunc) {
  RequestList("/api/items/item_box", CreateGetRequest(), std::move(resfunc));
}

void ItemProxy::RequestList(const std::string& url, const ApiRequest& request, ItemsCallback resfunc) {
  RequestJson<ItemsVO>(url, request, [=, this](Shared<ItemsVO> vo) {
    Utils::Call(resfunc, MakeShared<ItemsDTO>(vo->items, MasterFinder()));
  });
}

void ItemProxy::RecoveryActionPointByItem(const Shared<UserDTO>& user, const std::vector<Shared<ItemVO>>& useItems,
                                          Action<Shared<RecoveryActionPointByItemDTO>> resfunc,
                                          Action<std::string> errfunc) {
  const auto request = CreatePutRequest().SetPayload(RequestUseItemVO{.use_items = useItems});
  const auto onAnswer = [=, this](Shared<RecoveryActionPointByItemVO> vo) {
    if (!vo->error.empty()) return Utils::Call(errfunc, vo->error);
    user->UpdateActionPoint(vo->current_action_point, vo->rest_action_point_recovery_seconds);
    m_HasRecoveryItem = vo->has_ap_recovery_item;
    Utils::Call(resfunc, MakeShared<RecoveryActionPointByItemDTO>(vo, MasterFinder()));
  };
  RequestJson<RecoveryActionPointByItemVO>("/api/user_status/recovery_action_point_by_multi_item", request, onAnswer);
}

void ItemProxy::RecoveryActionPointByPulseGem(const Shared<UserDTO>& user,
                                              Action<Shared<RecoveryActionPointVO>> resfunc) {
  const auto onAnswer = [=](Shared<RecoveryActionPointVO> vo) {
    user->UpdateActionPoint(vo);
    Utils::Call(resfunc, vo);
  };
  RequestJson<RecoveryActionPointVO>("/api/user_status/recovery_action_point", CreatePutRequest(), onAnswer);
}

}  // namespace tunora
