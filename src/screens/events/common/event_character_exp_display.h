#pragma once

#include <string>

#include "engine/core/object.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace tunora {

class EventCharacterRankMasterDTO;
class EventCharacterRankWindow;
class UIIconBuilder;

/// What a character detail page of the special or the valentine event shows of the way up: the experience within the
/// rank with its bar and what remains to the next, the total that a gift reaches, and the next rank's reward.
class EventCharacterExpDisplay {
 public:
  struct Widgets {
    Ref<Text> expText;
    Ref<Image> expBar;
    Ref<Text> remainExpText;
    Ref<Text> sendTotalText;
    Ref<GameObject> nextRewardIconBase;
    Ref<GameObject> nextRewardBalloon;
  };
  struct Words {
    /// Text codes, and the unit as it is shown.
    std::string expRerainWord;
    std::string unitWord;
    std::string sendTotalUnitFontSize;
    /// Of a previewed value.
    std::string changeNumberColor;
  };

  void Setup(Widgets widgets, Words words);
  /// The experience within the master's rank; empty texts and a full bar from the cap on.
  void UpdateExp(float current, const Shared<EventCharacterRankMasterDTO>& master, int rankCap, bool isChange) const;
  /// The total experience; empty without a master.
  void UpdateSendTotal(int current, const Shared<EventCharacterRankMasterDTO>& master, bool isChange) const;
  /// The reward of the rank after this one, in a balloon that the cap hides.
  void UpdateRewardIcon(const Ref<UIIconBuilder>& icons, const EventCharacterRankWindow& ranks, int rank, int cap,
                        const std::string& characterCode) const;

 private:
  std::string Colored(const std::string& text, bool isChange) const;

  Widgets m_widgets;
  Words m_words;
};

}  // namespace tunora
