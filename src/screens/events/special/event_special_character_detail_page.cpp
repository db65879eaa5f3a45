/*
 * Shows one character of the special event with its figure, level and gift controls, and plays
 * what follows a gift. SetupOwn fills the texts and readies the figure, SetupSync loads header,
 * pictures, effects and gift layers, and OnStart creates the figure. After a gift, TakeGiven
 * stores the new entry in the proxy, and GivingSequence counts up and then branches on whether the
 * rank rose.
 */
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
constexpr float REWARD_DIALOG_DELAY = 3;
constexpr float PRESENT_EFFECT_SECONDS = 2;
/// A factor of the figure's own size.
constexpr float CHIBI_SCALE = 1.2f;

}  // namespace

DESCRIBE(EventSpecialCharacterDetailPage) {
  DescribeShared(type);
  REQUIRED_FIELDS(m_sendButtonWord, m_chibiCanvasSlide, m_statusBgImage, m_levelIconImage, m_sendGroupBgImage);
  REQUIRED_FIELDS(m_characterNameRomanText, m_schoolLine, m_presentButtonText);
  // The quoted name differs from the member's here and in the other single entries, so renaming a
  // member must leave the quoted name alone.
  REQUIRED_FIELD("m_presendButton", m_giveButton);
  REQUIRED_FIELD("m_presendButtonDisableMask", m_giveButtonDisableMask);
  REQUIRED_FIELDS(m_effectParent, m_rankupEffectPrefab, m_presentEffectPrefab);
  REQUIRED_FIELD("m_eventSpecialSendConfirmDialog", m_sendConfirmDialog);
  REQUIRED_FIELD("m_eventSpecialLevelupRewardDialog", m_levelupRewardDialog);
  // Not among the required fields: without this prefab GiftLayersInit creates nothing and
  // GiftLayersUpdate returns at once.
  FIELDS(m_GiftLaysersPrefab);
  ACTIONS(OnStory, OnReward, OnPresent, SetSkip);
}

// ---- Set-up

void EventSpecialCharacterDetailPage::SetupOwn(const EventCharacterListDTO& character) {
  PrepareChibi(character.CharacterMasterCode(), CHIBI_SCALE, ANIMATOR_NAME, AnimationNames, BaseMotionCodes,
               DEFAULT_MOTION);
  const Shared<EventDetailMasterDTO>& detail = m_record->EventDetailMaster();
  m_presentButtonText->SetText(GetText(m_sendButtonWord, detail ? detail->ActionName() : ""));
  const Shared<CharacterMasterDTO>& master = character.CharacterMaster();
  m_characterNameText->SetText(master ? master->Name() : "");
  m_characterNameRomanText->SetText(master ? master->NameRoman() : "");
  const auto school = master ? master->SchoolMaster() : nullptr;
  // The -1 matches no index, so a character without a school shows none of the lines; type 2 shows
  // only m_schoolLine[2].
  const int schoolType = school ? school->SchoolType() : -1;
  for (int i = 0; i < std::ssize(m_schoolLine); ++i) m_schoolLine[i]->SetActive(i == schoolType);
}

// Starts a load without waiting for it, so the picture may arrive after the caller has moved on.
// When the load yields nothing, `apply` is not called and the image stays as it was.
template <class T>
void EventSpecialCharacterDetailPage::LoadPicture(const std::string& name, Action<Shared<T>> apply) {
  LoadAssetAsync<T>(name, [apply = std::move(apply)](Shared<T> asset) {
    if (asset) apply(asset);
  });
}

Task EventSpecialCharacterDetailPage::SetupSync(Shared<EventMasterDTO> eventMaster,
                                                Shared<EventDetailMasterDTO> eventDetailMaster,
                                                Shared<EventCharacterListDTO> character) {
  co_await LoadHeader(EventSpecialHeader::AssetPath, eventMaster);
  // Without a header the rest is skipped, so the effects and the gift layers stay null; the code
  // that uses the layers or the rank-up effect checks for that.
  if (!m_header) co_return;

  // The image is enabled together with its texture, so a picture that did not load is not switched
  // on here.
  const auto setTexture = [](const Ref<RawImage>& image) {
    return [image](Shared<Texture> texture) {
      image->SetTexture(texture);
      image->SetEnabled(true);
    };
  };
  // The event detail's background takes precedence over the event's own.
  LoadPicture<Texture>(eventDetailMaster ? eventDetailMaster->OtherTextureName() : eventMaster->OtherTextureName(),
                       setTexture(m_bg));
  LoadPicture<Texture>(eventMaster->CharacterDetailEventBaseAreaTextureName(), setTexture(m_statusBgImage));
  LoadPicture<Texture>(eventMaster->CharacterDetailEventFrameSTextureName(), setTexture(m_nextRewardBalloonImage));
  LoadPicture<Texture>(eventMaster->CharacterDetailEventFrameMTextureName(), setTexture(m_sendGroupBgImage));
  LoadPicture<Texture>(eventMaster->CharacterDetailEventRankMTextureName(), setTexture(m_levelIconImage));
  // Awaited, unlike the pictures above, so the dialog has its title by the time SetupSync ends;
  // without the sprite Preset is left out.
  const auto title = co_await AssetAnswer<Sprite>(*this, eventMaster->CharacterDetailEventRewardTitleTextureName());
  if (title) m_levelupRewardDialog->Preset(*title);
  if (m_totalPossession) {
    LoadPicture<Texture>(eventMaster->IconGiftTextureName(),
                         Bind(this, [this](Shared<Texture> texture) { m_totalPossession->SetupIcon(texture); }));
  }

  // Each effect is cloned once, kept inactive and switched on when it is played, so the same
  // object serves every gift.
  const auto createEffect = [this](const Ref<GameObject>& prefab) {
    const Ref<GameObject> effect = Clone(prefab, m_effectParent);
    effect->SetLayerRecursively(Layers::Index("UI"));
    effect->SetActive(false);
    return effect;
  };
  m_rankupEffect = createEffect(m_rankupEffectPrefab);
  // Lets a frame pass so that the two effects are not both cloned in the same one.
  co_await NextFrame{};
  m_presentEffect = createEffect(m_presentEffectPrefab);

  co_await GiftLayersInit(eventMaster);
  // Has to follow GiftLayersInit, since before it there are no layers to set.
  GiftLayersUpdate(character->Rank());
}

Task EventSpecialCharacterDetailPage::GiftLayersInit(Shared<EventMasterDTO> eventMaster) {
  if (!m_GiftLaysersPrefab) co_return;
  m_GiftLayers = Clone(m_GiftLaysersPrefab, m_slide->GetObject());
  m_GiftLayers->SetActive(true);
  // The prefab may carry the full or the simple layers, so each component is looked for and filled
  // only if found.
  if (const auto full = m_GiftLayers->GetComponent<EventSpecialGiftLayers>()) co_await full->SyncPreset(eventMaster);
  if (const auto simple = m_GiftLayers->GetComponent<EventSpecialSimpleGiftLayers>())
    co_await simple->SyncPreset(eventMaster);
}

void EventSpecialCharacterDetailPage::GiftLayersUpdate(int rank) {
  if (!m_GiftLayers) return;
  // Ranks are passed on one lower: rank 3 updates the layers with level 2.
  if (const auto full = m_GiftLayers->GetComponent<EventSpecialGiftLayers>()) full->UpdateLevel(rank - 1);
  if (const auto simple = m_GiftLayers->GetComponent<EventSpecialSimpleGiftLayers>()) simple->UpdateLevel(rank - 1);
}

void EventSpecialCharacterDetailPage::OnStart() {
  Super::OnStart();
  if (!m_eventCharacterListDTO) return;
  const Shared<CharacterMasterDTO>& character = m_eventCharacterListDTO->CharacterMaster();
  // The costume comes from the character's membership in the event's character group. Without a
  // member or a costume, CreateChibi gets a null costume detail.
  const auto member = CharacterGroupMemberMasterDTO::GetCharacterGroupMemberMaster(
      GetProxy<MasterProxy>(), m_record->EventMasterData()->CharacterGroupMasterCode(),
      m_eventCharacterListDTO->CharacterMasterCode());
  const auto& costume = member ? member->CostumeMaster() : nullptr;
  CreateChibi(character, costume ? costume->CostumeDetailMaster() : nullptr);
}

// ---- The amount's limits

int EventSpecialCharacterDetailPage::GetMaxSendNumber(const EventCharacterListDTO& character) {
  return m_ranks.MissingToCap(character);
}

bool EventSpecialCharacterDetailPage::MayBeGiven(const EventCharacterListDTO& character) const {
  // Both limits must hold: a character at rank 5 of 5 takes no more gifts even while its total is
  // below PRESENT_LIMIT, and a total equal to the limit is already too much.
  return m_ranks.TotalExpOf(character) < PRESENT_LIMIT && character.Rank() < character.RankCap();
}

// ---- Displays

void EventSpecialCharacterDetailPage::ShowLevel(int rank, int, bool isChange) {
  const std::string text = std::to_string(rank);
  // The tag adds the # itself, so m_changeNumberColor has to hold the colour without it.
  m_levelText->SetText(isChange ? "<color=#" + m_changeNumberColor + ">" + text + "</color>" : text);
}

// ---- Giving

Shared<EventCharacterListDTO> EventSpecialCharacterDetailPage::TakeGiven(const EventUsePointDTO& result,
                                                                         const Shared<EventCharacterListDTO>&) {
  // Replaces the chosen character in the proxy as well, because the detail scene's Prepare reads
  // it from there; otherwise a later visit would start from the entry before the gift.
  GetProxy<EventProxy>().SelectCharacter = result.EventCharacterListDTO();
  return result.EventCharacterListDTO();
}

// Plays a gift's outcome. `before` has to be the entry from before the gift, since comparing its
// rank with that of `now` decides between the rank-up and the plain reaction.
Task EventSpecialCharacterDetailPage::GivingSequence(Shared<EventCharacterListDTO> now,
                                                     Shared<EventCharacterListDTO> before, int before0, int after) {
  // Awaited so that the layers, the motion and the effect follow only when the counting is over.
  co_await CountUpGift(now, before, before0, after);
  GiftLayersUpdate(now->Rank());
  if (now->Rank() > before->Rank()) {
    PlayChibiChara(MotionKinds::Levelup);
    // Runs beside this sequence, so the delay below counts from the effect's start and not from
    // its end.
    StartTask(PlayRankupEffect());
    co_await Seconds{REWARD_DIALOG_DELAY};
    // Passes the old rank along with the new entry: a gift that lifts rank 2 to 4 hands over 2 and
    // an entry at rank 4.
    OpenRewardDialogThenTouch(*now, before->Rank());
  } else {
    PlayChibiChara(MotionKinds::Get);
    StartTask(ShowFor(m_presentEffect, PRESENT_EFFECT_SECONDS));
    // Touches come back at once, while the effect is still showing.
    Header()->OnTouchOn();
  }
}

Task EventSpecialCharacterDetailPage::PlayRankupEffect() {
  // Null until SetupSync has cloned it.
  if (!m_rankupEffect) co_return;
  m_rankupEffect->SetActive(true);
  const Ref<GameObject> child = m_rankupEffect->Find("Animation");
  const Ref<Animator> animator = child ? child->GetComponent<Animator>() : nullptr;
  if (animator) {
    // Playing from time 0 lets a later rank-up replay the reused effect in full. The loop then
    // waits frame by frame until the normalized time reaches 1, the end of one pass, and checks
    // the animator each time in case it has gone.
    animator->PlayFrom(animator->StateName(), 0);
    while (animator && animator->NormalizedTime() < 1) co_await NextFrame{};
  }
  // Reached at once when there is no animator, so the effect is then switched off without having
  // waited.
  m_rankupEffect->SetActive(false);
}

}  // namespace tunora
