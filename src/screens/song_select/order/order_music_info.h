#pragma once

#include "scenes/view/base_view.h"

namespace engine {
class Animator;
class Image;
class RawImage;
class Text;
}  // namespace engine

namespace tunora {

class EventMasterDTO;
class IconImageTable;
class MusicDTO;
class MusicSelectProxy;
class Stars;
class UserDTO;

/// The chosen song, and what the player has before and after paying for it.
class OrderMusicInfo : public BaseView {
  COMPONENT(OrderMusicInfo, BaseView);

 public:
  /// For a song that costs action points. A boost item takes their place.
  void SetData(const MusicDTO& music, const UserDTO& user, int magnification, const std::string& itemMasterCode);
  /// For a song that costs an event's items.
  void SetData(const MusicDTO& music, const MusicSelectProxy& proxy, const Shared<EventMasterDTO>& eventMaster,
               int magnification);
  void SetCommonData(const MusicDTO& music);

 private:
  void ShowCost(const std::string& label, int now, int cost);

  Ref<RawImage> jacket;
  Ref<Text> title, m_artist;
  Ref<Stars> m_stars;
  Ref<Image> m_difficulty, m_singerType, m_feelType;
  Ref<IconImageTable> m_difficulties, m_singerTypes, m_feelTypes;
  Ref<Text> diffRate, m_apLabel, nowAP, afterAP, needsAP;
};

}  // namespace tunora
