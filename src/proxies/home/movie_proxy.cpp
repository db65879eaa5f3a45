#include "proxies/home/movie_proxy.h"

#include "records/home/appeal_animation_dto.h"

namespace tunora {

void MovieProxy::WatchRecommendMovie(const Shared<AppealAnimationDTO>& appeal) {
  SetPersistentUserDefault(appeal->FileName(), "T");
}

}  // namespace tunora
