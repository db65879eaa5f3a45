/*
 * Drives the scene that shows one character's stories: it prepares the page, fills it with the
 * server's answer and leads on to a chosen story or back. Prepare makes the page and its data, and
 * SceneIn then adds the handlers and asks for the scroll. StoryProxy carries the chosen story
 * across the scene change: it is set before leaving, and read again on return to reopen the right
 * list.
 */
#include "screens/story/another_character/story_another_character.h"

#include "foundation/localization/localization_manager.h"
#include "proxies/character/character_proxy.h"
#include "proxies/story/story_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/character/character_dto.h"
#include "records/character/character_master_dto.h"
#include "records/story/character_stories_dto.h"
#include "records/user/login_dto.h"
#include "records/user/user_dto.h"
#include "scenes/view/story_events.h"
#include "screens/story/another_character/story_another_character_manager.h"

namespace tunora {

DESCRIBE(StoryAnotherCharacter) {}

Task StoryAnotherCharacter::Prepare() {
  const LoadingViewHold loading = HoldLoadingView();
  co_await Super::Prepare();
  const Shared<CharacterDTO> character = GetProxy<CharacterProxy>().SelectCharacter();
  co_await RequestPreload({character->CharacterMaster()->CharacterCardAssetBundleName()});
  co_await ChangePage();
}

Task StoryAnotherCharacter::ChangePage() {
  // InitPage writes into m_Page, so the page must be there before it runs.
  m_Page = co_await RequestChangePage<StoryAnotherCharacterManager>(PrefabName, true);
  co_await InitPage();
}

Task StoryAnotherCharacter::InitPage() {
  StoryProxy& proxy = GetProxy<StoryProxy>();
  const Shared<CharacterDTO> character = GetProxy<CharacterProxy>().SelectCharacter();
  const auto stories = co_await proxy.RequestCharacterStories(character->CharacterMaster()->Code(),
                                                              GetProxy<UserProxy>().LoginInfo()->User()->Rank());
  if (!stories) co_return;  // the root has told the player, and leads away

  const SceneName previous = PrevSceneName();
  const bool fromStory = previous == SceneName::VazararovScene;
  // Only a return from the story scene passes a story; on other ways in, null leaves the page on
  // its title menu.
  m_Page->SetData(*stories, fromStory ? proxy.StoryMasterDTO() : nullptr);
  if (previous != SceneName::CharacterDetail) ShowBg();
  // On return from a story, SetData has opened that story's list along with the list's own header,
  // which this call would replace.
  if (!fromStory) SetTitleHeader(true);
}

void StoryAnotherCharacter::SceneIn() {
  Super::SceneIn();
  if (!m_Page) return;
  AddViewEventHandler(StoryListEvent::GoToVazararov, &StoryAnotherCharacter::OnGotoVazararov);
  // Sent by the page once its title menu is back. The header then needs this scene's back action
  // again in place of the list's.
  AddViewEventHandler(StoryAnotherCharacterManager::EventReturnMenu, [this] { SetTitleHeader(false); });
  StartTask(ScrollToReturnStory());
}

Task StoryAnotherCharacter::ScrollToReturnStory() {
  // The rows are laid out at the end of the frame in which they were made.
  co_await NextFrame{};
  // The page ignores this call unless SetData was given a story to return to.
  m_Page->ReturnSetStory(GetProxy<StoryProxy>().StoryMasterDTO());
}

void StoryAnotherCharacter::SetTitleHeader(bool slideIn) {
  // The last argument differs in whether an action is set at all: with slideIn it is one that does
  // nothing, without it an empty Action.
  Header()->SetLayoutPatternA(LocalizationManager::GetText("common/another_character_story"), true,
                              Bind(this, &StoryAnotherCharacter::onBack), slideIn ? Action<>([] {}) : Action<>());
  UpdateHeader();
}

void StoryAnotherCharacter::OnGotoVazararov(const Shared<StoryDTO>& story) {
  StoryProxy& proxy = GetProxy<StoryProxy>();
  proxy.UpdateEventChapterCode.clear();
  proxy.AlreadyNewStoryCharacter = false;
  // Set before the fade starts, so the story is already in the proxy when the next scene is
  // called.
  proxy.SetStoryMaster(story->StoryMaster(), story->IsNew());
  StartTask(CallStoryAfterFade());
}

Task StoryAnotherCharacter::CallStoryAfterFade() {
  if (!co_await RequestFadeOut()) co_return;
  // The background goes after the fade, when its loss is no longer seen. A fade that answers false
  // changes nothing.
  HideBg();
  CallScene(SceneName::VazararovScene, false);
  DeleteSceneCaches();
}

void StoryAnotherCharacter::onBack() {
  // The scene is left from the callback of the header's out animation, so the page can slide away
  // first.
  m_Page->ReturnPage(Bind(this, [this] { ReturnScene(false); }));
}

}  // namespace tunora
