#include "proxies/home/movie_proxy.h"

#include "records/home/appeal_animation_dto.h"
#include "server/master/writable_master_dto.h"

namespace tunora {

void MovieProxy::WatchRecommendMovie(const Shared<AppealAnimationDTO>& appeal) {
  MakeShared<PersistentWritableMasterDTO>()->UpdateKeyValue(appeal->FileName(), "T", MasterWriter());
}

}  // namespace tunora
