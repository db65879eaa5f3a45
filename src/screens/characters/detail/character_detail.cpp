/*
 * Runs the scene of one character. Prepare fetches the details and fills the page, and SceneIn
 * sets up the header and lets the page appear, on the first entry and on each return. Ways out
 * start the page's exit and change the scene when the header's out animation calls back. In the
 * tutorial the scene ends by going back to the title.
 */
#include "screens/characters/detail/character_detail.h"

#include "foundation/localization/localization_manager.h"
#include "proxies/character/character_proxy.h"
#include "proxies/story/story_proxy.h"
#include "records/character/character_dto.h"
#include "records/character/character_master_dto.h"
#include "records/user/tutorial_statuses.h"
#include "scenes/dialog/dialog_builder.h"
#include "scenes/tutorial/tutorial_guide.h"
#include "screens/characters/detail/character_detail_manager.h"

namespace tunora {
DESCRIBE(CharacterDetail) {}

Task CharacterDetail::Prepare() {
  const LoadingViewHold loading = HoldLoadingView();
  co_await Super::Prepare();
  // Reset before the page is made, because UpdateStoryNewMark later judges the visit to the
  // stories by this field.
  GetProxy<StoryProxy>().UpdateEventChapterCode = "";
  CharacterProxy& proxy = GetProxy<CharacterProxy>();
  const Shared<CharacterDTO> character = proxy.SelectCharacter();
  const auto detail = co_await proxy.RequestCharacterDetail(character->Id());
  if (!detail) co_return;  // the root has told the player, and leads away
  co_await RequestPreload({character->CharacterMaster()->CharacterCardAssetBundleName()});
  m_Page = co_await RequestChangePage<CharacterDetailManager>(PAGE_PREFAB, true);
  m_Page->SetData(*detail);
}

void CharacterDetail::SceneIn() {
  Super::SceneIn();
  if (!m_IsStarted) {
    m_IsStarted = true;
    ShowBg();
    AddViewEventHandler(CharacterDetailManager::GOTO_CARD_LIST, [this] { Leave(SceneName::CharacterCardList); });
    AddViewEventHandler(CharacterDetailManager::GOTO_STORY, [this] { Leave(SceneName::StoryAnotherCharacter); });
  }
  // When the details could not be fetched there is no page, and OnBack, bound just below, needs
  // one.
  if (!m_Page) return;
  Header()->SetLayoutPatternA("", true, Bind(this, &CharacterDetail::OnBack), HoldLoadingView().AsCallback());
  UpdateHeader();
  // The other ways in keep the mark that SetData took from the details.
  if (PrevSceneName() == SceneName::StoryAnotherCharacter) m_Page->UpdateStoryNewMark();
  m_Page->InScene();
}

// Unlike OnBack, this accepts a null page.
void CharacterDetail::Leave(SceneName scene) {
  if (m_Page) m_Page->OutScene();
  Header()->OnOutAnimation(Bind(this, [this, scene] { CallScene(scene, true); }));
}

void CharacterDetail::OnBack() {
  m_Page->OutScene();
  Header()->OnOutAnimation(Bind(this, [this] { ReturnScene(false); }));
}

void CharacterDetail::OnChangeSceneByMenu(Action<> onFinish) {
  StopVoice();
  onFinish();
}

Task CharacterDetail::PlayTutorialSequence() {
  if (TutorialStatus() != TutorialStatuses::CharaRankUpItemUse) co_return;
  const auto guide = TutorialGuide();
  guide->Show();
  co_await Seconds{TutorialGuide::PAUSE_SECONDS};
  co_await guide->RequestShowTips(TutorialGuide::Tips::CharaRank2);
  {
    const LoadingViewHold loading = HoldLoadingView();
    if (!co_await guide->RequestUpdateTutorialStatus(TutorialStatuses::CharaInstructionEnd)) co_return;
  }
  // Each step runs only if the one before it succeeded. The fade comes before the release of the
  // common assets, so the screen is covered by then.
  if (!co_await DialogBuilder::ShowNoTitleOk(LocalizationManager::GetText("character_detail/tutorial_end"))) co_return;
  if (!co_await RequestFadeOut()) co_return;
  StopVoice();
  ReleaseCommonAssets();
  JumpScene(SceneName::Title);
}

}  // namespace tunora
