#include "screens/events/special/event_special_character_detail_page.h"

#include "engine/animation/animator.h"
#include "engine/assets/prefab.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/graphics/image.h"
#include "engine/graphics/raw_image.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "foundation/async/answer.h"
#include "foundation/localization/localization_manager.h"
#include "presentation/audio/se_manager.h"
#include "proxies/event/event_proxy.h"
#include "records/character/character_group_master_dto.h"
#include "records/character/character_master_dto.h"
#include "records/costume/costume_master_dto.h"
#include "records/event/event_character_dto.h"
#include "records/event/event_character_master_dto.h"
#include "records/event/event_master_dto.h"
#include "records/event/event_special_dto.h"
#include "records/profile/school_master_dto.h"
#include "scenes/header/header_manager.h"
#include "scenes/icons/ui_icon_builder.h"
#include "scenes/input/common_keyboard.h"
#include "scenes/paging/slide.h"
#include "scenes/view/asset_answer.h"
#include "screens/events/common/event_character_detail_requests.h"
#include "screens/events/common/event_send_amount.h"
#include "screens/events/special/event_special_detail_dialogs.h"
#include "screens/events/special/event_special_gift_layers.h"
#include "screens/events/special/event_special_header.h"
#include "server/master/master_proxy.h"

namespace tunora {
namespace {

using LocalizationManager::GetText;

/// In seconds.
constexpr float GIVING_PAUSE = 0.5f;
constexpr float REWARD_DIALOG_DELAY = 3;
constexpr float PRESENT_EFFECT_SECONDS = 2;
constexpr float CHIBI_SCALE = 1.2f;

}  // namespace

DESCRIBE(EventSpecialCharacterDetailPage) {
  REQUIRED_FIELDS(m_nextRewardWord, m_expRerainWord, m_howManyWord, m_limitWord, m_sendTotalTitleWord);
  REQUIRED_FIELDS(m_sendTotalUnitFontSize, m_storyButtonWord, m_rewardButtonWord, m_changeNumberColor,
                  m_sendButtonWord);
  REQUIRED_FIELDS(m_bg, m_slide, m_chibiCanvasSlide, m_statusBgImage, m_levelIconImage, m_sendGroupBgImage);
  REQUIRED_FIELDS(m_characterNameText, m_characterNameRomanText, m_schoolLine, m_nextRewardIconBase);
  REQUIRED_FIELDS(m_nextRewardBalloonImage, m_nextRewardBalloonText, m_nextRewardBalloon, m_levelText, m_expText);
  REQUIRED_FIELDS(m_expBar, m_remainExpText, m_howManyText, m_sendAmount, m_sendTotalTitleText, m_sendTotalText);
  REQUIRED_FIELDS(m_presendButton, m_storyButtonText, m_storyNew, m_rewardButtonText, m_presentButtonText);
  REQUIRED_FIELDS(m_presendButtonDisableMask);
  REQUIRED_FIELDS(m_totalPossessionBase, m_totalPossessionPrefab, m_effectParent, m_rankupEffectPrefab);
  REQUIRED_FIELDS(m_presentEffectPrefab, m_eventSpecialSendConfirmDialog, m_eventSpecialLevelupRewardDialog);
  FIELDS(m_GiftLaysersPrefab);
  ACTIONS(OnStory, OnReward, OnPresent, SetSkip);
}

// ---- Set-up

void EventSpecialCharacterDetailPage::Setup(const Shared<EventSpecialDTO>& record,
                                            const Shared<EventCharacterListDTO>& character) {
  m_eventSpecialDTO = record;
  m_eventCharacterListDTO = character;
  m_ranks.CreateEventCharacterRankMasters(GetProxy<MasterProxy>(), record->EventMasterData()->Code(), *character);
  const Shared<EventDetailMasterDTO>& detail = record->EventDetailMaster();
  m_unitWord = detail ? detail->ItemUnitName() : "";
  m_expDisplay.Setup({m_expText, m_expBar, m_remainExpText, m_sendTotalText, m_nextRewardIconBase, m_nextRewardBalloon},
                     {m_expRerainWord, m_unitWord, m_sendTotalUnitFontSize, m_changeNumberColor});

  // Off to the right, until the scene slides it in.
  m_slide->onRightOut();
  m_chibiCanvasSlide->onRightOut();

  m_usablePoint = record->UsablePoint();
  m_sendAmount->Setup({
      .keyboard = GetObject()->GetComponentInChildren<CommonKeyboard>(),
      .pointsLimit = [self = Ref<Self>(this)] { return self ? self->m_usablePoint : 0; },
      .preview = Bind(this, &Self::PreviewAmount),
      .changed = Bind(this, &Self::UpdatePresentButton),
  });
  PrepareChibi(character->CharacterMasterCode(), CHIBI_SCALE, ANIMATOR_NAME, AnimationNames, BaseMotionCodes,
               DEFAULT_MOTION);

  m_totalPossession =
      Clone(m_totalPossessionPrefab, m_totalPossessionBase)->GetComponent<EventSpecialTotalPossession>();
  m_totalPossession->GetObject()->SetActive(true);
  m_totalPossession->Setup(m_unitWord);

  const std::string itemName = detail ? detail->EventItemName() : "";
  m_nextRewardBalloonText->SetText(GetText(m_nextRewardWord));
  m_howManyText->SetText(GetText(m_howManyWord, itemName));
  m_sendTotalTitleText->SetText(GetText(m_sendTotalTitleWord));
  m_storyButtonText->SetText(GetText(m_storyButtonWord));
  m_rewardButtonText->SetText(GetText(m_rewardButtonWord));
  m_presentButtonText->SetText(GetText(m_sendButtonWord, detail ? detail->ActionName() : ""));
  const Shared<CharacterMasterDTO>& master = character->CharacterMaster();
  m_characterNameText->SetText(master ? master->Name() : "");
  m_characterNameRomanText->SetText(master ? master->NameRoman() : "");
  m_levelText->SetText("---");
  m_expText->SetText("---/---");
  m_expBar->SetFillAmount(0);
  m_remainExpText->SetText(GetText(m_expRerainWord) + "---" + m_unitWord);

  UpdateCharacterInfo(character);
  m_expDisplay.UpdateRewardIcon(IconBuilder(), m_ranks, character->Rank(), character->RankCap(),
                                character->CharacterMasterCode());
  m_totalPossession->UpdateTotal(m_usablePoint);
  UpdateUserble();

  const auto school = master ? master->SchoolMaster() : nullptr;
  const int schoolType = school ? school->SchoolType() : -1;
  for (int i = 0; i < std::ssize(m_schoolLine); ++i) m_schoolLine[i]->SetActive(i == schoolType);

  m_sendAmount->SetMaxSendCount(GetMaxSendNumber(*character));
  m_sendAmount->UpdateSlider(m_sendAmount->SendCount());
  UpdatePresentButton(m_sendAmount->SendCount(), m_sendAmount->MaxSendCount());
}

template <class T>
void EventSpecialCharacterDetailPage::LoadPicture(const std::string& name, Action<Shared<T>> apply) {
  LoadAssetAsync<T>(name, [apply = std::move(apply)](Shared<T> asset) {
    if (asset) apply(asset);
  });
}

Task EventSpecialCharacterDetailPage::SetupSync(Shared<EventMasterDTO> eventMaster,
                                                Shared<EventDetailMasterDTO> eventDetailMaster,
                                                Shared<EventCharacterListDTO> character) {
  const auto prefab = co_await AssetAnswer<Prefab>(*this, EventSpecialHeader::AssetPath);
  if (!prefab || !*prefab) co_return;
  m_header = Instantiate<EventSpecialHeader>(*prefab, m_slide->GetObject());
  co_await m_header->Init(m_eventSpecialDTO->EventStatus(), m_eventSpecialDTO->Medal(), m_eventSpecialDTO->Point(),
                          m_eventSpecialDTO->Rank(), eventMaster->HeaderTextureName());

  const auto setTexture = [](const Ref<RawImage>& image) {
    return [image](Shared<Texture> texture) {
      image->SetTexture(texture);
      image->SetEnabled(true);
    };
  };
  LoadPicture<Texture>(eventDetailMaster ? eventDetailMaster->OtherTextureName() : eventMaster->OtherTextureName(),
                       setTexture(m_bg));
  LoadPicture<Texture>(eventMaster->CharacterDetailEventBaseAreaTextureName(), setTexture(m_statusBgImage));
  LoadPicture<Texture>(eventMaster->CharacterDetailEventFrameSTextureName(), setTexture(m_nextRewardBalloonImage));
  LoadPicture<Texture>(eventMaster->CharacterDetailEventFrameMTextureName(), setTexture(m_sendGroupBgImage));
  LoadPicture<Texture>(eventMaster->CharacterDetailEventRankMTextureName(), setTexture(m_levelIconImage));
  const auto title = co_await AssetAnswer<Sprite>(*this, eventMaster->CharacterDetailEventRewardTitleTextureName());
  if (title) m_eventSpecialLevelupRewardDialog->Preset(*title);
  if (m_totalPossession) {
    LoadPicture<Texture>(eventMaster->IconGiftTextureName(),
                         Bind(this, [this](Shared<Texture> texture) { m_totalPossession->SetupIcon(texture); }));
  }

  const auto createEffect = [this](const Ref<GameObject>& prefab) {
    const Ref<GameObject> effect = Clone(prefab, m_effectParent);
    effect->SetLayerRecursively(Layers::Index("UI"));
    effect->SetActive(false);
    return effect;
  };
  m_rankupEffect = createEffect(m_rankupEffectPrefab);
  co_await NextFrame{};
  m_presentEffect = createEffect(m_presentEffectPrefab);

  co_await GiftLayersInit(eventMaster);
  GiftLayersUpdate(character->Rank());
}

Task EventSpecialCharacterDetailPage::GiftLayersInit(Shared<EventMasterDTO> eventMaster) {
  if (!m_GiftLaysersPrefab) co_return;
  m_GiftLayers = Clone(m_GiftLaysersPrefab, m_slide->GetObject());
  m_GiftLayers->SetActive(true);
  if (const auto full = m_GiftLayers->GetComponent<EventSpecialGiftLayers>()) co_await full->SyncPreset(eventMaster);
  if (const auto simple = m_GiftLayers->GetComponent<EventSpecialSimpleGiftLayers>())
    co_await simple->SyncPreset(eventMaster);
}

void EventSpecialCharacterDetailPage::GiftLayersUpdate(int rank) {
  if (!m_GiftLayers) return;
  if (const auto full = m_GiftLayers->GetComponent<EventSpecialGiftLayers>()) full->UpdateLevel(rank - 1);
  if (const auto simple = m_GiftLayers->GetComponent<EventSpecialSimpleGiftLayers>()) simple->UpdateLevel(rank - 1);
}

void EventSpecialCharacterDetailPage::OnStart() {
  Super::OnStart();
  if (!m_eventCharacterListDTO) return;
  const Shared<CharacterMasterDTO>& character = m_eventCharacterListDTO->CharacterMaster();
  const auto member = CharacterGroupMemberMasterDTO::GetCharacterGroupMemberMaster(
      GetProxy<MasterProxy>(), m_eventSpecialDTO->EventMasterData()->CharacterGroupMasterCode(),
      m_eventCharacterListDTO->CharacterMasterCode());
  const auto& costume = member ? member->CostumeMaster() : nullptr;
  CreateChibi(character, costume ? costume->CostumeDetailMaster() : nullptr);
}

void EventSpecialCharacterDetailPage::UpdateEventSpecial(const Shared<EventSpecialDTO>& record) {
  m_eventSpecialDTO = record;
  if (!m_header) return;
  m_header->UpdateTotalPoint(record->Point());
  m_header->UpdateRank(record->Rank());
}

void EventSpecialCharacterDetailPage::UpdateUserInfo(int usablePoint) { m_totalPossession->UpdateTotal(usablePoint); }

void EventSpecialCharacterDetailPage::CheckNewMark(bool isNew) { m_storyNew->SetActive(isNew); }

void EventSpecialCharacterDetailPage::SlideIn(Action<> callback) {
  m_slide->onRightIn(std::move(callback));
  m_chibiCanvasSlide->onRightIn();
}

void EventSpecialCharacterDetailPage::SlideOut(Action<> callback) {
  m_slide->onRightOut(std::move(callback));
  m_chibiCanvasSlide->onRightOut();
}

// ---- The amount's limits

int EventSpecialCharacterDetailPage::GetMaxSendNumber(const EventCharacterListDTO& character) {
  return m_ranks.MissingToCap(character);
}

// ---- Displays

void EventSpecialCharacterDetailPage::SetLevelText(int rank, bool isChange) {
  const std::string text = std::to_string(rank);
  m_levelText->SetText(isChange ? "<color=#" + m_changeNumberColor + ">" + text + "</color>" : text);
}

void EventSpecialCharacterDetailPage::UpdateCharacterInfo(const Shared<EventCharacterListDTO>& character) {
  if (!character) return;
  SetLevelText(character->Rank(), false);
  m_expDisplay.ShowCharacter(m_ranks, *character);
}

void EventSpecialCharacterDetailPage::UpdateUserble() {
  const EventCharacterListDTO& character = *m_eventCharacterListDTO;
  const bool isPossible = m_ranks.TotalExpOf(character) < PRESENT_LIMIT && character.Rank() < character.RankCap();
  const bool isOn = isPossible && m_usablePoint >= 1;
  if (!isPossible) {
    const auto& detail = m_eventSpecialDTO->EventDetailMaster();
    m_howManyText->SetText(GetText(m_limitWord, detail ? detail->EventItemName() : ""));
  }
  m_sendAmount->SetActiveControls(isOn);
  SetActivePresentButton(isOn);
}

void EventSpecialCharacterDetailPage::SetActivePresentButton(bool isOn) {
  m_presendButtonDisableMask->SetActive(!isOn);
  m_presendButton->SetInteractable(isOn);
}

void EventSpecialCharacterDetailPage::UpdatePresentButton(int amount, int max) {
  SetActivePresentButton(!m_isSending && max > 0 && amount > 0);
}

// ---- The amount

void EventSpecialCharacterDetailPage::PreviewAmount(int amount) {
  const EventCharacterListDTO& character = *m_eventCharacterListDTO;
  if (const auto predicted = m_expDisplay.PreviewAmount(m_ranks, character, amount))
    SetLevelText(predicted->Rank(), predicted->Rank() > character.Rank());
}

// ---- Buttons

void EventSpecialCharacterDetailPage::OnStory() {
  PlaySe(SE::COM_OK);
  DispatchViewEvent(EventSpecialCharacterDetailEvent::EVENT_EVENTSPECIALCHARACTERDETAIL_STORY);
}

void EventSpecialCharacterDetailPage::OnReward() {
  PlaySe(SE::COM_OK);
  DispatchViewEvent(EventSpecialCharacterDetailEvent::EVENT_EVENTSPECIALCHARACTERDETAIL_REWARD);
}

void EventSpecialCharacterDetailPage::SetSkip() {
  SeManager()->StopSe(SE::MUSICAL_RESULT_GAUGE_UP);
  m_expDisplay.Skip();
}

// ---- Giving

void EventSpecialCharacterDetailPage::OnPresent() {
  const int amount = m_sendAmount->SendCount();
  if (amount <= 0 || m_isSending) return;
  PlaySe(SE::COM_OK);
  const auto& dialog = m_eventSpecialSendConfirmDialog;
  dialog->GetObject()->SetActive(true);
  dialog->Setup(amount, *m_eventCharacterListDTO, *m_eventSpecialDTO, Bind(this, &Self::OnDecide), Bind(this, [this] {
                  m_eventSpecialSendConfirmDialog->GetObject()->SetActive(false);
                  // A gift that the server refused leaves the dialog open; cancelling it gives the page back.
                  if (m_isAnswered) return;
                  m_isSending = false;
                  UpdatePresentButton(m_sendAmount->SendCount(), m_sendAmount->MaxSendCount());
                }));
  dialog->Open();
}

void EventSpecialCharacterDetailPage::OnDecide() {
  if (m_isSending) return;
  m_isSending = true;
  SetActivePresentButton(false);
  const int before = m_usablePoint;
  auto param = MakeShared<EventSpecialCharacterDetailEvent::UsePointParam>();
  param->eventCode = m_eventSpecialDTO->EventMasterData()->Code();
  param->characterMasterCode = m_eventCharacterListDTO->CharacterMasterCode();
  param->usePoint = m_sendAmount->SendCount();
  param->callback = Bind(this, [this, before](const Shared<EventUsePointDTO>& result) {
    m_usablePoint = before;
    OnUsePointResult(result);
  });
  DispatchViewEvent(EventSpecialCharacterDetailEvent::EVENT_EVENTSPECIALCHARACTERDETAIL_USE_POINT, param);
}

void EventSpecialCharacterDetailPage::OnUsePointResult(const Shared<EventUsePointDTO>& result) {
  const Shared<EventCharacterListDTO> before = m_eventCharacterListDTO;
  const int before0 = m_usablePoint;
  const int after = result->UsablePoint();
  m_eventCharacterListDTO = result->EventCharacterListDTO();
  m_usablePoint = after;
  m_eventSpecialDTO->SetUsablePoint(after);
  GetProxy<EventProxy>().SelectCharacter = m_eventCharacterListDTO;
  m_isAnswered = true;
  m_eventSpecialSendConfirmDialog->Close();
  StartTask(PresentActionCO(m_eventCharacterListDTO, before, before0, after, before0 - after));
}

Task EventSpecialCharacterDetailPage::PresentActionCO(Shared<EventCharacterListDTO> now,
                                                      Shared<EventCharacterListDTO> before, int before0, int after,
                                                      int consumed) {
  Header()->OnTouchOff();
  co_await Seconds{GIVING_PAUSE};
  co_await ParameterActionCO(before, before0, consumed);

  GiftLayersUpdate(now->Rank());
  if (now->Rank() != before->Rank())
    m_expDisplay.UpdateRewardIcon(IconBuilder(), m_ranks, now->Rank(), now->RankCap(), now->CharacterMasterCode());
  UpdateCharacterInfo(now);
  m_totalPossession->UpdateTotal(after);
  UpdateUserble();
  m_sendAmount->SetMaxSendCount(GetMaxSendNumber(*now));
  m_sendAmount->Reset();
  m_isSending = false;
  m_isAnswered = false;
  SetActivePresentButton(false);

  if (now->Rank() > before->Rank()) {
    PlayChibiChara(MotionKinds::Levelup);
    StartTask(PlayRankupEffect());
    co_await Seconds{REWARD_DIALOG_DELAY};
    const auto touchable = Bind(this, [this] { Header()->OnTouchOn(); });
    if (!OpenRewardDialog(*now, before->Rank(), touchable)) touchable();
  } else {
    PlayChibiChara(MotionKinds::Get);
    StartTask(ShowEffectFor(m_presentEffect, PRESENT_EFFECT_SECONDS));
    Header()->OnTouchOn();
  }
}

Task EventSpecialCharacterDetailPage::ParameterActionCO(Shared<EventCharacterListDTO> before, int before0,
                                                        int consumed) {
  co_await m_expDisplay.CountUp(*this, m_ranks, std::move(before), before0, consumed, DurationTime,
                                Bind(this, [this](int points) { m_totalPossession->UpdateTotal(points); }),
                                Bind(this, [this](int rank, bool isRisen) {
                                  if (isRisen) SetLevelText(rank, false);
                                }));
}

Task EventSpecialCharacterDetailPage::ShowEffectFor(Ref<GameObject> effect, float seconds) {
  if (!effect) co_return;
  effect->SetActive(true);
  co_await Seconds{seconds};
  effect->SetActive(false);
}

Task EventSpecialCharacterDetailPage::PlayRankupEffect() {
  if (!m_rankupEffect) co_return;
  m_rankupEffect->SetActive(true);
  const Ref<GameObject> child = m_rankupEffect->Find("Animation");
  const Ref<Animator> animator = child ? child->GetComponent<Animator>() : nullptr;
  if (animator) {
    animator->PlayFrom(animator->StateName(), 0);
    while (animator && animator->NormalizedTime() < 1) co_await NextFrame{};
  }
  m_rankupEffect->SetActive(false);
}

bool EventSpecialCharacterDetailPage::OpenRewardDialog(const EventCharacterListDTO& now, int previousRank,
                                                       Action<> closed) {
  return m_eventSpecialLevelupRewardDialog->OpenOver(
      m_ranks.RankRewards(now.CharacterMasterCode(), previousRank, now.Rank()), IconBuilder(), now, *m_eventSpecialDTO,
      std::move(closed));
}

}  // namespace tunora
