#pragma once

#include "scenes/ui_scene/ui_scene_base.h"

namespace tunora {

class AppealAnimationDTO;
class MovieManager;

/// Plays the recommended movies that the player has not watched, and goes back to the scene that it came from.
class Movie : public UISceneBase {
  COMPONENT(Movie, UISceneBase);

 public:
  static constexpr char PrefabName[] = "out_game/movie/movie_manager.prefab";

 private:
  void OnStart() override;
  Task Prepare() override;
  void SceneIn() override;
  Task LoadPacks();
  void AddMovie(const Shared<AppealAnimationDTO>& movie);
  void WatchRecommendMovie(Shared<AppealAnimationDTO> movie);
  void EventMusicInfo(int position);
  void EventPushNext();

  Ref<MovieManager> m_Page;
  /// Those still to be watched.
  std::vector<Shared<AppealAnimationDTO>> m_AppealAnimations;
  /// Of the songs' intros.
  Shared<IAssetsHoldable> m_Holdable;
};

}  // namespace tunora
