/*
 * Shows the key release part of a locked story's pop-up. Show switches between the lock text and
 * the release block, and Fill writes the key details; callers run Fill only when Show returned
 * true.
 */
#include "screens/story/scene/story_key_release.h"

#include "engine/format/format.h"
#include "engine/text/text.h"
#include "records/item/item_master_dto.h"
#include "scenes/icons/ui_icon_builder.h"
#include "scenes/widgets/button_helpers.h"

namespace tunora {

std::string StoryKeyName(const StoryMasterDTO& story) { return story.ReleaseItem() ? story.ReleaseItem()->Name() : ""; }

void ShowStoryKeyIcon(const Ref<GameObject>& parent, const StoryMasterDTO& story, UIIconBuilder& icons) {
  if (parent->ChildCount() > 0) parent->Children().front()->Destroy();
  // The old icon is already gone, so a story without a release item leaves the parent empty.
  if (story.ReleaseItem()) icons.CreateItem(parent, story.ReleaseItem(), UIIconBuilder::NO_COUNT, SizeType::SIZE_M);
}

bool StoryKeyRelease::Show(bool keysMayOpen, bool shown) const {
  // With keysMayOpen true and shown false, neither the lock text nor the block appears.
  lockText->SetActive(!keysMayOpen && !shown);
  group->SetActive(shown);
  canRelease->SetActive(keysMayOpen && shown);
  cantRelease->SetActive(shown && !keysMayOpen);
  return keysMayOpen && shown;
}

void StoryKeyRelease::Fill(const StoryDTO& story, int haveKeys, UIIconBuilder& icons) const {
  const StoryMasterDTO& master = *story.StoryMaster();
  ShowStoryKeyIcon(iconParent, master, icons);
  quantity->SetText(fmt::format("×{}", haveKeys));
  const int required = master.RequireReleaseItemQuantity();
  // With 3 keys required, holding 2 picks format 1 and disables the button; holding 3 picks format
  // 0, and the button then depends on IsRelease.
  const bool isShort = haveKeys < required;
  description->SetText(Format(descriptionFormats.at(isShort ? 1 : 0), StoryKeyName(master), required));
  button->SetInteractable(!isShort && story.IsRelease());
  if (condition) condition->SetActive(!master.RequireStoryCode().empty());
}

}  // namespace tunora
