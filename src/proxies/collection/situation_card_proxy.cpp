/*
 * Fetches the card list as JSON, wraps its entries in the server's order in records tied to the
 * master data, and delivers them in one answer.
 */
#include "proxies/collection/situation_card_proxy.h"

#include "records/card/situation_card_dto.h"
#include "server/vo/birthday_vo.h"

namespace tunora {

Answer<std::vector<Shared<SituationCardDTO>>> SituationCardProxy::RequestSituationCard() {
  Answer<std::vector<Shared<SituationCardDTO>>> answer;
  RequestJson<SituationCardsVO>("/api/collections/situation_card",
                                [this, give = answer.Setter()](Shared<SituationCardsVO> vo) {
                                  std::vector<Shared<SituationCardDTO>> cards;
                                  // An empty list still gives an answer, with an empty vector, so
                                  // the caller is not left waiting.
                                  for (const auto& card : vo->situation_card)
                                    cards.push_back(MakeShared<SituationCardDTO>(card, MasterFinder()));
                                  give(std::move(cards));
                                });
  return answer;
}

}  // namespace tunora
