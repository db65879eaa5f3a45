/*
 * Records a watched film under its file name, where HomeProxy::RequestHomeSetting looks for it
 * when it marks the movies.
 */
#include "proxies/home/movie_proxy.h"

#include "records/home/appeal_animation_dto.h"
#include "server/master/writable_master_dto.h"

namespace tunora {

void MovieProxy::WatchRecommendMovie(const Shared<AppealAnimationDTO>& appeal) {
  static constexpr KeptValue WATCHED{"A film watched"};
  MakeShared<PersistentWritableMasterDTO>()->UpdateKeyValue(WATCHED, appeal->FileName(), "T", MasterWriter());
}

}  // namespace tunora
