#include "proxies/collection/collection_proxy.h"

#include "foundation/utils/utils.h"
#include "records/user/login_dto.h"
#include "server/vo/tracking_vo.h"

namespace tunora {

void CollectionProxy::RequestRemoveNewMark(RemoveNewMarkDTO::Category category, const std::string& masterCode,
                                           Shared<LoginDTO> login, Action<> onFinish) {
  const auto request =
      CreatePutRequest().AddPayload("gain_category", category).AddPayload("gain_master_code", masterCode);
  RequestJson<RemoveNewMarkVO>("/api/collections/remove_new_mark", request, [=](Shared<RemoveNewMarkVO> vo) {
    for (const std::string& code : vo->removed) login->UpdateCharacterNewRemove(code);
    Utils::Call(onFinish);
  });
}

Answer<> CollectionProxy::RequestRemoveNewMark(RemoveNewMarkDTO::Category category, const std::string& masterCode,
                                               Shared<LoginDTO> login) {
  Answer<> answer;
  RequestRemoveNewMark(category, masterCode, std::move(login), answer.Setter());
  return answer;
}

}  // namespace tunora
