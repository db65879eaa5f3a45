#pragma once

#include "scenes/view/base_view.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace tunora {

class EventMasterDTO;

using GiftSprites = std::map<std::string, Shared<Sprite>>;

/// Ten gifts at most, which give way to their wrapped pack once the layer holds more than its slots.
class EventSpecialGiftLayer : public Component {
  COMPONENT(EventSpecialGiftLayer, Component);

 public:
  void Preset(const GiftSprites& sprites);
  /// Shows the first `count` gifts, or the pack when there are fewer slots; nothing outside 1 to 10.
  void Setup(int count);
  void OffAll();

  std::vector<std::string> m_imageCode;
  std::string m_packImageCode;
  std::vector<Ref<Image>> m_images;
  Ref<Image> m_packImage;
};

/// The pile of what a character has received: layer k holds the gifts of ranks 10k + 2 to 10k + 11.
class EventSpecialGiftLayers : public BaseView {
  COMPONENT(EventSpecialGiftLayers, BaseView);

 public:
  static constexpr int LAYERS = 10;

  Task SyncPreset(Shared<EventMasterDTO> eventMaster);
  void Preset(const GiftSprites& sprites);
  void UpdateLevel(int level);

  std::vector<std::string> m_presentImageNumbers;
  std::vector<Ref<EventSpecialGiftLayer>> m_eventSpecialGiftLayer;
};

/// A gift of the simple pile, shown from its rank on.
struct GiftElement {
  Ref<Image> m_ReleaseImage;
  std::string m_ImageNumber;
  int m_ReleaseLevel = 0;
  RECORD_FIELDS(m_ReleaseImage, m_ImageNumber, m_ReleaseLevel)
};

/// A pile of single gifts, each from a rank of its own.
class EventSpecialSimpleGiftLayers : public BaseView {
  COMPONENT(EventSpecialSimpleGiftLayers, BaseView);

 public:
  Task SyncPreset(Shared<EventMasterDTO> eventMaster);
  void Preset(const GiftSprites& sprites);
  void UpdateLevel(int level);

  std::vector<GiftElement> m_GiftElements;
};

/// The sprites of these picture numbers of the event, each loaded once; empty numbers are skipped.
Task LoadGiftSprites(Ref<BaseView> view, Shared<EventMasterDTO> eventMaster, std::vector<std::string> numbers,
                     Shared<GiftSprites> sprites);

}  // namespace tunora
