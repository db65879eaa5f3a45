/*
 * Runs the story menu scene: it loads what the pages need, chooses the page to open with, and acts
 * on the events that the pages dispatch. Prepare sets the proxy and the page manager, which the
 * later steps use, so it has to finish before SceneIn. SceneInSequence then picks a page from the
 * previous scene, the last story kept in the proxy and a banner's parameter. The tutorial
 * sequences run beside the pages, waiting for their slide-in signal and pointing at buttons looked
 * up at that moment.
 */
#include "screens/story/menu/story_menu.h"

#include "engine/assets/prefab.h"
#include "engine/widgets/button.h"
#include "foundation/async/signal_answer.h"
#include "presentation/audio/game_audio_manager.h"
#include "proxies/story/story_proxy.h"
#include "records/character/character_master_dto.h"
#include "records/home/banner_dto.h"
#include "records/story/story_chapter_master_dto.h"
#include "records/story/story_lists.h"
#include "records/user/tutorial_statuses.h"
#include "scenes/header/header_manager.h"
#include "scenes/header/ui_back_image.h"
#include "scenes/menu/menu_dialog.h"
#include "scenes/tutorial/tutorial_guide.h"
#include "scenes/view/asset_answer.h"
#include "scenes/view/story_events.h"
#include "screens/story/menu/story_list_icons.h"
#include "screens/story/menu/story_main.h"
#include "screens/story/menu/story_menu_events.h"
#include "screens/story/menu/story_menu_manager.h"
#include "screens/story/menu/story_top.h"

namespace tunora {
namespace {

using Types = StoryMasterDTO::StoryTypes;

constexpr char MENU_BGM[] = "bgm_32_0001_0007";
constexpr char TUTORIAL_CHAPTER_STORY[] = "story_20_0001_0002";
constexpr int TUTORIAL_CHAPTER = 1;
constexpr char TUTORIAL_EDITION[] = "story_edition_0001";
/// In seconds, between the steps of the lesson.
constexpr float TUTORIAL_PAUSE = 0.1f;
constexpr Vec2 MAIN_BUTTON_OFFSET{0, 50};

}  // namespace

DESCRIBE(StoryMenu) {}

void StoryMenu::OnCreate() {
  Super::OnCreate();
  // SetStoryBGM reads this code back when an event's music has to give way.
  SetBgmCode(MENU_BGM);
}

void StoryMenu::OnStart() {
  Super::OnStart();
  const Types played = GetProxy<StoryProxy>().StoryType();
  // Just these two types stop the music here on return; after other stories it is left as it is.
  if (PrevSceneName() == SceneName::VazararovScene && (played == Types::Event || played == Types::Special_Event))
    SoundPlayer()->StopBgm(0);
  AddViewEventHandler(StoryListEvent::GoToVazararov, &StoryMenu::GoToVazararov);
  AddViewEventHandler(StoryListEvent::GoToStoryAnotherCharacter, [this] { GoToStoryAnotherCharacter(); });
  AddViewEventHandler(StoryMenuEvents::BACK_HOME, [this] { OnBack(); });
  AddViewEventHandler(StoryMenuEvents::ANIMATION_DONE, [this] { m_SlidIn.Emit(); });
  AddViewEventHandler(StoryListEvent::SetEventBgm, &StoryMenu::SetEventBGM);
  AddViewEventHandler(StoryListEvent::SetStoryBgm, [this] { SetStoryBGM(); });
}

Task StoryMenu::Prepare() {
  co_await Super::Prepare();
  const LoadingViewHold loading = HoldLoadingView();
  m_Proxy = &GetProxy<StoryProxy>();
  // An unlock noted during an earlier visit must not be applied to the lists of this one.
  m_Proxy->UpdateEventChapterCode.clear();
  const auto top = co_await m_Proxy->RequestStoryTop();
  // Refused: the root has told the player and leads to the title; the menu does not come in without its pages.
  if (!top) co_await UntilLedAway{};
  const Shared<StoryTopDTO> storyTop = *top;

  PackPaths packs{StoryChapterMasterDTO::MainAssetBundleName, StoryChapterMasterDTO::EventAssetBundleName};
  const auto editions = m_Proxy->MasterFinder().FindAllMasters<StoryEditionMasterDTO>();
  // The edition pack is added when at least one edition is in its period at server time, the
  // birthday card when there is a birthday character.
  if (std::ranges::any_of(editions, [&](const auto& edition) { return edition->InPeriod(ServerTime()); }))
    packs.push_back(StoryEditionMasterDTO::AssetBundleName);
  if (storyTop->ExistsBirthdayChara()) packs.push_back(storyTop->BirthdayChara()->CharacterCardAssetBundleName());
  co_await RequestPreload(packs);

  const auto background = co_await AssetAnswer<Prefab>(*this, UIBackImage::StoryMenuBgPrefabName);
  BgImage()->CreateStoryMenu(background ? *background : nullptr);

  m_Manager = co_await RequestChangePage<StoryMenuManager>(ManagerPrefabPath, false);
  co_await m_Manager->InitStoryTop();
  // The banner's parameter is kept for SceneInSequence, which opens that chapter unless the player
  // comes back from a story or from a character's stories.
  if (const auto banner = ReceiveSceneParams<Shared<BannerDTO>>(); banner && *banner) {
    m_FromBanner = true;
    m_BirthdayChapterCode = (*banner)->LinkParam();
  }
  UpdateHeader();
}

void StoryMenu::SceneIn() { StartTask(SceneInSequence()); }

Task StoryMenu::SceneInSequence() {
  const auto background = co_await AssetAnswer<Prefab>(*this, UIBackImage::StoryMenuBgPrefabName);
  BgImage()->CreateStoryMenu(background ? *background : nullptr);
  ShowBg();
  BgImage()->StoryBgIn();
  // The character list is built anew once a visit; back from a character's stories, where reading a story clears
  // the flag itself, the list of this visit is shown again.
  if (PrevSceneName() != SceneName::StoryAnotherCharacter) m_Proxy->AlreadyNewStoryCharacter = false;

  // Handed to the manager for pages that bring the scene in by callback; for the main stories and
  // the top page BaseSceneIn is called directly, before the page is shown.
  const Action<> sceneIn = Bind(this, &StoryMenu::BaseSceneIn);
  if (PrevSceneName() == SceneName::VazararovScene) {
    const auto& story = m_Proxy->StoryMasterDTO();
    switch (m_Proxy->StoryType()) {
      case Types::Main:
      case Types::Extra:
        BaseSceneIn();
        m_Manager->ShowMainStories();
        co_return;
      case Types::Event:
      case Types::Birthday:
      case Types::Login_Bonus:
        // The chapter code comes from the story last set in the proxy; without it there is no page
        // to aim at, and the break leads to the top page.
        if (story && story->ChapterMaster()) {
          m_Manager->ShowEventStories(story->ChapterMaster()->Code(), sceneIn);
          co_return;
        }
        break;
      case Types::Special_Event:
        if (story && story->ChapterMaster()) {
          m_Manager->ShowSpecialEventStories(sceneIn);
          co_return;
        }
        break;
      default: break;
    }
    // A story that no list of this menu holds comes back to the top page rather than to an empty scene.
  } else if (PrevSceneName() == SceneName::StoryAnotherCharacter) {
    m_Manager->ShowStoryCharacters(sceneIn);
    co_return;
  } else if (m_FromBanner) {
    // With this root, StoryEvent::OnBack answers a birthday chapter with BACK_HOME, which lands in
    // OnBack here.
    m_Proxy->BirthdayStoryRoot = StoryProxy::BirthdayRoot::BANNER;
    m_Manager->ShowEventStories(m_BirthdayChapterCode, sceneIn);
    co_return;
  }
  m_Proxy->RootReset();
  BaseSceneIn();
  m_Manager->ShowStoryTop();
}

void StoryMenu::GoToVazararov(const Shared<StoryDTO>& story) {
  m_Proxy->UpdateEventChapterCode.clear();
  // SceneInSequence reads this story on the way back to choose the page, so it is set before
  // leaving.
  m_Proxy->SetStoryMaster(story->StoryMaster(), story->IsNew());
  FadeOutAndLeaveFor(SceneName::VazararovScene, true);
}

void StoryMenu::GoToStoryAnotherCharacter() {
  if (BgImage()) BgImage()->StoryBgOut();
  CallScene(SceneName::StoryAnotherCharacter, true);
}

void StoryMenu::OnBack() { FadeOutAndGoBack(true); }

void StoryMenu::SetEventBGM(const std::string& bgmName) { SoundPlayer()->PlayBgm(bgmName, 0, true); }

void StoryMenu::SetStoryBGM() { SoundPlayer()->PlayBgm(GetBgmCode(), 0, true); }

Task StoryMenu::PlayTutorialSequence() {
  // StoryMain loads the edition named here, so the chapter and story that the lesson points at are
  // looked for in this one.
  m_Proxy->SelectStoryEditionCode = TUTORIAL_EDITION;
  // Below CardObtaining the first lesson runs, and it requests that status itself. From then on
  // the flag decides: unset runs the second lesson and sets the flag at its end, set runs the
  // third.
  if (TutorialStatus() < TutorialStatuses::CardObtaining) {
    co_await PlayTutorialSequence1();
  } else if (IsTutorialStory2Playing) {
    co_await PlayTutorialSequence3();
  } else {
    co_await PlayTutorialSequence2();
    IsTutorialStory2Playing = true;
  }
}

Task StoryMenu::BeginTutorialSequence() {
  TutorialGuide()->Show();
  co_await WaitForSlideIn();
}

Task StoryMenu::WaitForSlideIn() {
  // Without an emission the pause is skipped, and the caller goes on in either case.
  if (!co_await NextEmit(m_SlidIn)) co_return;
  co_await Seconds{TUTORIAL_PAUSE};
}

Task StoryMenu::PointAt(Ref<GameObject> target, Vec2 offset) {
  co_await TutorialGuide()->RequestShowIndicator(
      std::move(target), {.cursor = TutorialGuide::Cursor::BottomLeft, .cursorOffset = offset, .fadeIn = true});
}

Task StoryMenu::PlayTutorialSequence1() {
  co_await BeginTutorialSequence();
  co_await TutorialGuide()->RequestShowTips(TutorialGuide::Tips::Card);
  {
    // The block releases this hold before the pause and the pointer that follow. A refused update
    // ends the lesson here, with nothing pointed at.
    const LoadingViewHold loading = HoldLoadingView();
    if (!co_await TutorialGuide()->RequestUpdateTutorialStatus(TutorialStatuses::CardObtaining)) co_return;
  }
  co_await Seconds{TUTORIAL_PAUSE};
  co_await PointAt(FindHeaderMenuButton());
  co_await UntilMenuStands();
  co_await Seconds{TUTORIAL_PAUSE};
  // Looked up after the wait for the menu, since the search may find no dialog earlier.
  co_await PointAt(FindMenuGameButton());
}

Task StoryMenu::PlayTutorialSequence2() {
  co_await BeginTutorialSequence();
  // Follows the player down three levels: main button, chapter row, read button. The two later
  // lookups come after the slide-in of their page, when the rows they search have been built.
  co_await PointAt(FindMenuMainButton(), MAIN_BUTTON_OFFSET);
  co_await WaitForSlideIn();
  co_await PointAt(FindMainStoryListItem());
  co_await WaitForSlideIn();
  co_await PointAt(FindMainStoryChapterListItem());
}

Task StoryMenu::PlayTutorialSequence3() {
  co_await BeginTutorialSequence();
  co_await TutorialGuide()->RequestShowTips(TutorialGuide::Tips::TrainingPoint);
  {
    const LoadingViewHold loading = HoldLoadingView();
    // Same order as in the first lesson, but with TrainingPointObtaining as the status and the
    // card button as the last target.
    if (!co_await TutorialGuide()->RequestUpdateTutorialStatus(TutorialStatuses::TrainingPointObtaining)) co_return;
  }
  co_await Seconds{TUTORIAL_PAUSE};
  co_await PointAt(FindHeaderMenuButton());
  co_await UntilMenuStands();
  co_await Seconds{TUTORIAL_PAUSE};
  co_await PointAt(FindMenuDialogCardButton());
}

Ref<GameObject> StoryMenu::FindHeaderMenuButton() { return Header() ? Header()->MenuButton->GetObject() : nullptr; }

Ref<GameObject> StoryMenu::FindMenuDialogCardButton() {
  // Inactive objects are searched too, so a hidden menu is found as well.
  const auto menu = Owner().GetComponentInChildren<MenuDialog>(Search::IncludeInactive);
  return menu ? menu->CardButton() : nullptr;
}

Ref<GameObject> StoryMenu::FindMenuGameButton() {
  const auto menu = Owner().GetComponentInChildren<MenuDialog>(Search::IncludeInactive);
  return menu ? menu->GameButton() : nullptr;
}

Ref<GameObject> StoryMenu::FindMenuMainButton() {
  return m_Manager && m_Manager->Top() ? m_Manager->Top()->MainButton() : nullptr;
}

Ref<GameObject> StoryMenu::FindMainStoryListItem() {
  const Ref<GameObject> content = m_Manager && m_Manager->Main() ? m_Manager->Main()->ChaptersContent() : nullptr;
  if (!content) return nullptr;
  for (const Ref<GameObject>& row : content->Children()) {
    const auto icon = row->GetComponent<MainStoryListIcon>();
    // Rows that are hidden, lack the component or have no chapter yet are passed over; null means
    // that no row matched.
    if (row->IsActiveInHierarchy() && icon && icon->StoryChapter() &&
        icon->StoryChapter()->Chapter() == TUTORIAL_CHAPTER)
      return row;
  }
  return nullptr;
}

Ref<GameObject> StoryMenu::FindMainStoryChapterListItem() {
  const Ref<GameObject> content = m_Manager && m_Manager->Main() ? m_Manager->Main()->StoriesContent() : nullptr;
  if (!content) return nullptr;
  for (const Ref<GameObject>& row : content->Children()) {
    const auto icon = row->GetComponent<MainStoryChapterListIcon>();
    if (!row->IsActiveInHierarchy() || !icon || !icon->Story()) continue;
    // The read button, not the whole row, since a row also has a button for its characters.
    if (icon->Story()->StoryMaster()->Code() == TUTORIAL_CHAPTER_STORY) return icon->ReadButton();
  }
  return nullptr;
}

}  // namespace tunora
