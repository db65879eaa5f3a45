/*
 * Runs the return event's page: a sorted list of characters, each with a reward to receive, and
 * the two dialogs that present rewards. A tap on an icon raises a view event; the list manager
 * answers it with a server request, and on success opens the release dialog, which marks the icon
 * as received once its effect has ended. Setup and SetupSync prepare the texts, icons, pictures
 * and effect, and the condition reward given to Setup is announced when the page starts.
 */
#include "screens/events/return/event_return_character_list_manager.h"

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/graphics/canvas_group.h"
#include "engine/graphics/texture.h"
#include "foundation/async/answer.h"
#include "foundation/localization/localization_manager.h"
#include "proxies/event/event_proxy.h"
#include "records/character/character_master_dto.h"
#include "records/event/event_master_dto.h"
#include "records/event/event_return_dto.h"
#include "records/item/bg_image_master_dto.h"
#include "records/profile/school_master_dto.h"
#include "records/story/story_dto.h"
#include "records/story/story_master_dto.h"
#include "scenes/header/header_manager.h"
#include "scenes/icons/character_icon_builder.h"
#include "scenes/icons/ui_icon_builder.h"
#include "scenes/paging/slide.h"
#include "screens/events/common/event_info.h"
#include "screens/events/common/event_page.h"

namespace tunora {
namespace {

using LocalizationManager::GetText;
using Type = RewardDTO::Type;

constexpr char EFFECT_WAIT[] = "event_wd2018_story_open_wait";
constexpr char EFFECT_END[] = "event_wd2018_story_open_end";
constexpr char DIALOG_LAYER[] = "Dialog";

// Null for an entry of another type and for a story entry without its reward, so callers need only
// this one check.
Shared<StoryMasterDTO> StoryOf(const EventReturnRewardDTO& entry) {
  return entry.MasterType() == Type::STORY && entry.Reward() ? entry.Reward().As<StoryMasterDTO>() : nullptr;
}

void RaiseStory(BaseView& view, const EventReturnRewardDTO& entry) {
  if (const auto story = StoryOf(entry)) {
    view.DispatchViewEvent(EventPageEvent::EVENT_STORY,
                           MakeShared<EventPageEvent::StoryParam>(EventPageEvent::StoryParam{story}));
  }
}

}  // namespace

// ---- A character

DESCRIBE(EventReturnCharacterIcon) {
  REQUIRED_FIELDS(m_StoryButtonWord, m_ReceiveButtonWord, m_Icon, m_CharacterName, m_SchoolLineParentObj,
                  m_StoryButtonText, m_ReceiveButtonText, m_StoryButton, m_ReceiveButton);
  ACTIONS(OnStory, OnReceive);
}

// An entry may lack its character: the name is then empty and no picture is loaded. The school
// line is optional too.
void EventReturnCharacterIcon::SetData(const Shared<EventReturnRewardDTO>& entry, const Ref<GameObject>& schoolLine) {
  m_EventReturnReward = entry;
  m_StoryButtonText->SetText(GetText(m_StoryButtonWord));
  m_ReceiveButtonText->SetText(GetText(m_ReceiveButtonWord));
  ShowReceived(entry->IsExchanged());
  const auto& character = entry->CharacterMaster();
  m_CharacterName->SetText(character ? character->Name() : "");
  if (schoolLine) {
    // The line is a clone, so the template can serve other icons; place and scale are set anew
    // under the new parent.
    const auto line = Clone(schoolLine, m_SchoolLineParentObj);
    line->GetTransform().SetLocalPosition(Vec3{});
    line->GetTransform().SetLocalScale({1, 1, 1});
    line->SetActive(true);
  }
  if (character) LoadPicture(m_Icon, character->CharacterCardSmallTextureName(), Fit::NativeSize);
}

// Exactly one of the two buttons is on at any time.
void EventReturnCharacterIcon::ShowReceived(bool isReceived) {
  m_StoryButton->SetActive(isReceived);
  m_ReceiveButton->SetActive(!isReceived);
}

void EventReturnCharacterIcon::OnStory() {
  if (!StoryOf(*m_EventReturnReward)) return;
  PlaySe(SE::COM_OK);
  RaiseStory(*this, *m_EventReturnReward);
}

void EventReturnCharacterIcon::OnReceive() {
  PlaySe(SE::COM_OK);
  // The icon only announces the tap and passes itself along; the request is made by the list
  // manager's Receive.
  DispatchViewEvent(EventReturnCharacterListManagerEvent::EVENT_RECEIVE, this);
}

// Changes the shared entry along with the buttons, so whoever reads the entry later also sees it
// as exchanged.
void EventReturnCharacterIcon::MarkReceived() {
  m_EventReturnReward->SetExchanged(true);
  ShowReceived(true);
}

// ---- The release

DESCRIBE(EventReturnReleaseEffect) { REQUIRED_FIELDS(m_animator); }

void EventReturnReleaseEffect::Play(const std::string& state) {
  // A state the animator does not have is passed over, and the running animation goes on.
  if (m_animator->HasState(state)) m_animator->Play(state);
}

DESCRIBE(EventReturnReleaseDialog) {
  REQUIRED_FIELDS(m_ReadStoryButtonWord, m_ReadAfterButtonWord, m_StoryTitleText, m_ReadStoryButtonText,
                  m_ReadAfterButtonText, m_ButtonGroup, m_EffectParent, m_ReleaseEffectPrefab, m_TapPlaceButton);
  ACTIONS(OnStory, OnTapPlace, OnReadLater);
}

void EventReturnReleaseDialog::Preset() {
  // Repeated calls keep the first effect instead of stacking clones.
  if (m_releaseEffect) return;
  m_releaseEffect = Clone(m_ReleaseEffectPrefab, m_EffectParent);
  // The clone and all its children go on the dialog's layer.
  m_releaseEffect->Owner().SetLayerRecursively(Layers::Index(DIALOG_LAYER));
  m_releaseEffect->SetActive(false);
}

// Returns the dialog to its state before the effect: buttons transparent, effect and tap place
// off, skip flag cleared. It comes before Play, which relies on all of these.
void EventReturnReleaseDialog::Setup(const Shared<EventReturnRewardDTO>& entry, Action<> closed) {
  m_EventReturnReward = entry;
  m_closed = std::move(closed);
  // The callback reads m_closed when the dialog closes, not now.
  SetCloseCallback([this] { StartTask(CloseCO(m_closed)); });
  m_ReadStoryButtonText->SetText(GetText(m_ReadStoryButtonWord));
  m_ReadAfterButtonText->SetText(GetText(m_ReadAfterButtonWord));
  const auto story = StoryOf(*entry);
  m_StoryTitleText->SetText(story ? story->Title() : "");
  m_ButtonGroup->GetComponent<CanvasGroup>()->SetAlpha(0);
  if (m_releaseEffect) m_releaseEffect->SetActive(false);
  m_TapPlaceButton->SetActive(false);
  m_IsSkip = false;
}

void EventReturnReleaseDialog::Play(Action<> played) { StartTask(ReleaseEffectCO(std::move(played))); }

// Waits, shows the effect, then lets it run for EFFECT_LENGTH or until a tap. Both ways leave the
// loop to the same steps, so `played` is called once whether or not the player skips.
Task EventReturnReleaseDialog::ReleaseEffectCO(Action<> played) {
  co_await Seconds{EFFECT_DELAY};
  if (m_releaseEffect) m_releaseEffect->SetActive(true);
  m_TapPlaceButton->SetActive(true);
  // Time is summed frame by frame, so a tap is noticed on the next frame.
  for (float elapsed = 0; elapsed < EFFECT_LENGTH; elapsed += Time::Delta()) {
    if (m_IsSkip) {
      PlayEffectState(EFFECT_WAIT);
      break;
    }
    co_await NextFrame{};
  }
  m_TapPlaceButton->SetActive(false);
  // The fade is not awaited: `played` is called while the buttons are still coming in.
  StartTask(FadeButtons(0, 1));
  if (played) played();
}

// Moves the alpha in a straight line: from 1 to 0, a quarter of the way through FADE gives 0.75.
Task EventReturnReleaseDialog::FadeButtons(float from, float to) {
  const auto group = m_ButtonGroup->GetComponent<CanvasGroup>();
  group->SetAlpha(from);
  for (float elapsed = 0; elapsed < FADE; elapsed += Time::Delta()) {
    group->SetAlpha(from + (to - from) * elapsed / FADE);
    co_await NextFrame{};
  }
  // The loop ends without ever setting the exact end value, as its last step lies short of FADE;
  // this line sets it.
  group->SetAlpha(to);
}

void EventReturnReleaseDialog::PlayEffectState(const std::string& state) {
  if (m_releaseEffect) m_releaseEffect->Play(state);
}

void EventReturnReleaseDialog::OnTapPlace() {
  // Only the first tap counts, so the sound is not played twice.
  if (m_IsSkip) return;
  PlaySe(SE::COM_OK);
  m_IsSkip = true;
}

void EventReturnReleaseDialog::OnStory() {
  if (!StoryOf(*m_EventReturnReward)) return;
  // Raises the story event and leaves the dialog open; closing is not done here.
  RaiseStory(*this, *m_EventReturnReward);
}

void EventReturnReleaseDialog::OnReadLater() { OnCloseButton(); }

// The callback is taken by value, so a new Setup during the wait cannot exchange it. It runs after
// the end effect has had its CLOSING seconds, because it switches the dialog off.
Task EventReturnReleaseDialog::CloseCO(Action<> closed) {
  m_TapPlaceButton->SetActive(true);
  StartTask(FadeButtons(1, 0));
  PlayEffectState(EFFECT_END);
  co_await Seconds{CLOSING};
  if (closed) closed();
  m_TapPlaceButton->SetActive(false);
}

// ---- The condition reward

DESCRIBE(EventReturnRewardDialog) {
  REQUIRED_FIELDS(m_RewardWord, m_SubWord, m_CloseButtonWord, m_RewardText, m_NameText, m_SubText, m_CloseButtonText,
                  m_TitleImage, m_IconParent);
}

void EventReturnRewardDialog::Setup(const Shared<RewardDTO>& reward, UIIconBuilder& icons, Action<> closed) {
  // The callback is moved into the closure, which keeps it for as long as the dialog may need it.
  SetCloseCallback([this, closed = std::move(closed)] { Close(closed); });
  m_RewardText->SetText(GetText(m_RewardWord));
  m_SubText->SetText(GetText(m_SubWord));
  m_CloseButtonText->SetText(GetText(m_CloseButtonWord));
  // Clears the thumbnail of an earlier opening, which would otherwise stay beside the new one.
  m_IconParent->DestroyChildren();
  // Only a background reward has a thumbnail and a name here; for any other the name is empty and
  // the icon's place stays bare.
  const auto background =
      reward->MasterType() == Type::BG && reward->Reward() ? reward->Reward().As<BgImageMasterDTO>() : nullptr;
  if (background)
    icons.CreateBgThumbnail(m_IconParent, background, false, false, false, m_IconParent->GetTransform().Size());
  m_NameText->SetText(background ? background->Name() : "");
}

void EventReturnRewardDialog::Preset(Shared<Texture> titlePicture) {
  m_TitleImage->SetTexture(std::move(titlePicture));
}

// ---- The page

DESCRIBE(EventReturnCharacterListManager) {
  REQUIRED_FIELDS(m_DescriptionWord, m_PeriodTitleWord, m_DescriptionImage, m_DescriptionText, m_PeriodTitleText,
                  m_PeriodText, m_EmptyImage, m_BgImage, m_ScrollViewContent, m_Slide, m_CharacterListIcon,
                  m_EventReturnRewardDialog, m_EventReturnReleaseDialog, m_EventInfo);
  ACTIONS(OnInformation, OnInformationClose);
}

void EventReturnCharacterListManager::Setup(const EventReturnDTO& record, const EventMasterDTO& eventMaster,
                                            Shared<RewardDTO> reward) {
  m_DescriptionText->SetText(GetText(m_DescriptionWord));
  m_PeriodTitleText->SetText(GetText(m_PeriodTitleWord));
  // Kept for OnStart, which looks at it once: Setup must have run by then for the reward to be
  // announced.
  m_Reward = std::move(reward);
  std::ranges::copy(record.RewardList(), std::back_inserter(m_CharacterDTOs));
  // Entries without a character sort as 0, so the orders 3, none, 1 become none, 1, 3. Equal
  // orders keep the record's sequence, as the sort is stable.
  std::ranges::stable_sort(m_CharacterDTOs, {}, [](const Shared<EventReturnRewardDTO>& entry) {
    return entry->CharacterMaster() ? entry->CharacterMaster()->OrderIndex() : 0;
  });
  m_IconList.clear();
  LoadAssetAsync<Texture>(eventMaster.OtherTextureName(), [this](const Shared<Texture>& picture) {
    if (picture) m_BgImage->SetTexture(picture);
  });
  for (const auto& entry : m_CharacterDTOs) m_IconList.push_back(CreateCharacter(m_ScrollViewContent, entry));
  const DateTime end = eventMaster.EndTime();
  // Only the minutes are padded: five past nine passes 9 and 05 to the text.
  m_PeriodText->SetText(GetText("event_return_character_list_manager/period", end.Year(), end.Month(), end.Day(),
                                end.Hour(), fmt::format("{:02}", end.Minute())));
  m_EmptyImage->SetActive(m_CharacterDTOs.empty());
}

// Clones the inner icon object, not the holder, and gives it the line of the character's school.
// Without a character or a school there is no line.
Ref<EventReturnCharacterIcon> EventReturnCharacterListManager::CreateCharacter(
    const Ref<GameObject>& parent, const Shared<EventReturnRewardDTO>& entry) {
  m_CharacterListIcon->SetActive(true);
  const auto icon = Clone(m_CharacterListIcon->m_CharacterListIcon, parent)->GetComponent<EventReturnCharacterIcon>();
  SetIconTransform(icon->GetObject(), parent);
  const auto& character = entry->CharacterMaster();
  const auto school = character ? character->SchoolMaster() : nullptr;
  icon->SetData(entry, school ? m_CharacterListIcon->GetSchoolLineObject(school->SchoolType()) : nullptr);
  return icon;
}

void EventReturnCharacterListManager::SetIconTransform(const Ref<GameObject>& icon, const Ref<GameObject>& parent) {
  if (parent) {
    icon->SetParent(parent);
    icon->GetTransform().SetLocalPosition(Vec3{});
    icon->GetTransform().SetLocalScale({1, 1, 1});
  }
  icon->SetActive(true);
}

Shared<Texture> EventReturnCharacterListManager::LoadPicture(const std::string& name) {
  return AssetsBinder()->LoadAsset<Texture>(name);
}

// Nothing is awaited here: each picture is loaded on the spot, and the task ends in the same run.
Task EventReturnCharacterListManager::SetupSync(Shared<EventMasterDTO> eventMaster) {
  m_EventReturnRewardDialog->Preset(LoadPicture(eventMaster->ReturnRewardTitleTextureName()));
  m_DescriptionImage->SetTexture(LoadPicture(eventMaster->ReturnListTitleTextureName()));
  m_EmptyImage->SetTexture(LoadPicture(eventMaster->ReturnNoKeyTextureName()));
  // Has to come before a release is shown, since without it the dialog has no effect to play and
  // only the waits and buttons remain.
  m_EventReturnReleaseDialog->Preset();
  co_return;
}

void EventReturnCharacterListManager::OnStart() {
  Super::OnStart();
  if (const auto& event = GetProxy<EventProxy>().EventMasterData())
    m_EventInfo->SetData(event->InfoTextureName(*AssetsBinder()));
  // The other end of the icons' OnReceive: every icon's tap arrives here with the icon as its
  // parameter.
  AddViewEventHandler(EventReturnCharacterListManagerEvent::EVENT_RECEIVE,
                      [this](Ref<EventReturnCharacterIcon> icon) { StartTask(Receive(std::move(icon))); });
  if (m_Reward) StartTask(Announce());
}

// The header takes no touches during the delay and gets them back just before the dialog opens.
Task EventReturnCharacterListManager::Announce() {
  const Ref<HeaderManager> header = Header();
  if (header) header->OnTouchOff();
  co_await Seconds{ANNOUNCE_DELAY};
  if (header) header->OnTouchOn();
  OpenRewardDialog(m_Reward, {});
}

Task EventReturnCharacterListManager::Receive(Ref<EventReturnCharacterIcon> icon) {
  if (!icon) co_return;
  // Held across the request, so the entry outlives the icon should that go away meanwhile.
  const Shared<EventReturnRewardDTO> entry = icon->Reward();
  Outcome<Shared<RewardDTO>> received;
  {
    // The block ends the hold as soon as the answer is in, before the dialog opens.
    const LoadingViewHold loading = HoldLoadingView();
    received = co_await GetProxy<EventProxy>().RequestEventReturnExchange(entry->Code());
  }
  // On failure the entry and its icon stay as they were, with the receive button still on.
  if (!received) co_return;
  // The icon is marked when the release effect ends or is skipped, not when the answer arrives.
  OpenReleaseDialog(entry, Bind(icon, &EventReturnCharacterIcon::MarkReceived));
}

void EventReturnCharacterListManager::OpenRewardDialog(const Shared<RewardDTO>& reward, Action<> closed) {
  m_EventReturnRewardDialog->SetActive(true);
  // Switching the dialog off comes first, then the caller's callback, if there is one.
  m_EventReturnRewardDialog->Setup(reward, *IconBuilder(), Bind(this, [this, closed = std::move(closed)] {
                                     m_EventReturnRewardDialog->SetActive(false);
                                     if (closed) closed();
                                   }));
  PlaySe(125006);
  m_EventReturnRewardDialog->Open();
}

// The dialog is switched on and set up before it opens and plays. It is switched off only by the
// callback that CloseCO calls after its end effect.
void EventReturnCharacterListManager::OpenReleaseDialog(const Shared<EventReturnRewardDTO>& entry, Action<> played) {
  m_EventReturnReleaseDialog->SetActive(true);
  m_EventReturnReleaseDialog->Setup(entry, Bind(this, [this] { m_EventReturnReleaseDialog->SetActive(false); }));
  m_EventReturnReleaseDialog->Open();
  m_EventReturnReleaseDialog->Play(std::move(played));
}

void EventReturnCharacterListManager::SlideIn(Action<> done) { m_Slide->onRightIn(std::move(done)); }

void EventReturnCharacterListManager::SlideOut(Action<> done) { m_Slide->onRightOut(std::move(done)); }

void EventReturnCharacterListManager::OnInformation() {
  m_EventInfo->onOpen();
  PlaySe(SE::COM_OK);
}

void EventReturnCharacterListManager::OnInformationClose() {
  m_EventInfo->onClose();
  PlaySe(SE::COM_CANCEL);
}

}  // namespace tunora
