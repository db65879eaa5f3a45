/*
 * Asks the server for one song's rankings and answers with a record built from the reply's list
 * and the master data once that reply arrives.
 */
#include "proxies/ranking/ranking_proxy.h"

#include "records/ranking/ranking_dto.h"
#include "server/vo/profile_vo.h"

namespace tunora {

Answer<Shared<RankingsDTO>> RankingProxy::RequestRanking(const std::string& code) {
  Answer<Shared<RankingsDTO>> answer;
  const auto request = CreateGetRequest().AddPayload("music_master_code", code);
  RequestJson<RankingsVO>("/api/musics/ranking", request, [this, give = answer.Setter()](Shared<RankingsVO> list) {
    give(MakeShared<RankingsDTO>(list->rankings, MasterFinder()));
  });
  return answer;
}

}  // namespace tunora
