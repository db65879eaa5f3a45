/*
 * Asks the server to clear one mark, then applies the codes listed in the reply to the login
 * record before the answer is given.
 */
#include "proxies/collection/collection_proxy.h"

#include "records/user/login_dto.h"
#include "server/vo/tracking_vo.h"

namespace tunora {

Answer<> CollectionProxy::RequestRemoveNewMark(RemoveNewMarkDTO::Category category, const std::string& masterCode,
                                               Shared<LoginDTO> login) {
  Answer<> answer;
  const auto request =
      CreatePutRequest().AddPayload("gain_category", category).AddPayload("gain_master_code", masterCode);
  RequestJson<RemoveNewMarkVO>("/api/collections/remove_new_mark", request,
                               [login, give = answer.Setter()](Shared<RemoveNewMarkVO> vo) {
                                 // The codes come from the reply and not from masterCode, so an
                                 // empty list leaves the login record as it was.
                                 for (const std::string& code : vo->removed) login->UpdateCharacterNewRemove(code);
                                 give();
                               });
  return answer;
}

}  // namespace tunora
