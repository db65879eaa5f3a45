#pragma once

#include "records/music/music_types.h"
#include "scenes/view/base_view.h"

namespace engine {
class RawImage;
class Text;
}  // namespace engine

namespace tunora {

class MusicProfileMasterDTO;

/// Shows the song that is being played. Each list has a mark for every value of its kind, in their order.
class SetSound : public BaseView {
  COMPONENT(SetSound, BaseView);

 public:
  /// The song of the play shows by itself; this shows another.
  void Show(const MusicProfileMasterDTO& profile, MusicDifficulties difficulty);

 protected:
  void OnStart() override;

 private:
  Ref<Text> m_songTitle;
  Ref<Text> m_artist;
  Ref<RawImage> m_jacket;
  bool m_hasDetailJacket = false;
  std::vector<Ref<GameObject>> m_feelTypeIcons;
  std::vector<Ref<GameObject>> m_difficultyIcons;
  std::vector<Ref<GameObject>> m_singerTypeIcons;
};

}  // namespace tunora
