#include "proxies/collection/situation_card_proxy.h"

#include "foundation/utils/utils.h"
#include "records/card/situation_card_dto.h"
#include "server/vo/birthday_vo.h"

namespace tunora {

void SituationCardProxy::RequestSituationCard(Action<std::vector<Shared<SituationCardDTO>>> onFinish) {
  RequestJson<SituationCardsVO>("/api/collections/situation_card", [=, this](Shared<SituationCardsVO> vo) {
    std::vector<Shared<SituationCardDTO>> cards;
    for (const auto& card : vo->situation_card) cards.push_back(MakeShared<SituationCardDTO>(card, MasterFinder()));
    Utils::Call(onFinish, cards);
  });
}

}  // namespace tunora
