#pragma once

#include "server/proxy/master_usable_proxy.h"

namespace tunora {

class AppealAnimationDTO;

/// Hands the recommended movies to the movie screen, and remembers which were watched.
class MovieProxy : public MasterUsableProxy {
 public:
  const std::vector<Shared<AppealAnimationDTO>>& RecommendMovieList() const { return m_recommendMovieList; }
  void SetRecommendMovieList(std::vector<Shared<AppealAnimationDTO>> movies) {
    m_recommendMovieList = std::move(movies);
  }
  void WatchRecommendMovie(const Shared<AppealAnimationDTO>& appeal);

 private:
  std::vector<Shared<AppealAnimationDTO>> m_recommendMovieList;
};

}  // namespace tunora
