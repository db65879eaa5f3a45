#pragma once

#include "scenes/ui_scene/ui_base_page.h"

namespace engine {
class Prefab;
class RawImage;
class Texture;
}  // namespace engine

namespace tunora {

class AppealAnimationDTO;
class HomeAppealAnimationManager;

/// Presents a movie's song, with its intro playing, until the player taps.
class MovieMusicIntroduction : public UIBasePage {
  COMPONENT(MovieMusicIntroduction, UIBasePage);

 public:
  static constexpr ViewEvent<> MesPushNext{"MesPushNext"};

  struct Introduction {
    Shared<Texture> background;
    Shared<Texture> information;
    Shared<Texture> cast;
    std::string songName;
    Shared<IAssetsHoldable> introHolder;
  };

  /// A position is that of the movie in the play list.
  void AddData(int position, Introduction introduction) { m_introductions[position] = std::move(introduction); }
  void SetData(int position);
  void onPush();

 private:
  Ref<RawImage> m_BgImage;
  Ref<RawImage> m_InfoImage;
  Ref<RawImage> m_CastImage;
  std::map<int, Introduction> m_introductions;
  bool m_isWaitingForTap = false;
};

/// The movie scene's page: the play list, its player, and the introduction that follows a movie with a song.
class MovieManager : public UIBasePage {
  COMPONENT(MovieManager, UIBasePage);

 public:
  void AddList(const Shared<Prefab>& movie, Shared<AppealAnimationDTO> record);
  /// For the movie that was added last.
  void AddInfoTexlist(MovieMusicIntroduction::Introduction introduction);
  /// Starts the play list. At its end the music plays, if there is any, and the action runs.
  Task SetUp(std::string musicName, Action<> action);
  void SetMusicInfo(int position);
  void Next();

 private:
  Ref<HomeAppealAnimationManager> m_AppealAnimationManager;
  Ref<MovieMusicIntroduction> m_MovieMusicIntroduction;
  std::vector<Ref<GameObject>> m_PrefabList;
  std::vector<Shared<AppealAnimationDTO>> m_DTOList;
};

}  // namespace tunora
