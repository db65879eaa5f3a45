#pragma once

#include "records/story/story_dto.h"
#include "scenes/ui_scene/ui_scene_base.h"
#include "tests/journeys/rig/player.h"
#include "tests/journeys/routes/story.h"

namespace tunora {
class EventSpecialStoryUnlockPopUp;
class EventStoryChapterListIcon;
class StoryUnLockPopUp;
}  // namespace tunora

namespace tunora::journey {

/// Stands in for the pages that open stories, until the story menus lead there: it calls the story scene, which comes
/// back to it, and lists stories with the event rows, whose locked ones open the unlock pop-ups and spend keys.
class StorySceneGallery : public UISceneBase {
  COMPONENT(StorySceneGallery, UISceneBase);

 public:
  void Read(const std::string& storyMasterCode, bool isNew);
  /// Open stories by code, locked ones (releasable when the story they need is among the open ones) and reserved
  /// ones, in that order.
  void List(const std::vector<std::string>& open, const std::vector<std::string>& locked,
            std::map<std::string, int> keys, const std::vector<std::string>& reserved = {});
  const std::map<std::string, int>& Keys() const { return m_keys; }

  Ref<EventStoryChapterListIcon> m_row;
  Ref<StoryUnLockPopUp> m_unlock;
  Ref<EventSpecialStoryUnlockPopUp> m_specialUnlock;

 protected:
  void OnStart() override;
  void SceneIn() override;

 private:
  Task OpenUnlock(Shared<StoryDTO> story, bool isSpecial);
  void OpenRelease(Shared<StoryDTO> story, int keys);
  void Refresh(const Shared<StoryDTO>& released);

  std::vector<Ref<EventStoryChapterListIcon>> m_rows;
  std::map<std::string, int> m_keys;
};

/// The gallery once it is the active scene again.
StorySceneGallery& GalleryOf(Player& player);

}  // namespace tunora::journey
