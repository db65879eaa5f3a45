/*
 * Prepares the training scene for the selected card and serves the page that does the training.
 * Prepare settles the card, preloads the packs and then opens the page; collecting the pack names
 * also builds the training map and the figure data that RequestFigure uses later. View events
 * bring in a story to read, an updated card and the page's readiness, which brings up the header.
 * An awakening starts a preload whose handle is kept, so that the page can wait for it through a
 * hook.
 */
#include "screens/cards/training/training.h"

#include "engine/graphics/texture.h"
#include "foundation/localization/localization_manager.h"
#include "presentation/audio/sound_names.h"
#include "presentation/chibi/chibi_chara_base.h"
#include "proxies/card/card_proxy.h"
#include "proxies/card/training_proxy.h"
#include "proxies/story/story_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/card/card_dto.h"
#include "records/card/card_master_dto.h"
#include "records/character/character_master_dto.h"
#include "records/costume/chibi_chara_master_dto.h"
#include "records/costume/costume_master_dto.h"
#include "records/deck/deck_dto.h"
#include "records/item/item_master_dto.h"
#include "records/user/login_dto.h"

namespace tunora {
namespace {

const ChibiCharaManager::Names TRAINING_MOTIONS{"m_h4001_00_00_r_loop", "m_h3005_00_00_l_loop", "m_h3005_00_00_r_loop",
                                                "m_h1004_00_00_r"};

}  // namespace

DESCRIBE(Training) {}

Task Training::Prepare() {
  // The hold lives as long as this coroutine, so it spans both the preload and the page change.
  const LoadingViewHold loading = HoldLoadingView();
  co_await Super::Prepare();
  CardProxy& cards = GetProxy<CardProxy>();
  // With nothing selected, the leader of the first deck is taken. Without decks there may still be
  // no card, and then the list of pack names comes back empty.
  if (!cards.SelectCard()) {
    const auto decks = GetProxy<UserProxy>().LoginInfo()->Decks();
    if (!decks.empty()) cards.SetSelectCard(decks.front()->LeaderCard());
  }
  co_await RequestPreload(CreateAssetBundleNames());
  co_await ChangeTrainingPage();
}

Task Training::ChangeTrainingPage() {
  m_trainingPage = co_await RequestChangePage<TrainingPage>(TrainingPagePrefabName, true);
  // The two hooks are set before the page is made active, so they are in place by then.
  m_trainingPage->SetFigureBuild(
      [self = Ref<Training>(this)](int chibiCode) { return self->RequestFigure(chibiCode); });
  m_trainingPage->SetAwakenedPictureWait([self = Ref<Training>(this)] { return self->WaitAwakened(); });
  m_trainingPage->SetActive(true);
}

// More than a getter: it also builds the training map in the proxy and fills
// m_chibiCharaContainer.
PackPaths Training::CreateAssetBundleNames() {
  PackPaths names;
  const Shared<CardDTO> card = GetProxy<CardProxy>().SelectCard();
  if (!card) return names;
  names.push_back(card->AssetBundleName());
  std::ranges::copy(CollectAssetBundleNamesForChibiChara(card), std::back_inserter(names));
  TrainingProxy& training = GetProxy<TrainingProxy>();
  // The getters below take no card, so the map has to be made for this one before they are asked.
  training.CreateTrainingMap(card);
  for (const auto& item : training.GetTrainingItemMasters()) names.push_back(item->AssetBundleName());
  for (const auto& item : training.GetCardNodeItemMasters()) names.push_back(item->AssetBundleName());
  for (const auto& costume : training.GetCardNodeCostumeMasters()) names.push_back(costume->IconAssetBundlelName());
  for (const auto& master : training.GetCardNodeCardMasters()) {
    names.push_back(master->AssetBundleNormalName());
    names.push_back(master->AssetBundleAwakeName());
  }
  names.push_back(Voice::GetCpkName(card->CharacterMaster()->VoiceCode()));
  // Empty names are dropped here so that the preload is not asked for them.
  std::erase(names, "");
  return names;
}

PackPaths Training::CollectAssetBundleNamesForChibiChara(const Shared<CardDTO>& card) {
  return CreateChibiCharaContainer({{card->CharacterMaster()->ChibiCharaMaster(), nullptr}});
}

PackPaths Training::CreateChibiCharaContainer(const std::vector<ChibiCharaManager::ChibiCharaContentPack>& packs) {
  m_chibiCharaManager = Owner().GetOrAddComponent<ChibiCharaManager>();
  // The container is kept in a member because RequestFigure later picks its data and animations
  // from it. The motion list is set for each figure before the pack names are read.
  m_chibiCharaContainer = ChibiCharaManager::CheckWithMotions(packs, TRAINING_MOTIONS);
  for (const auto& data : m_chibiCharaContainer.ChibiCharaDatas())
    m_chibiCharaContainer.SetChibiCharaMotionList(data.chibiCharaCode, TRAINING_MOTIONS);
  return m_chibiCharaContainer.TargetAssetBundleNames();
}

void Training::OnStart() {
  Super::OnStart();
  AddViewEventHandler(GetStoryDialogEvent::EVENT_GETSTORYDIALOG_READ, &Training::OnStory);
  AddViewEventHandler(TrainingPageEvent::EVENT_UPDATE_CARD, &Training::OnUpdateCard);
  AddViewEventHandler(TrainingPageEvent::EVENT_TRAININGPAGE_PAGEREADY, [this] { OnPageReady(); });
}

void Training::SceneIn() {
  Super::SceneIn();
  ShowBg();
  UpdateHeader();
}

void Training::OnPageReady() {
  ShowHeader(LocalizationManager::GetText("training/header"), Bind(this, &Training::OnBack));
}

Answer<ChibiCharaManager::Figures> Training::RequestFigure(int chibiCode) {
  std::vector<ChibiCharaManager::ChibiCharaData> datas;
  for (const auto& data : m_chibiCharaContainer.ChibiCharaDatas()) {
    if (data.chibiCharaCode == chibiCode) datas.push_back(data);
  }
  // Without data the build fails.
  m_chibiCharaManager = Owner().GetOrAddComponent<ChibiCharaManager>();
  return m_chibiCharaManager->RequestChibiCharaBase(AssetsBinder(), datas, m_chibiCharaContainer.ChibiCharaAnimations(),
                                                    ChibiAnimatorName);
}

void Training::OnStory(GetStoryDialogEvent::GetStoryDialogParam param) {
  if (!param.StoryMaster) return;
  // The proxy carries the story over to the next scene, so it is set before leaving.
  GetProxy<StoryProxy>().SetStoryMaster(param.StoryMaster, true);
  FadeOutAndLeaveFor(SceneName::VazararovScene);
}

void Training::OnUpdateCard(TrainingPageEvent::UpdateCardParam param) {
  // The handler does not wait for the load; it keeps the handle, and WaitAwakened waits on that.
  // The page therefore has to send the update before it calls the hook.
  if (param.isAwake) m_awakenedPreload = StartTask(PreloadAwakened(param.card));
}

Task Training::PreloadAwakened(Shared<CardDTO> card) {
  const LoadingViewHold loading = HoldLoadingView();
  co_await RequestPreload({card->CardMaster()->AssetBundleAwakeName()});
}

Task Training::WaitAwakened() { co_await m_awakenedPreload; }

void Training::OnBack() {
  // The header and the page move out side by side; ReturnScene waits for the header alone.
  Header()->OnOutAnimation(Bind(this, [this] { ReturnScene(false); }));
  if (m_trainingPage) m_trainingPage->SlideOut();
}

}  // namespace tunora
