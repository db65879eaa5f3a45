#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/core/task.h"
#include "screens/events/common/event_character_rank_window.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace tunora {

class EventCharacterListDTO;
class EventCharacterRankMasterDTO;
class BaseView;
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
  /// The character's experience and total as they stand.
  void ShowCharacter(const EventCharacterRankWindow& ranks, const EventCharacterListDTO& character) const;
  /// The experience and total that the character would reach with that amount more, marked as changed when it is
  /// more than 0; returns the master of the rank reached, and with none shows nothing.
  Shared<EventCharacterRankMasterDTO> PreviewAmount(const EventCharacterRankWindow& ranks,
                                                    const EventCharacterListDTO& character, int amount) const;
  /// The reward of the rank after this one, in a balloon that the cap hides.
  void UpdateRewardIcon(const Ref<UIIconBuilder>& icons, const EventCharacterRankWindow& ranks, int rank, int cap,
                        const std::string& characterCode) const;

  /// The count-up after a gift of `consumed` from the character as it was `before`: over `duration` seconds, or at once
  /// from the frame after a skip, the experience and total run up and the points held run down from `pointsBefore`
  /// (`showPoints`); `showLevel` gets the rank reached so far every frame, and whether it has just risen. The gauge's
  /// counted sound plays meanwhile. Nothing runs for a character at its limit.
  Task CountUp(BaseView& view, EventCharacterRankWindow ranks, Shared<EventCharacterListDTO> before, int pointsBefore,
               int consumed, float duration, Action<int> showPoints, Action<int, bool> showLevel) const;
  /// Every count-up from now on runs to its end at once.
  void Skip() { m_isSkip = true; }

 private:
  std::string Colored(const std::string& text, bool isChange) const;

  Widgets m_widgets;
  Words m_words;
  bool m_isSkip = false;
};

}  // namespace tunora
