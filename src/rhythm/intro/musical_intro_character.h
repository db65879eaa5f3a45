#pragma once

#include "engine/assets/prefab.h"
#include "engine/graphics/image.h"
#include "engine/text/text.h"

namespace tunora {

/// Puts a picture or name of one of the play's cards on its object, which it hides when there is no such card.
class MusicalIntroCharacter : public Component {
  COMPONENT(MusicalIntroCharacter, Component);

 public:
  NESTED_NAMED_ENUM(AssetType, Card, Name, Icon, SeriesPlayer, SeriesEnemy);

 protected:
  void OnStart() override;

 private:
  Shared<Texture> Picture() const;

  AssetType m_type = AssetType::Card;
  /// The card's slot; the series types go by the match, from 0.
  std::string m_slot;
  int m_match = 0;
};

/// The same in the closing scenes, which show only card pictures.
class MusicalFinishCharacter : public MusicalIntroCharacter {
  COMPONENT(MusicalFinishCharacter, MusicalIntroCharacter);
};

/// The frame round a support's icon, which tells its rarity, feel and limit breaks.
class MusicalIntroCharacterFrame : public Component {
  COMPONENT(MusicalIntroCharacterFrame, Component);

 protected:
  void OnStart() override;

 private:
  void ShowLimitBreak(int count);

  std::string m_slot;
  /// Red, blue and green, for each rarity from N up.
  std::vector<Shared<Sprite>> m_thumbFrames;
  /// Behind an N card: red, blue and green.
  std::vector<Color> m_backColors;
  /// Of the badge, for few, many and the most limit breaks.
  std::vector<Color> m_limitBreakColors;
  Ref<Image> m_frame;
  Ref<Image> m_back;
  Ref<Image> m_limitBreakIcon;
  Ref<Text> m_limitBreakText;
  Ref<GameObject> m_ssrMaxEffect;
};

}  // namespace tunora
