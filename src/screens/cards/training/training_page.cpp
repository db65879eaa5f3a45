#include "screens/cards/training/training_page.h"

#include "engine/animation/animator.h"
#include "engine/assets/prefab.h"
#include "engine/core/transform.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture.h"
#include "foundation/async/answer.h"
#include "presentation/chibi/chibi_chara_base.h"
#include "proxies/card/card_proxy.h"
#include "proxies/card/training_proxy.h"
#include "proxies/item/item_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/card/card_dto.h"
#include "records/card/card_master_dto.h"
#include "records/card/card_nodes_dto.h"
#include "records/character/character_master_dto.h"
#include "records/costume/chibi_chara_master_dto.h"
#include "records/item/item_dto.h"
#include "records/user/login_dto.h"
#include "scenes/paging/slide.h"
#include "scenes/view/asset_answer.h"
#include "screens/cards/training/training_card.h"
#include "screens/cards/training/training_item_list_dialog.h"

namespace tunora {
namespace {

constexpr double VOICE_DELAY = 1;            // seconds
constexpr double REWARD_DIALOG_DELAY = 2;    // seconds
constexpr double EVOLUTION_PANEL_DELAY = 1;  // seconds

bool BlocksDuringWalk(NodeTypes kind) {
  switch (kind) {
    case NodeTypes::Voice:
    case NodeTypes::Story:
    case NodeTypes::ChibiWear:
    case NodeTypes::CharaWear:
    case NodeTypes::Poster:
    case NodeTypes::Awaken: return true;
    default: return false;
  }
}

bool HasTrainingVoice(NodeTypes kind) {
  const int value = static_cast<int>(kind);
  return (value >= static_cast<int>(NodeTypes::ParameterA) && value <= static_cast<int>(NodeTypes::Luck)) ||
         kind == NodeTypes::RankLimitUp;
}

}  // namespace

DESCRIBE(TrainingPage) {
  REQUIRED_FIELDS(m_slide, m_trainingCard, m_trainingDialogPrefab, m_getItemDialogPrefab, m_getStoryDialogPrefab,
                  m_trainingItemListDialogPrefab, m_trainingSuccessPrefab, m_trainingEvolutionPrefab, m_content,
                  m_contentAnimator, m_effectGroup, m_inputBlockPlace, m_nodeGaugePrefab, m_nodeFrameEffectPrefab,
                  m_itemListButton, m_mapSprites);
  ACTIONS(OnItemList);
}

Shared<CardDTO> TrainingPage::Card() { return GetProxy<CardProxy>().SelectCard(); }

Shared<CardNodesDTO> TrainingPage::ReleasedNodes() { return GetProxy<TrainingProxy>().ReleasedNodes(); }

void TrainingPage::OnStart() {
  m_slide->SetActive(false);
  m_itemListButton->SetActive(false);
  EnableInput();
  StartTask(Load());
}

Task TrainingPage::Load() {
  const LoadingViewHold loading = HoldLoadingView();
  const Shared<CardDTO> card = Card();
  TrainingProxy& proxy = GetProxy<TrainingProxy>();

  const auto mapTemplate = AssetAnswer<Prefab>(*this, card->CardMaster()->TrainingMapPath());
  const auto map = co_await mapTemplate;
  if (!map || !*map) co_return;
  const auto state = co_await proxy.RequestReleasedCardNord(card->ID());
  if (!state) co_return;
  OnLoaded(*map, *state);

  const auto& master = *card->CardMaster();
  if (!card->IsAwakeIllust() || master.HasAwakeFileName()) {
    const bool isAwake = card->IsAwakeIllust();
    const auto texture = co_await AssetAnswer<Texture>(
        *this, isAwake ? master.SmallTextureAwakeName() : master.SmallTextureNormalName());
    if (texture) (isAwake ? m_awakeCardTex : m_normalCardTex) = *texture;
  }

  AddViewEventHandler(TrainingNodeEvent::EVENT_TRAININGNODE_CLICK, &TrainingPage::OnNode);
  AddViewEventHandler(UseStoneDialogEvent::EVENT_USESTONEDIALOG_TRAINING, &TrainingPage::OnUseStoneTraining);
  AddViewEventHandler(TrainingDialogEvent::EVENT_TRAININGDIALOG_TRAINING, &TrainingPage::OnTraining);
  m_slide->SetActive(true);

  const bool hasPoster =
      std::ranges::any_of(proxy.TrainingMap(), [](const auto& node) { return node->NodeKind() == NodeTypes::Poster; });
  const bool isBalloon = master.Rarity() == CardMasterDTO::RarityEnum::SR && card->LimitBreak() != 10 && hasPoster;
  m_trainingCard->Setup(card, isBalloon, IconBuilder());
  m_itemListButton->SetActive(true);

  co_await NextFrame{};
  m_map->UpdateMapPosition();
  m_slidIn = m_slide->RequestRightIn();
  DispatchViewEvent(TrainingPageEvent::EVENT_TRAININGPAGE_PAGEREADY);
}

void TrainingPage::OnLoaded(const Shared<Prefab>& mapTemplate, const Shared<CardNodesDTO>& releasedNodes) {
  m_map = Instantiate<TrainingMap>(mapTemplate, m_content);
  m_map->GetTransform().SetLocalScale(1);
  m_map->SetActive(true);
  m_map->Setup(GetProxy<TrainingProxy>().TrainingMap(), releasedNodes, Card(), m_mapSprites, m_nodeGaugePrefab,
               m_nodeFrameEffectPrefab);
  m_map->SetEffect(m_trainingSuccessPrefab);
  m_map->SetArrivedCallback(Bind(this, &TrainingPage::OnArrived));
  m_map->DeleteChibiCharacter();
  if (const auto chibi = Card()->CharacterMaster()->ChibiCharaMaster(); chibi && m_buildFigure) {
    StartTask(CreateChibiChara(chibi->CharacterCode()));
  }
}

Task TrainingPage::CreateChibiChara(int chibiCode) {
  const auto figures = co_await m_buildFigure(chibiCode);
  if (figures && !figures->empty() && figures->front()) m_map->AddChibiCharacter(figures->front()->GetObject());
}

void TrainingPage::OnNode(TrainingNodeEvent::CardNodeParam param) {
  if (m_trainingItemListDialog || m_isOnItemList || m_trainingDialog || m_isOnNode) return;
  m_trainingNode = param.TrainingNode;
  if (m_trainingNode->isReleased() && !m_trainingNode->IsLimitNodeRewards(*Card(), ReleasedNodes())) return;
  StartTask(OpenNode(std::move(param)));
}

Task TrainingPage::OpenNode(TrainingNodeEvent::CardNodeParam param) {
  m_isOnNode = true;
  const Shared<CardNodesDTO> state = ReleasedNodes();
  const bool unlocked = state && state->IsReleased(param.CardNodeMaster->UnlockNodeIndex());
  Outcome<Shared<ItemsDTO>> items;
  {
    const LoadingViewHold loading = HoldLoadingView();
    items = co_await GetProxy<ItemProxy>().RequestItems(ItemMasterDTO::Categories::CARD_NODE_ITEM);
  }
  m_isOnNode = false;
  if (!items) co_return;
  m_trainingDialog = Clone(m_trainingDialogPrefab, GetObject());
  m_trainingDialog->GetTransform().SetLocalScale(1);
  m_trainingDialog->SetActive(true);
  m_trainingDialog->Setup(param.CardNodeMaster, *items, *Card(), unlocked, GetProxy<UserProxy>().LoginInfo()->User(),
                          IconBuilder(), m_mapSprites, state);
  m_trainingDialog->Open();
  m_trainingDialog->SetCloseCallback(Bind(this, [this] { m_trainingDialog = nullptr; }));
}

void TrainingPage::OnTraining(TrainingDialogEvent::TrainingDialogParam param) {
  const Ref<tunora::TrainingDialog> dialog = param.Dialog;
  if (m_isTutorial) {
    Trained(dialog, nullptr);
    return;
  }
  EnableInput();
  StartTask(Training(param.CardNodeMaster->NodeIndex(), false, dialog, nullptr));
}

void TrainingPage::OnUseStoneTraining(UseStoneDialogEvent::UseStoneDialogParam param) {
  const Ref<UseStoneDialog> confirmation = param.Dialog;
  EnableInput();
  StartTask(Training(param.CardNodeMaster->NodeIndex(), true, nullptr, confirmation));
}

Task TrainingPage::Training(int nodeIndex, bool isPulseGem, Ref<tunora::TrainingDialog> dialog,
                            Ref<UseStoneDialog> confirmation) {
  if (!m_trainingNode) co_return;
  const Shared<CardDTO> card = Card();
  const bool wasAwake = card->IsAwake();
  TrainingProxy& proxy = GetProxy<TrainingProxy>();
  const auto login = GetProxy<UserProxy>().LoginInfo();
  const bool isReleasing = !m_trainingNode->isReleased();
  if (!isReleasing && !m_trainingNode->IsLimitNodeRewards(*card, ReleasedNodes())) co_return;
  bool isDone = false;
  {
    const LoadingViewHold loading = HoldLoadingView();
    isDone = isReleasing ? co_await proxy.RequestReleaseCardNord(card->ID(), nodeIndex, isPulseGem, login)
                         : co_await proxy.RequestReceiveAadditional(card->ID(), nodeIndex, isPulseGem, login);
  }
  if (!isDone) {
    // The player has been told: the dialog stays, and the node can be tried again, while the stone's question goes.
    if (dialog) dialog->CancelTraining();
    if (confirmation) confirmation->Close();
    co_return;
  }
  UpdateHeader();
  Trained(isPulseGem ? m_trainingDialog : dialog, confirmation);
  if (isReleasing) {
    DispatchViewEvent(TrainingPageEvent::EVENT_UPDATE_CARD,
                      TrainingPageEvent::UpdateCardParam{!wasAwake && card->IsAwake(), card});
  }
}

void TrainingPage::Trained(const Ref<tunora::TrainingDialog>& dialog, const Ref<UseStoneDialog>& confirmation) {
  EnableInput();
  if (confirmation) confirmation->Close();
  if (dialog) dialog->FinishedTrainingAndClose();
  if (!m_trainingNode) return;
  m_trainingNode->SetRelese(m_trainingNode->IsLimitNodeRewards(*Card(), ReleasedNodes()));
  const auto master = m_trainingNode->CardNodeMaster();
  DisableInput(*master);
  m_map->MoveChibiChara(master);
  UpdateNodeFrameEffect(false);
}

void TrainingPage::OnArrived(Ref<TrainingNode> node) {
  const Shared<CardDTO> card = Card();
  const auto master = node->CardNodeMaster();
  const NodeTypes kind = master->NodeKind();
  const Action<> enableInput = Bind(this, [this] { EnableInput(); });
  const Action<> frameEffects = Bind(this, [this] { UpdateNodeFrameEffect(true); });
  switch (kind) {
    case NodeTypes::Awaken: StartTask(AwakenCo(card, frameEffects)); break;
    case NodeTypes::ChibiWear:
    case NodeTypes::CharaWear:
    case NodeTypes::Voice: StartTask(OpenGetItemDialogCo(master, enableInput, frameEffects)); break;
    case NodeTypes::Poster:
      node->UpdateGauge(ReleasedNodes(), *card, true);
      StartTask(OpenGetItemDialogCo(master, enableInput, frameEffects));
      break;
    case NodeTypes::Story: StartTask(OpenGetStoryDialogCo(master, enableInput, frameEffects)); break;
    default:
      if (kind == NodeTypes::RankLimitUp) m_map->UpdateLimitBreak(*card);
      m_trainingCard->UpdateCard(*card);
      EnableInput();
      UpdateNodeFrameEffect(true);
      break;
  }
  if (!HasTrainingVoice(kind)) return;
  const std::string cue = card->CharacterMaster()->GetTrainingVoiceCue();
  if (!cue.empty()) StartTask(VoiceCo(card, cue));
}

Task TrainingPage::AwakenCo(Shared<CardDTO> card, Action<> callback) {
  if (m_awaitAwakenedPicture) co_await m_awaitAwakenedPicture();
  co_await EvolutionCo(std::move(card), std::move(callback));
}

Task TrainingPage::VoiceCo(Shared<CardDTO> card, std::string cue) {
  co_await Seconds{VOICE_DELAY};
  PlayVoice(card->CharacterMaster()->VoiceCode(), cue);
}

Task TrainingPage::OpenGetItemDialogCo(Shared<CardNodeMasterDTO> master, Action<> enableInput, Action<> closed) {
  co_await Seconds{REWARD_DIALOG_DELAY};
  OpenGetItemDialog(master, std::move(closed));
  enableInput();
}

Task TrainingPage::OpenGetStoryDialogCo(Shared<CardNodeMasterDTO> master, Action<> enableInput, Action<> closed) {
  co_await Seconds{REWARD_DIALOG_DELAY};
  OpenGetStoryDialog(master, std::move(closed));
  enableInput();
}

Ref<GameObject> TrainingPage::Place(const Ref<GameObject>& prefab) {
  const Ref<GameObject> made = prefab->Clone(GetObject());
  made->GetTransform().SetLocalScale(1);
  made->SetActive(true);
  return made;
}

void TrainingPage::OpenGetItemDialog(const Shared<CardNodeMasterDTO>& master, Action<> closeCallback) {
  const Ref<GetItemDialog> dialog = Place(m_getItemDialogPrefab->GetObject())->GetComponent<GetItemDialog>();
  dialog->Setup(*master, IsMaxRewardReceived(*master));
  if (closeCallback) dialog->SetCloseCallback(std::move(closeCallback));
  dialog->Open();
}

void TrainingPage::OpenGetStoryDialog(const Shared<CardNodeMasterDTO>& master, Action<> closeCallback) {
  const Ref<GetStoryDialog> dialog = Place(m_getStoryDialogPrefab->GetObject())->GetComponent<GetStoryDialog>();
  dialog->Setup(*master, *Card());
  if (closeCallback) dialog->SetCloseCallback(std::move(closeCallback));
  dialog->Open();
}

bool TrainingPage::IsMaxRewardReceived(const CardNodeMasterDTO& master) {
  const Shared<CardNodesDTO> state = ReleasedNodes();
  if (!state || master.NodeKind() != NodeTypes::Poster) return false;
  const auto reward = state->GetCardNodeReward(master.Code());
  return reward && reward->RewardReceivedCount() >= Card()->CardMaster()->LimitBreakMax() + 1;
}

Task TrainingPage::EvolutionCo(Shared<CardDTO> card, Action<> callback) {
  const auto picture = AssetAnswer<Texture>(*this, card->CardMaster()->SmallTextureAwakeName());
  if (const auto texture = co_await picture) m_awakeCardTex = *texture;
  m_trainingEvolution = Clone(m_trainingEvolutionPrefab, m_effectGroup);
  Transform& transform = m_trainingEvolution->GetTransform();
  transform.SetLocalScale(1);
  transform.SetLocalPosition(Vec3(0, 0, TrainingMap::EVOLUTION_POS_Z));
  m_trainingEvolution->Setup(card, Bind(this, [this] { EnableInput(); }), Bind(this, [this] {
                               if (m_trainingEvolution) m_trainingEvolution->Owner().Destroy();
                               m_trainingEvolution = nullptr;
                             }));
  m_trainingEvolution->SetActive(true);
  co_await Seconds{EVOLUTION_PANEL_DELAY};
  m_trainingCard->UpdateIcon(card, IconBuilder());
  m_trainingCard->UpdateCard(*card);
  callback();
}

void TrainingPage::OnItemList() {
  if (m_trainingDialog || m_isOnNode || m_trainingItemListDialog || m_isOnItemList) return;
  m_isOnItemList = true;
  PlaySe(SE::COM_OK);
  StartTask(OpenItemList());
}

Task TrainingPage::OpenItemList() {
  Action<> opened = HoldLoadingView().AsCallback();
  const auto items = co_await GetProxy<ItemProxy>().RequestItems(ItemMasterDTO::Categories::CARD_NODE_ITEM);
  m_isOnItemList = false;
  if (!items) co_return;
  m_trainingItemListDialog = Clone(m_trainingItemListDialogPrefab, GetObject());
  m_trainingItemListDialog->GetTransform().SetLocalScale(1);
  m_trainingItemListDialog->SetActive(false);
  m_trainingItemListDialog->SetCloseCallback(Bind(this, [this] { m_trainingItemListDialog = nullptr; }));
  const Ref<TrainingItemListDialog> dialog = m_trainingItemListDialog;
  dialog->Setup((*items)->Items(), GetProxy<TrainingProxy>().GetTrainingItemMasters(),
                [dialog, opened] {
                  dialog->SetActive(true);
                  dialog->Open();
                  opened();
                },
                IconBuilder());
}

void TrainingPage::EnableInput() { m_inputBlockPlace->SetActive(false); }

void TrainingPage::DisableInput(const CardNodeMasterDTO& master) {
  if (BlocksDuringWalk(master.NodeKind())) m_inputBlockPlace->SetActive(true);
}

void TrainingPage::UpdateNodeFrameEffect(bool on) {
  if (m_map) m_map->UpdateNodeFrameEffect(ReleasedNodes(), *Card(), on);
}

void TrainingPage::SlideOut() {
  m_slide->onRightOut();
  m_contentAnimator->Play("MapOut");
  if (m_map) m_map->MapOut();
}

}  // namespace tunora
