#include "screens/cards/detail/card_detail.h"

#include "foundation/async/answer.h"
#include "foundation/async/signal_answer.h"
#include "foundation/localization/localization_manager.h"
#include "presentation/audio/sound_names.h"
#include "proxies/card/card_proxy.h"
#include "proxies/story/story_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/card/card_dto.h"
#include "records/card/card_level_up_dto.h"
#include "records/card/card_story_dto.h"
#include "records/character/character_master_dto.h"
#include "records/user/login_dto.h"
#include "records/user/tutorial_statuses.h"
#include "scenes/tutorial/tutorial_guide.h"
#include "screens/cards/detail/card_detail_level_up.h"
#include "screens/cards/detail/card_detail_manager.h"

namespace tunora {
DESCRIBE(CardDetail) {}

Task CardDetail::Prepare() {
  const LoadingViewHold loading = HoldLoadingView();
  co_await Super::Prepare();
  CardProxy& proxy = GetProxy<CardProxy>();
  const Shared<CardDTO> card = proxy.SelectCard();
  const CardMasterDTO& master = *card->CardMaster();
  PackPaths packs{master.AssetBundleNormalName()};
  if (card->IsAwake() && master.HasAwakeFileName()) packs.push_back(master.AssetBundleAwakeName());
  packs.push_back(Voice::GetCpkName(card->CharacterMaster()->VoiceCode()));
  co_await RequestPreload(packs);

  const auto story = proxy.RequestCardStory(card->ID());
  const auto answer = co_await story;
  // Refused: the root has told the player and leads to the title; the detail does not come in without its page.
  if (!answer) co_await UntilLedAway{};
  card->SetCardStory(*answer);

  m_Page = co_await RequestChangePage<CardDetailManager>(PrefabName, false);
  m_Page->SetData();
  AddViewEventHandler(CardDetailManager::GoTrainingEvent, &CardDetail::TrainingStart);
  AddViewEventHandler(CardDetailManager::FirstStoryEvent, [this](Shared<CardStoryDTO> stories) {
    CardStoryStart(stories->FirstStory(), stories->IsNewFirst());
  });
  AddViewEventHandler(CardDetailManager::LatterStoryEvent, [this](Shared<CardStoryDTO> stories) {
    CardStoryStart(stories->LatterStory(), stories->IsNewLetter());
  });
  AddViewEventHandler(CardDetailLevelUp::LevelUpEvent, [this] { UpdateHeader(); });
}

void CardDetail::SceneIn() {
  Super::SceneIn();
  m_isLeaving = false;
  ShowBg();
  Header()->SetLayoutPatternA(LocalizationManager::GetText("card_detail/header"), true, Bind(this, &CardDetail::OnBack),
                              [] {});
  UpdateHeader();
  if (m_Page) m_Page->StartPage();
}

void CardDetail::TrainingStart() {
  if (m_isLeaving) return;
  m_isLeaving = true;
  m_Page->ReturnScene();
  Header()->OnOutAnimation(Bind(this, [this] { CallScene(SceneName::Training, false); }));
}

void CardDetail::CardStoryStart(const Shared<StoryMasterDTO>& story, bool isNew) {
  if (m_isLeaving || !story) return;
  m_isLeaving = true;
  GetProxy<StoryProxy>().SetStoryMaster(story, isNew);
  FadeOutAndLeaveFor(SceneName::VazararovScene);
}

void CardDetail::OnBack() {
  if (m_isLeaving) return;
  m_isLeaving = true;
  // Without its story the page was never made: the player declined to ask again.
  if (m_Page) m_Page->ReturnScene();
  Header()->OnOutAnimation(Bind(this, [this] { ReturnScene(false); }));
}

Task CardDetail::PlayTutorialSequence() {
  if (TutorialStatus() != TutorialStatuses::TrainingPointObtaining || !m_Page) co_return;
  const auto guide = TutorialGuide();
  guide->Show();
  co_await Seconds{TutorialGuide::PAUSE_SECONDS};

  // The pop-up opens on the tap that ends the indicator, so its opening is listened for from before.
  const Answer<> opened = NextEmit(m_Page->LevelUpOpened());
  co_await guide->RequestShowTips(TutorialGuide::Tips::CardLevelUp);
  co_await guide->RequestShowIndicator(m_Page->TutorialLevelUpObj(), {.cursor = TutorialGuide::Cursor::BottomLeft});
  co_await Seconds{TutorialGuide::PAUSE_SECONDS};
  if (!co_await opened) co_return;
  const Ref<CardDetailLevelUp> panel = m_Page->LevelUpPanel();
  panel->SetRepeat(false);
  // Minus is never the lesson's, and Level Up not before plus is done: neither may look ready meanwhile.
  panel->HoldBack(true, true);

  // Plus until it is disabled: the points held buy no further level, or the cap is reached.
  for (bool isFirst = true; !m_Page->TutorialLevelUpPlusEnd(); isFirst = false) {
    co_await guide->RequestShowIndicator(
        m_Page->TutorialLevelUpPlusObj(),
        {.cursor = TutorialGuide::Cursor::BottomRight, .fadeIn = isFirst, .fadeOut = false});
  }
  panel->HoldBack(true, false);
  // The lesson's own request levels the card, so the real button must not send one too.
  co_await guide->RequestShowIndicator(
      m_Page->TutorialLevelUpButtonObj(),
      {.activeTarget = false, .cursor = TutorialGuide::Cursor::BottomRight, .fadeIn = false, .fadeOut = true});
  co_await Seconds{TutorialGuide::PAUSE_SECONDS};

  Shared<CardLevelUpDTO> levelUp;
  {
    const LoadingViewHold loading = HoldLoadingView();
    const auto reported = co_await guide->RequestUpdateCardLevelUp(GetProxy<UserProxy>().LoginInfo());
    if (reported) levelUp = *reported;
  }
  panel->SetRepeat(true);
  panel->HoldBack(false, false);
  if (!levelUp) co_return;
  UpdateHeader();
  GetProxy<CardProxy>().SetSelectCard(levelUp->Card());
  m_Page->TutorialLevelUp(levelUp->Card());
  while (!m_Page->TutorialLevelUpAnimEnd()) co_await NextFrame{};
  co_await guide->RequestShowIndicator(m_Page->TutorialTrainingObj(), {.cursor = TutorialGuide::Cursor::BottomRight});
  co_await Seconds{TutorialGuide::PAUSE_SECONDS};
}

}  // namespace tunora
