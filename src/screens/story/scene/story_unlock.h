#pragma once

#include <map>

#include "records/story/story_dto.h"
#include "scenes/dialog/base_dialog.h"
#include "scenes/ui_scene/ui_base_page.h"

namespace engine {
class Text;
}

namespace tunora {

class CommonButton;
class PopUp;
class UIIconBuilder;

/// Between the release dialog and its page: the story to unlock with the keys left after it, and a check put away.
namespace ReleaseStoryEvent {
inline constexpr ViewEvent<Shared<StoryMasterDTO>, int> ReleaseStory{"ReleaseStory"};
inline constexpr ViewEvent<Shared<StoryDTO>> CheckCancel{"CheckCancel"};
}  // namespace ReleaseStoryEvent

/// Why a tapped story is locked, and, when its keys may open it now, the keys held, the cost and the way to spend
/// them. The release raises "ReleaseStoryPopup" (story, keys held) for the page to answer.
class StoryUnLockPopUp : public UIBasePage {
  COMPONENT(StoryUnLockPopUp, UIBasePage);

 public:
  void SetData(const Shared<StoryDTO>& story, int haveStoryKeys);
  void OnReleaseStory();
  void onClose();

  /// What the release settings decided, for a test to read.
  struct ReleaseState {
    bool canRelease = false;
    bool showReleaseGroup = false;
  };
  static ReleaseState DecideRelease(const StoryMasterDTO& story, int64_t now);

  Ref<PopUp> m_PopUp;
  Ref<GameObject> m_MainDescription;
  Ref<GameObject> m_Lock;
  Ref<Text> m_Title;
  Ref<Text> m_UnLockText;
  std::string m_PeriodReleaseTextFormat;
  Ref<GameObject> m_PeriodUnlock;
  Ref<Text> m_PeriodRelease;
  std::vector<std::string> m_ReleaseTextFormats{2};
  Ref<GameObject> m_ReleaseGroup;
  Ref<GameObject> m_CanRelease;
  Ref<GameObject> m_IconParent;
  Ref<Text> m_Quantity;
  Ref<Text> m_ReleaseDescription;
  Ref<CommonButton> m_ReleaseButton;
  Ref<GameObject> m_CantRelease;
  Ref<GameObject> m_ReleaseCondition;

 private:
  void ReleaseSetting();

  Shared<StoryDTO> m_Story;
  int m_HaveStoryKeys = 0;
};

/// The story-key packs that one story list has opened, so that each is loaded once while the list lasts.
class StoryKeyPacks {
 public:
  /// Opens the pack of the story's release item in the page's scene, holding the loading view meanwhile, unless this
  /// list opened it already. Await it before the unlock pop-up shows the key.
  Task Open(BasePage& page, Shared<StoryDTO> story);
  /// The keys held of the story's release item; 0 for a story without one.
  static int Held(const std::map<std::string, int>& heldKeys, const StoryDTO& story);

 private:
  std::vector<std::string> m_opened;
};

/// Asks before keys are spent on a story (keys before and after), and after the unlock offers to read it at once.
class ReleaseStoryPopUp : public BaseDialog {
  COMPONENT(ReleaseStoryPopUp, BaseDialog);

 public:
  enum class PopupType { Check, Released };

  void CheckSetup(const Shared<StoryDTO>& story, int haveStoryKeys, UIIconBuilder& iconBuilder);
  void ReleasedSetup(const Shared<StoryDTO>& story);
  void OnDecide();
  void OnCancel();

  PopupType Type() const { return m_Type; }
  int AfterHaveStoryKeys() const { return m_AfterHaveStoryKeys; }

  std::string m_CheckPopupTitleFormat;
  std::string m_ReleasedPopupTitle;
  std::string m_ReleaseDescriptionFormat;
  std::string m_ReleasedDescription;
  std::string m_ReleasedHaveKeysFormat;
  std::string m_CheckDecide;
  std::string m_CheckCancel;
  std::string m_ReleasedDecide;
  std::string m_ReleasedCancel;
  Ref<Text> m_PopupTitle;
  Ref<GameObject> m_LockIcon;
  Ref<Text> m_StoryTitle;
  Ref<GameObject> m_IconParent;
  Ref<Text> m_Quantity;
  Ref<Text> m_Description;
  Ref<GameObject> m_DiffHaveKeys;
  Ref<Text> m_Before;
  Ref<Text> m_After;
  Ref<Text> m_ReleasedHaveKeys;
  Ref<Text> m_Decide;
  Ref<Text> m_Cancel;

 private:
  Shared<StoryDTO> m_Story;
  int m_HaveStoryKeys = 0;
  PopupType m_Type = PopupType::Check;
  int m_AfterHaveStoryKeys = 0;
};

/// The page that spends keys on a story: the check, the unlock request, and the released dialog. The owning page
/// makes it with Create and destroys it by the dialog's cancel.
class ReleaseStoryManager : public UIBasePage {
  COMPONENT(ReleaseStoryManager, UIBasePage);

 public:
  static constexpr char PrefabPath[] = "out_game/story/release_story_manager.prefab";

  /// Calls back with the page made under the parent once its template is loaded.
  static void Create(const Shared<IAssetsBinder>& binder, const Ref<GameObject>& parent,
                     Action<Ref<ReleaseStoryManager>> callback);

  /// In story-scene mode the story top is fetched again after the unlock, for the new key count and marks.
  void Init(const Shared<StoryDTO>& story, int haveStoryKeys, bool isStoryScene, Action<Shared<StoryDTO>> checkCancel);
  void SetUpdateStoryKeys(Action<std::string, int> action) { m_UpdateStoryKeys = std::move(action); }
  void SetUpdateStoryList(Action<Shared<StoryDTO>> action) { m_UpdateStoryList = std::move(action); }
  void SetCheckNewStoryCharacter(Action<std::vector<std::string>> action) {
    m_CheckNewStoryCharacter = std::move(action);
  }

  Ref<ReleaseStoryPopUp> m_ReleaseStoryPopUp;

 protected:
  void OnStart() override;

 private:
  Task ReleaseStory(Shared<StoryMasterDTO> story, int afterKeys);

  bool m_IsStoryScene = false;
  Action<std::string, int> m_UpdateStoryKeys;
  Action<Shared<StoryDTO>> m_UpdateStoryList;
  Action<std::vector<std::string>> m_CheckNewStoryCharacter;
};

}  // namespace tunora
