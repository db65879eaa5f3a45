#pragma once

#include "scenes/view/base_view.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace tunora {

class EventMasterDTO;
class IconImageTable;
class MusicDTO;
class Stars;

/// The level and the cost of the selected song, and the button that chooses it.
class InfoScript : public BaseView {
  COMPONENT(InfoScript, BaseView);

 public:
  /// Without a song the panel gives way to an alert. Only an event's song needs the event.
  virtual void ChangeMusic(const Shared<MusicDTO>& music, const Shared<EventMasterDTO>& eventMaster);
  void ChangeDifficulty(const Shared<MusicDTO>& music, const Shared<EventMasterDTO>& eventMaster);

 protected:
  Ref<Stars> m_stars;
  Ref<Text> m_apLabel;
  Ref<Text> m_ap;
  Ref<Text> m_difficulty;
  Ref<Image> m_difficultyImage;
  Ref<GameObject> m_alertText;
  Ref<IconImageTable> m_difficultyImages;
};

}  // namespace tunora
