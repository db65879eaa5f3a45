/*
 * Runs the scene that lists the player's characters and leads to the page of the one tapped.
 * Prepare loads the card packs and builds the list page, and SceneIn then slides it in. A tap
 * comes back from the page as a view event, and the chosen character is handed to the next scene
 * through CharacterProxy. The answer of the first slide is kept, because the tutorial sequence
 * waits for it before pointing at a card.
 */
#include "screens/characters/list/character_list.h"

#include "engine/assets/prefab.h"
#include "foundation/localization/localization_manager.h"
#include "presentation/audio/se.h"
#include "proxies/character/character_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/character/character_dto.h"
#include "records/character/character_master_dto.h"
#include "records/user/login_dto.h"
#include "records/user/tutorial_statuses.h"
#include "scenes/header/ui_back_image.h"
#include "scenes/tutorial/tutorial_guide.h"
#include "screens/characters/list/character_list_manager.h"

namespace tunora {
namespace {

/// Under the card, pointing up at it: beside it the pointer lay over the next card's name.
constexpr Vec2 CURSOR_OFFSET{0, -110};

}  // namespace

DESCRIBE(CharacterList) {}

Task CharacterList::Prepare() {
  const LoadingViewHold loading = HoldLoadingView();
  co_await Super::Prepare();
  PackPaths packs;
  for (const auto& character : GetProxy<UserProxy>().LoginInfo()->Characters())
    packs.push_back(character->CharacterMaster()->CharacterCardAssetBundleName());
  // Awaited before SetData builds the icons, so the card packs are there by then.
  co_await RequestPreload(packs);
  BgImage()->CreateCharaMenu(AssetsBinder()->LoadAsset<Prefab>(UIBackImage::CharaMenuBgPrefabName));
  m_Page = co_await RequestChangePage<CharacterListManager>(PAGE_PREFAB, false);
  m_Page->SetData();
}

void CharacterList::ShowHeader() {
  Header()->SetLayoutPatternA(LocalizationManager::GetText("character_list/header"), true,
                              Bind(this, &CharacterList::OnBack), [] {});
  UpdateHeader();
}

void CharacterList::SceneIn() {
  Super::SceneIn();
  // Later entries must not reach the lines below, or the event handler would be added again. The
  // page is slid back in only on return from the detail scene.
  if (m_IsStarted) {
    if (PrevSceneName() == SceneName::CharacterDetail && m_Page) StartTask(ReturnFromDetail());
    return;
  }
  m_IsStarted = true;
  ShowBg();
  ShowHeader();
  m_firstSlideIn = m_Page->InPage();
  AddViewEventHandler(CharacterListManager::GOTO_CHARACTER_DETAIL, &CharacterList::OnGotoCharacterDetail);
}

Task CharacterList::ReturnFromDetail() {
  const auto prefab = AssetsBinder()->LoadAsset<Prefab>(UIBackImage::CharaMenuBgPrefabName);
  co_await NextFrame{};
  // The background is created anew before InPage, which starts its entry movement.
  BgImage()->CreateCharaMenu(prefab);
  ShowBg();
  ShowHeader();
  co_await m_Page->InPage();
}

void CharacterList::OnGotoCharacterDetail(const Shared<CharacterDTO>& character) {
  PlaySe(SE::COM_OK);
  // Stored before the scene changes, since the detail scene loads whichever character the proxy
  // has selected.
  GetProxy<CharacterProxy>().SetSelectCharacter(character);
  // The scene is called only from the header's callback, while the page starts sliding out right
  // away.
  Header()->OnOutAnimation(Bind(this, [this] { CallScene(SceneName::CharacterDetail, true); }));
  m_Page->OutPage();
}

void CharacterList::OnBack() { FadeOutAndGoBack(true); }

Task CharacterList::PlayTutorialSequence() {
  if (TutorialStatus() != TutorialStatuses::CharaRankUpItemUse) co_return;
  const auto guide = TutorialGuide();
  guide->Show();
  // If SceneIn has stored no slide, or the slide reports that it did not finish, the lesson waits
  // here and does not point at a card that is not in place.
  if (!m_firstSlideIn || !co_await *m_firstSlideIn) co_await UntilLedAway{};
  co_await Seconds{TutorialGuide::PAUSE_SECONDS};
  // There is no target when the player lacks the tutorial character; the guide is then hidden
  // again.
  if (const Ref<GameObject> target = m_Page->TutorialObj()) {
    co_await guide->RequestShowIndicator(
        target, {.cursor = TutorialGuide::Cursor::BottomLeft, .cursorOffset = CURSOR_OFFSET, .fadeIn = true});
  } else {
    guide->Hide();
  }
  co_await Seconds{TutorialGuide::PAUSE_SECONDS};
}

}  // namespace tunora
