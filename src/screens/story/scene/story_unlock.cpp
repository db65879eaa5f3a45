/*
 * Explains why a story is locked and carries its unlock with keys through to the end. The locked
 * pop-up decides from the story's master data and the server time whether keys apply, and a
 * release closes it and raises an event with the story and the keys held. The manager's page opens
 * a dialog in its check form, whose decision comes back as a view event and starts the unlock
 * request. When the request succeeds, the page closes the dialog, runs the owner's callbacks and
 * reopens the same dialog in its released form.
 */
#include "screens/story/scene/story_unlock.h"

#include "engine/assets/prefab.h"
#include "engine/text/text.h"
#include "foundation/localization/localization_manager.h"
#include "proxies/story/story_proxy.h"
#include "records/character/character_master_dto.h"
#include "records/event/event_master_dto.h"
#include "records/item/item_master_dto.h"
#include "records/story/story_chapter_master_dto.h"
#include "scenes/dialog/pop_up.h"
#include "scenes/icons/ui_icon_builder.h"
#include "scenes/view/story_events.h"
#include "scenes/widgets/button_helpers.h"
#include "screens/story/scene/story_key_release.h"
#include "server/vo/story_vo.h"

namespace tunora {

using LocalizationManager::GetText;
namespace {

using StoryTypes = StoryMasterDTO::StoryTypes;

// Episode number that keeps an event story out of the key unlock. DecideRelease compares it only
// when the story has an event.
constexpr int EPILOGUE = 999;

}  // namespace

DESCRIBE(StoryUnLockPopUp) {
  REQUIRED_FIELDS(m_PopUp, m_Title, m_UnLockText, m_PeriodRelease, m_ReleaseGroup, m_CanRelease, m_IconParent,
                  m_Quantity, m_ReleaseDescription, m_ReleaseButton, m_CantRelease);
  FIELDS(m_MainDescription, m_Lock, m_PeriodReleaseTextFormat, m_PeriodUnlock, m_ReleaseTextFormats,
         m_ReleaseCondition);
  ACTIONS(OnReleaseStory, onClose);
}

// Stores the story and the key count before ReleaseSetting, which reads both from the members, and
// opens the pop-up only after its title and blocks are set.
void StoryUnLockPopUp::SetData(const Shared<StoryDTO>& story, int haveStoryKeys) {
  SetActive(true);
  m_Story = story;
  m_HaveStoryKeys = haveStoryKeys;
  const StoryMasterDTO& master = *story->StoryMaster();
  switch (master.StoryType()) {
    // Titled by its chapter rather than by its own title, and left blank when it has no chapter.
    case StoryTypes::Login_Bonus:
      m_Title->SetText(master.ChapterMaster() ? master.ChapterMaster()->Title() : "");
      break;
    case StoryTypes::Event: m_Title->SetText(master.Title()); break;
    default: m_Title->SetText(GetText("common/episode_title", master.Episode(), master.Title())); break;
  }
  ReleaseSetting();
  m_PopUp->onOpen();
}

// Depends on its arguments alone. A key story without an event, outside its release time, gives
// canRelease false and showReleaseGroup true, so the key block can appear although no key may be
// spent. The same story in a running event gives false for both, and an event's episode 999 gives
// false for both at any time.
StoryUnLockPopUp::ReleaseState StoryUnLockPopUp::DecideRelease(const StoryMasterDTO& story, int64_t now) {
  bool appliesKeys = false;
  bool isEventRunning = false;
  if (!story.EventMaster()) {
    appliesKeys = story.IsReleaseStorySetting();
  } else if (story.Episode() != EPILOGUE) {
    isEventRunning = story.EventMaster()->InPeriod(now, 0);
    appliesKeys = story.IsReleaseStorySetting();
  }
  // Both flags stay false, which sends ReleaseSetting on to its text for locked stories.
  if (!appliesKeys) return {};
  const bool canRelease = story.WithinReleaseTime(now);
  // While the event runs the block shows only inside the key window; otherwise a key unlock always shows it.
  return {.canRelease = canRelease, .showReleaseGroup = isEventRunning ? canRelease : true};
}

// Starts with the period and key blocks hidden, so that nothing shown for an earlier story remains
// when the pop-up is used again.
void StoryUnLockPopUp::ReleaseSetting() {
  if (m_PeriodUnlock) m_PeriodUnlock->SetActive(false);
  m_ReleaseGroup->SetActive(false);
  const StoryMasterDTO& master = *m_Story->StoryMaster();
  const ReleaseState state = DecideRelease(master, ServerTime());

  // The arguments are matched by position and several share a type, so a swapped pair would still
  // compile.
  const StoryKeyRelease release{m_UnLockText,       m_ReleaseGroup,      m_CanRelease,         m_CantRelease,
                                m_IconParent,       m_Quantity,          m_ReleaseDescription, m_ReleaseButton,
                                m_ReleaseCondition, m_ReleaseTextFormats};
  // The key block is filled only if Show returns true. The texts below are for the case where both
  // flags are false.
  if (release.Show(state.canRelease, state.showReleaseGroup)) release.Fill(*m_Story, m_HaveStoryKeys, *IconBuilder());
  if (state.canRelease || state.showReleaseGroup) return;
  if (master.StoryType() != StoryTypes::Extra) {
    if (m_MainDescription && m_PeriodUnlock) {
      // An Extra story hides the main description further down, so it has to be switched on again
      // for the other types.
      m_MainDescription->SetActive(true);
      m_PeriodUnlock->SetActive(false);
    }
    m_UnLockText->SetText(master.UnlockDescription());
    return;
  }
  if (m_MainDescription) m_MainDescription->SetActive(false);
  if (m_PeriodUnlock) m_PeriodUnlock->SetActive(true);
  m_PeriodRelease->SetText(Format(m_PeriodReleaseTextFormat, master.StartAt().ToString("yyyy/MM/dd HH:mm")));
}

void StoryUnLockPopUp::OnReleaseStory() {
  PlaySe(SE::COM_OK);
  // The event goes out from the close callback, so the page does not answer it while this pop-up
  // is still closing.
  m_PopUp->onClose(Bind(this, [this] {
    DispatchViewEvent(StoryListEvent::ReleaseStoryPopup, m_Story, m_HaveStoryKeys);
    SetActive(false);
  }));
}

void StoryUnLockPopUp::onClose() {
  PlaySe(SE::COM_CANCEL);
  m_PopUp->onClose(Bind(this, [this] { SetActive(false); }));
}

DESCRIBE(ReleaseStoryPopUp) {
  REQUIRED_FIELDS(m_PopupTitle, m_StoryTitle, m_IconParent, m_Quantity, m_Description, m_DiffHaveKeys, m_Before,
                  m_After, m_ReleasedHaveKeys, m_Decide, m_Cancel);
  FIELDS(m_CheckPopupTitleFormat, m_ReleasedPopupTitle, m_ReleaseDescriptionFormat, m_ReleasedDescription,
         m_ReleasedHaveKeysFormat, m_CheckDecide, m_CheckCancel, m_ReleasedDecide, m_ReleasedCancel, m_LockIcon);
  ACTIONS(OnDecide, OnCancel);
}

// Fills the form shown before keys are spent. With 5 keys held and a cost of 3, the dialog shows 5
// before and 2 after.
void ReleaseStoryPopUp::CheckSetup(const Shared<StoryDTO>& story, int haveStoryKeys, UIIconBuilder& iconBuilder) {
  m_Type = PopupType::Check;
  m_Story = story;
  m_HaveStoryKeys = haveStoryKeys;
  SetActive(true);
  const StoryMasterDTO& master = *story->StoryMaster();
  m_PopupTitle->SetText(Format(m_CheckPopupTitleFormat, StoryKeyName(master)));
  m_StoryTitle->SetText(master.Title());
  ShowStoryKeyIcon(m_IconParent, master, iconBuilder);
  m_Quantity->SetText(fmt::format("×{}", haveStoryKeys));
  m_Description->SetText(Format(m_ReleaseDescriptionFormat, StoryKeyName(master), master.RequireReleaseItemQuantity()));
  m_Before->SetText(std::to_string(haveStoryKeys));
  // Kept in a member because OnDecide sends it with the unlock and ReleasedSetup shows it again
  // later.
  m_AfterHaveStoryKeys = haveStoryKeys - master.RequireReleaseItemQuantity();
  m_After->SetText(std::to_string(m_AfterHaveStoryKeys));
  m_DiffHaveKeys->SetActive(true);
  m_ReleasedHaveKeys->SetActive(false);
  if (m_LockIcon) m_LockIcon->SetActive(true);
  m_Decide->SetText(m_CheckDecide);
  m_Cancel->SetText(m_CheckCancel);
  // ReleasedSetup registers no handlers of its own. These two serve both forms and tell them apart
  // by m_Type.
  SetOkCallback(Bind(this, &ReleaseStoryPopUp::OnDecide));
  SetCancelCallback(Bind(this, &ReleaseStoryPopUp::OnCancel));
  Open();
}

// Expects CheckSetup to have run on this dialog: the story title, the key icon and the remaining
// key count are carried over from it.
void ReleaseStoryPopUp::ReleasedSetup(const Shared<StoryDTO>& story) {
  m_Type = PopupType::Released;
  m_Story = story;
  SetActive(true);
  m_PopupTitle->SetText(m_ReleasedPopupTitle);
  if (m_LockIcon) m_LockIcon->SetActive(false);
  m_Quantity->SetText(fmt::format("×{}", m_AfterHaveStoryKeys));
  m_Description->SetText(m_ReleasedDescription);
  m_DiffHaveKeys->SetActive(false);
  m_ReleasedHaveKeys->SetActive(true);
  m_ReleasedHaveKeys->SetText(
      Format(m_ReleasedHaveKeysFormat, StoryKeyName(*story->StoryMaster()), m_AfterHaveStoryKeys));
  m_Decide->SetText(m_ReleasedDecide);
  m_Cancel->SetText(m_ReleasedCancel);
  Open();
}

// Does not close the dialog itself. In the check form the manager closes it once the unlock has
// succeeded, so a refused request leaves the check on screen.
void ReleaseStoryPopUp::OnDecide() {
  if (m_Type == PopupType::Check)
    return DispatchViewEvent(ReleaseStoryEvent::ReleaseStory, m_Story->StoryMaster(), m_AfterHaveStoryKeys);
  DispatchViewEvent(StoryListEvent::GoToVazararov, m_Story);
}

// Takes the parent object first, then closes, and destroys the parent last, after the event has
// gone out. Only the check form reports a cancel; after an unlock the page just disappears.
void ReleaseStoryPopUp::OnCancel() {
  const Ref<GameObject> page = GetObject()->Parent();
  Close(Bind(this, [this, page] {
    if (m_Type == PopupType::Check) DispatchViewEvent(ReleaseStoryEvent::CheckCancel, m_Story);
    if (page) page->Destroy();
  }));
}

DESCRIBE(ReleaseStoryManager) { REQUIRED_FIELDS(m_ReleaseStoryPopUp); }

void ReleaseStoryManager::Create(const Shared<IAssetsBinder>& binder, const Ref<GameObject>& parent,
                                 Action<Ref<ReleaseStoryManager>> callback) {
  binder->LoadAssetAsync<Prefab>(PrefabPath, [parent, callback = std::move(callback)](Shared<Prefab> prefab) {
    // The load may fail, or the parent may be gone by the time it ends; the callback is then not
    // called.
    if (!prefab || !parent) return;
    callback(Instantiate<ReleaseStoryManager>(prefab, parent));
  });
}

void ReleaseStoryManager::OnStart() {
  AddViewEventHandler(ReleaseStoryEvent::ReleaseStory, [this](Shared<StoryMasterDTO> story, int afterKeys) {
    StartTask(ReleaseStory(std::move(story), afterKeys));
  });
}

void ReleaseStoryManager::Init(const Shared<StoryDTO>& story, int haveStoryKeys, bool isStoryScene,
                               Action<Shared<StoryDTO>> checkCancel) {
  m_IsStoryScene = isStoryScene;
  m_ReleaseStoryPopUp->CheckSetup(story, haveStoryKeys, *IconBuilder());
  AddViewEventHandler(ReleaseStoryEvent::CheckCancel, std::move(checkCancel));
}

// Takes its arguments by value because the coroutine runs on after the event handler has returned.
// Each failed step ends it, and the loading view is held until it finishes on whichever path.
Task ReleaseStoryManager::ReleaseStory(Shared<StoryMasterDTO> story, int afterKeys) {
  StoryProxy& proxy = GetProxy<StoryProxy>();
  const LoadingViewHold loading = HoldLoadingView();
  const std::string itemCode = story->ReleaseItem() ? story->ReleaseItem()->Code() : "";
  if (!co_await proxy.ReleaseStory(story->Code(), itemCode, story->RequireReleaseItemQuantity())) co_return;
  if (m_IsStoryScene && !co_await proxy.RequestStoryTop()) co_return;
  // The dialog must be closed before the released form below can refill and reopen it.
  if (!co_await m_ReleaseStoryPopUp->RequestClose()) co_return;
  if (m_UpdateStoryKeys) m_UpdateStoryKeys(itemCode, afterKeys);
  // Built here from the code alone and marked as new, with the master data looked up through the
  // proxy's finder.
  const auto released =
      MakeShared<StoryDTO>(MakeShared<StoryVO>(StoryVO{.code = story->Code(), .is_new = 1}), proxy.MasterFinder());
  if (m_UpdateStoryList) m_UpdateStoryList(released);
  if (m_CheckNewStoryCharacter) {
    std::vector<std::string> characters;
    // Rows without a character are skipped. A character on two rows is listed twice.
    for (const auto& row : story->AdventStoryCharacterMasters())
      if (row->CharacterMaster()) characters.push_back(row->CharacterMaster()->Code());
    m_CheckNewStoryCharacter(characters);
  }
  m_ReleaseStoryPopUp->ReleasedSetup(released);
}

Task StoryKeyPacks::Open(BasePage& page, Shared<StoryDTO> story) {
  const auto& item = story->StoryMaster()->ReleaseItem();
  if (!item) co_return;
  std::string pack = item->AssetBundleName();
  if (pack.empty() || std::ranges::count(m_opened, pack) > 0) co_return;
  const LoadingViewHold loading = page.HoldLoadingView();
  co_await page.RequestPreload({pack});
  // Noted only after the preload returns. A second call made meanwhile therefore waits for its own
  // preload instead of returning before the pack is loaded.
  m_opened.push_back(std::move(pack));
}

// A key item that is absent from the map counts as 0, the same as a story without a release item.
int StoryKeyPacks::Held(const std::map<std::string, int>& heldKeys, const StoryDTO& story) {
  const auto& item = story.StoryMaster()->ReleaseItem();
  if (!item) return 0;
  const auto held = heldKeys.find(item->Code());
  return held == heldKeys.end() ? 0 : held->second;
}

}  // namespace tunora
