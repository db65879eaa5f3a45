#include "proxies/ranking/ranking_proxy.h"

#include "foundation/utils/utils.h"
#include "records/ranking/ranking_dto.h"
#include "server/vo/profile_vo.h"

namespace tunora {

void RankingProxy::RequestRanking(const std::string& code, Action<Shared<RankingsDTO>> onFinish) {
  const auto request = CreateGetRequest().AddPayload("music_master_code", code);
  RequestJson<RankingsVO>("/api/musics/ranking", request, [=, this](Shared<RankingsVO> answer) {
    Utils::Call(onFinish, MakeShared<RankingsDTO>(answer->rankings, MasterFinder()));
  });
}

}  // namespace tunora
