#pragma once

#include <string>
#include <vector>

#include "records/story/story_dto.h"

namespace engine {
class Text;
}

namespace tunora {

class CommonButton;
class UIIconBuilder;

/// The name of the item that opens a story, or nothing for a story without one.
std::string StoryKeyName(const StoryMasterDTO& story);
/// Puts the icon of the item that opens a story in `parent`, in place of the one shown before.
void ShowStoryKeyIcon(const Ref<GameObject>& parent, const StoryMasterDTO& story, UIIconBuilder& icons);

/// The part of a locked story's pop-up that offers to open it with keys, as each pop-up binds it: the lock text, or the
/// release block; and in the block, while the keys may open the story, the key, the keys held, the cost and the
/// release button.
struct StoryKeyRelease {
  Ref<Text> lockText;
  Ref<GameObject> group;
  Ref<GameObject> canRelease;
  Ref<GameObject> cantRelease;
  Ref<GameObject> iconParent;
  Ref<Text> quantity;
  Ref<Text> description;
  Ref<CommonButton> button;
  /// Optional in a layout: the note that another story must be read first.
  Ref<GameObject> condition;
  /// The description while enough keys are held, and while too few are.
  const std::vector<std::string>& descriptionFormats;

  /// Shows the block or the lock text; returns whether the keys may open the story now, for Fill.
  bool Show(bool keysMayOpen, bool shown) const;
  void Fill(const StoryDTO& story, int haveKeys, UIIconBuilder& icons) const;
};

}  // namespace tunora
