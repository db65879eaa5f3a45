/*
 * Runs the page of the character in contact, and the introduction that can lie over it. Setup
 * fills the page from the proxy's current encounter and, when asked, wakes the introduction, whose
 * task plays the effect and reports its stages by view event. The page answers one of these itself
 * by showing its cameras; the scene answers the others, and calls EndIntroduction when the effect
 * has faded out. Setup must come before SlideIn, because it settles whether the character speaks
 * on sliding in or only after the introduction. The time left is counted from the start time that
 * Setup notes, not asked for again.
 */
#include "screens/events/encounter/encounter_detail_page.h"

#include "engine/animation/animator.h"
#include "engine/format/number_format.h"
#include "engine/graphics/canvas_group.h"
#include "engine/graphics/image.h"
#include "engine/graphics/raw_image.h"
#include "engine/graphics/texture.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "foundation/async/signal_answer.h"
#include "foundation/utils/orvex_utils.h"
#include "foundation/utils/unix_time.h"
#include "proxies/encounter/encounter_proxy.h"
#include "records/card/card_master_dto.h"
#include "records/character/character_master_dto.h"
#include "records/encounter/encounter_dto.h"
#include "records/event/event_master_dto.h"
#include "scenes/dialog/dialog_builder.h"
#include "scenes/feature_dialogs/common_title_dialog.h"
#include "scenes/paging/slide.h"
#include "scenes/view/asset_answer.h"
#include "screens/events/common/event_info.h"
#include "screens/events/encounter/encounter_history_dialog.h"

namespace tunora {

using Rarity = EncounterCharacterDTO::EncounterCharacterRarity;

DESCRIBE(EncounterEffect) { REQUIRED_FIELDS(m_Animator, m_CardImages, m_LevelTexts, m_NameTexts); }

DESCRIBE(Introduction) {
  REQUIRED_FIELDS(m_TapPlaceButton, m_EffectParent, m_NormalEffectPrefab, m_RareEffectPrefab, m_BgCamera);
}

DESCRIBE(EncounterDetailPage) {
  REQUIRED_FIELDS(m_FixedStrings, m_FixedText, m_AttentionStrings, m_RetireDialogStrings, m_TimeLimitDialogStrings);
  REQUIRED_FIELDS(m_HistoryDialogPrefab, m_SlideLeft, m_SlideRight, m_Description, m_BgImage, m_EventPtChanceImage,
                  m_GaugeImage, m_BallOnImage, m_Level, m_Comment, m_Attention, m_TimeLimit, m_PracticeScore,
                  m_PracticeScoreMax, m_GaugeMask, m_GaugeRank, m_EventInfo, m_Introduction, m_BgCamera, m_MainCamera,
                  m_CommonTitleDialogPrefab);
  FIELDS(m_HintTextures);
  ACTIONS(OnPlay, OnEvent, OnRetire, OnHistoryButton, OnHint, OnHintClose, OnLive2DTouch);
}

// The effect

void EncounterEffect::Setup(const EncounterCharacterDTO& character, const Shared<Sprite>& card) {
  // Speed 0 holds the effect still while it is filled in; AnimationStart sets it going.
  m_Animator->SetSpeed(0);
  for (const auto& image : m_CardImages) image->SetSprite(card);
  for (const auto& text : m_LevelTexts) text->SetText("Lv." + std::to_string(character.Level()));
  for (const auto& text : m_NameTexts) text->SetText(character.CharacterMaster()->Name());
}

void EncounterEffect::AnimationStart() {
  m_Animator->SetSpeed(1);
  Owner().SetActive(true);
}

void EncounterEffect::AnimationStop() {
  m_Animator->SetSpeed(0);
  Owner().SetActive(false);
}

// Goes by the speed alone, so it stays true after the animation has reached its end, until
// AnimationStop.
bool EncounterEffect::IsAnimation() const { return m_Animator->Speed() > 0; }

void EncounterEffect::PlayFadeOut(const std::string& state) { m_Animator->Play(state); }

// Goes by how far the state has run, whatever the speed: at 0.4 it still plays, at 1 or beyond it
// is done.
bool EncounterEffect::IsPlaying() const { return m_Animator->NormalizedTime() < 1; }

// The introduction

void Introduction::Setup(const Shared<EncounterDTO>& encounter) {
  const EncounterCharacterDTO& character = *encounter->EncounterCharacter();
  m_TapPlaceButton->SetActive(false);
  m_IsRare = character.Rarity() == Rarity::RARE;
  // The rarity is kept in m_IsRare as well, since Play needs it again to name the fade-out state
  // that belongs to this prefab.
  m_EncounterEffect = Clone(m_IsRare ? m_RareEffectPrefab : m_NormalEffectPrefab, m_EffectParent);
  // Keeps the fresh clone hidden and still until Play starts it.
  m_EncounterEffect->AnimationStop();
  m_encounter = encounter;
  // Drops the answer of an earlier Setup, which Play would otherwise await and show for this
  // character.
  m_picture.reset();
  const CardMasterDTO& card = *character.EventEncounterCharacterMaster()->CardMaster();
  const std::string picture = character.IsAwakeIllust() ? card.FullTextureAwakeName() : card.FullTextureNormalName();
  // A card picture that cannot be had leaves the card empty rather than the introduction waiting for good.
  if (!AssetsBinder()->HasAsset(picture)) return m_EncounterEffect->Setup(character, nullptr);
  // Setup cannot wait, so the answer is kept and Play awaits it. The effect is filled in only
  // then.
  m_picture = AssetAnswer<Sprite>(*this, picture);
}

// Play uses the effect and the picture that Setup leaves, so Setup must be done by the time this
// runs.
void Introduction::OnStart() { StartTask(Play()); }

// Leaving with the input off would leave the whole game deaf.
void Introduction::OnDisable() { m_InputOff.Release(); }

// Once the picture has come, the effect starts after 1 second, the contact music at 2.5 seconds
// and the detail at 5 seconds (1 + 1.5 + 2.5). From there it waits for the player's tap.
Task Introduction::Play() {
  m_InputOff = OrvexUtils::HoldInputOff();
  m_BgCamera->SetAlpha(1);
  if (m_picture) {
    const auto sprite = co_await *m_picture;
    // A picture that fails to load still gets the level and name written, with no sprite on the
    // card.
    m_EncounterEffect->Setup(*m_encounter->EncounterCharacter(), sprite ? *sprite : nullptr);
  }
  co_await Seconds{1};
  m_EncounterEffect->AnimationStart();
  co_await Seconds{1.5f};
  DispatchViewEvent(EncounterEvent::EVENT_ENCOUNTER_BGM_CONTACT);
  co_await Seconds{2.5f};
  m_TapPlaceButton->SetActive(true);
  // Goes before the event, whose handler ShowCameras sets the page's background to 1. Run after
  // it, this line could undo that.
  m_BgCamera->SetAlpha(0);
  DispatchViewEvent(EncounterEvent::EVENT_ENCOUNTER_SHOW_DETAIL);
  // Has to come before the wait below, as the tap it waits for cannot arrive while the input is
  // off.
  m_InputOff.Release();
  // When the wait ends without a tap, the task stops here, with neither fade-out nor
  // EVENT_INTRODUCTION_END.
  if (!co_await NextEmit(m_TapPlaceButton->GetComponent<Button>()->OnClick())) co_return;
  PlaySe(SE::COM_OK_S);
  DispatchViewEvent(EncounterEvent::EVENT_ENCOUNTER_BGM_EVENTTOP);
  m_TapPlaceButton->SetActive(false);
  m_EncounterEffect->PlayFadeOut(m_IsRare ? "enc_special2" : "enc_normal2");
  // Gives the animator a frame to enter the fade-out state. Without it IsPlaying could still read
  // the finished state before it and end the wait at once.
  co_await NextFrame{};
  co_await Until{[this] { return !m_EncounterEffect->IsPlaying(); }};
  DispatchViewEvent(EncounterEvent::EVENT_INTRODUCTION_END);
}

// The detail page

std::string EncounterDetailPage::LimitTimeText(int64_t seconds) {
  // Hours do not wrap at a day: 90061 seconds give "25:01:01". UpdateLimitTimeText passes at least
  // 1.
  return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

std::string EncounterDetailPage::BonusRateText(int typeMatchBonusPercent) {
  // The percentage is what comes on top of the plain score, so 25 becomes (25 + 100) / 100 and is
  // written "1.25".
  return FormatNumber(static_cast<float>(typeMatchBonusPercent + 100) / 100.f, "0.##");
}

// Reads the proxy on each call, so the page follows an encounter that is replaced there. The info
// and its character must exist; Encounter::Prepare checks both before it makes the page.
const EncounterCharacterDTO& EncounterDetailPage::Character() {
  return *GetProxy<EncounterProxy>().EncounterInfo()->EncounterCharacter();
}

void EncounterDetailPage::Setup(bool isPlayIntroduction) {
  // Both cameras stay transparent until ShowCameras, which StartCameras or the introduction's
  // event calls.
  m_BgCamera->SetAlpha(0);
  m_MainCamera->SetAlpha(0);
  m_IsPlayIntroduction = isPlayIntroduction;
  m_Introduction->Owner().SetActive(false);

  const EncounterCharacterDTO& character = Character();
  const auto& master = character.EventEncounterCharacterMaster();
  std::vector<Shared<VoiceMasterDTO>> voices;
  std::ranges::copy_if(master->VoiceMasters(), std::back_inserter(voices), [](const auto& voice) { return !!voice; });
  Live2dPage::Setup(character.CharacterMaster(), character.Live2dCostumeMaster(), voices);

  m_Description->SetActive(false);
  m_EventPtChanceImage->SetActive(character.Rarity() == Rarity::RARE);
  m_Level->SetText("Lv." + std::to_string(character.Level()));
  m_Comment->SetText("");

  const auto type = static_cast<size_t>(character.BonusType());
  // Types beyond the list share its last hint: with five hints, type 7 takes index 4.
  const std::string& hint = m_AttentionStrings.at(std::min(type, m_AttentionStrings.size() - 1));
  // Below Red there is no rate to tell, so the hint is written as it stands. From Red on, the hint
  // is a format string that takes the rate.
  if (character.BonusType() < MusicFeelTypes::Red) {
    m_Attention->SetText(hint);
  } else {
    const int bonus = master->EventEncounterMaster()->TypeMatchBonusPercent();
    m_Attention->SetText(fmt::format(fmt::runtime(hint), BonusRateText(bonus)));
  }

  m_StartTime = UnixTime::Now();
  // RemainSec counts from the moment the server answered, so the time since then comes off. With
  // 3600 seconds left at 1000 and the page set up at 1020, 3580 remain.
  m_RemainSec = character.RemainSec() + character.ApiAccessedLocalTime() - m_StartTime;
  // Needs m_StartTime and m_RemainSec, so it follows them.
  UpdateLimitTimeText(m_StartTime);

  for (const auto& mark : m_BallOnImage) mark->SetActive(false);
  // More trainings than marks light all the marks: 7 with 5 marks gives 5.
  const int lit = std::min(character.TrainingCount(), static_cast<int>(m_BallOnImage.size()));
  for (int i = 0; i < lit; ++i) m_BallOnImage[i]->SetActive(true);

  UpdateScore();
  if (m_IsPlayIntroduction) {
    m_Introduction->Owner().SetActive(true);
    m_Introduction->Setup(GetProxy<EncounterProxy>().EncounterInfo());
  }
}

void EncounterDetailPage::SetupSync(const Shared<EventMasterDTO>& /*eventMaster*/, const Shared<Texture>& bgTex) {
  m_BgImage->SetTexture(bgTex);
}

void EncounterDetailPage::UpdateScore() {
  const EncounterCharacterDTO& character = Character();
  const auto& level = *character.EventEncounterLevelMaster();
  const auto thresholds = character.Rarity() == Rarity::RARE ? level.SpecialPointRanks() : level.NormalPointRanks();
  // The last threshold is the full gauge, so the list must not be empty.
  const int max = thresholds.back();
  m_PracticeScore->SetText(std::to_string(character.Point()));
  m_PracticeScoreMax->SetText(std::to_string(max));
  // A maximum of 0 would be a divisor below. The score texts are already written; markers and fill
  // stay as they are.
  if (max <= 0) return;
  const float lastX = m_GaugeRank.back()->GetTransform().AnchoredPosition().x;
  // The last marker keeps its place in the layout and sets the scale for the others. With it at x
  // 400 and thresholds 100, 300 and 1000, the first two markers go to 40 and 120.
  for (size_t i = 0; i + 1 < m_GaugeRank.size() && i < thresholds.size(); ++i) {
    Transform& marker = m_GaugeRank[i]->GetTransform();
    marker.SetAnchoredPosition(
        {lastX * static_cast<float>(thresholds[i]) / static_cast<float>(max), marker.AnchoredPosition().y});
  }
  Transform& fill = m_GaugeMask->GetTransform();
  const float full = m_GaugeImage->GetTransform().Size().x;
  // The fill stays between empty and full: of 1000 points on a gauge 400 wide, 250 give 100, and
  // 1200 still give 400.
  const float ratio = character.Point() < 1 ? 0.f : std::min(static_cast<float>(character.Point()) / max, 1.f);
  fill.SetSizeDelta({full * ratio, fill.SizeDelta().y});
}

void EncounterDetailPage::UpdateLimitTimeText(int64_t now) {
  const EncounterProxy& encounters = GetProxy<EncounterProxy>();
  // Without an active contact the text keeps what it last showed.
  if (!encounters.ExistsActiveContact()) return;
  // With a start at 1020 and 3580 seconds left, time is up at 4600; at 1080 the text is
  // "00:58:40".
  if (now - m_StartTime >= m_RemainSec) {
    m_TimeLimit->SetText("00:00:00");
    encounters.EncounterInfo()->EncounterCharacter()->TimeUp();
    return;
  }
  m_TimeLimit->SetText(LimitTimeText(m_RemainSec + m_StartTime - now));
}

void EncounterDetailPage::OnUpdate() {
  Super::OnUpdate();
  const int64_t now = UnixTime::Now();
  // The text changes once a second, not every frame. m_PrevTime starts at -1, which no second
  // matches, so the first update always passes.
  if (now % 60 == m_PrevTime) return;
  m_PrevTime = now % 60;
  UpdateLimitTimeText(now);
}

int EncounterDetailPage::GetRandomVoiceAndSerifIndex() {
  const size_t count = Character().EventEncounterCharacterMaster()->VoiceMasters().size();
  // -1 stands for a character without voices; UpdateSerif turns it into an empty line.
  return count == 0 ? -1 : OrvexUtils::RandomIndex(std::vector<int>(count, 1));
}

void EncounterDetailPage::UpdateSerif(int index) { m_Comment->SetText(index < 0 ? "" : Character().Serif(index)); }

void EncounterDetailPage::SlideIn(Action<> callback) {
  const int voice = GetRandomVoiceAndSerifIndex();
  // With an introduction to come, no line is written here; EndIntroduction picks the voice and
  // line once it is over.
  InScene(!m_IsPlayIntroduction, voice);
  if (!m_IsPlayIntroduction) UpdateSerif(voice);
  m_SlideLeft->onLeftIn();
  // Only the right slide reports its end, so it alone calls back and then brings in the
  // description.
  m_SlideRight->onRightIn(Bind(this, [this, callback = std::move(callback)] {
    if (callback) callback();
    m_Description->SetActive(true);
  }));
}

void EncounterDetailPage::SlideOut(Action<> callback) {
  OutScene();
  m_SlideLeft->onLeftOut();
  m_SlideRight->onRightOut(std::move(callback));
}

// Encounter calls this on EVENT_INTRODUCTION_END. It does the speaking that SlideIn left out.
void EncounterDetailPage::EndIntroduction() {
  m_Introduction->Owner().SetActive(false);
  const int voice = GetRandomVoiceAndSerifIndex();
  PlayScript(voice);
  UpdateSerif(voice);
}

void EncounterDetailPage::OnStart() {
  Super::OnStart();
  AddViewEventHandler(EncounterEvent::EVENT_ENCOUNTER_SHOW_DETAIL, &EncounterDetailPage::ShowCameras);
  // Stops at the shorter of the two lists, so a string without a text, or a text without a string,
  // is passed over.
  for (size_t i = 0; i < m_FixedStrings.size() && i < m_FixedText.size(); ++i)
    m_FixedText[i]->SetText(m_FixedStrings[i]);
  m_EventInfo->SetData(m_HintTextures);
  StartTask(StartCameras());
}

// Setup left both cameras transparent, and without an introduction nothing else would show them.
Task EncounterDetailPage::StartCameras() {
  co_await NextFrame{};
  // An introduction shows them when it shows the detail.
  if (!m_IsPlayIntroduction) ShowCameras();
}

void EncounterDetailPage::ShowCameras() {
  m_BgCamera->SetAlpha(1);
  m_MainCamera->SetAlpha(1);
}

void EncounterDetailPage::OnPlay() {
  PlaySe(SE::COM_OK);
  DispatchViewEvent(EncounterEvent::EVENT_ENCOUNTER_PLAY);
}

void EncounterDetailPage::OnEvent() {
  PlaySe(SE::COM_OK);
  DispatchViewEvent(EncounterEvent::EVENT_ENCOUNTER_EVENT);
}

void EncounterDetailPage::OnRetire() {
  PlaySe(SE::COM_OK);
  // The same test as in UpdateLimitTimeText, so once the clock is at zero the player is told of
  // the time limit rather than asked about giving up.
  if (UnixTime::Now() - m_StartTime < m_RemainSec) {
    OpenRetireDialog();
    return;
  }
  DialogBuilder::OpenOkDialog(m_TimeLimitDialogStrings.at(0), m_TimeLimitDialogStrings.at(1),
                              Bind(this, [this] { DispatchViewEvent(EncounterEvent::EVENT_ENCOUNTER_TIME_LIMIT); }));
}

void EncounterDetailPage::OpenRetireDialog() {
  // Built on the first press and kept, so later presses open the same dialog again.
  if (!m_CommonTitleDialog) {
    m_CommonTitleDialog = Clone(m_CommonTitleDialogPrefab, GetObject());
    m_CommonTitleDialog->Setup(CommonTitleDialog::OkButtonType::Gray, m_RetireDialogStrings.at(0),
                               m_RetireDialogStrings.at(1), m_RetireDialogStrings.at(2),
                               Bind(this, [this](Action<> close) {
                                 DispatchViewEvent(EncounterEvent::EVENT_ENCOUNTER_RETIRE);
                                 close();
                               }));
  }
  m_CommonTitleDialog->ShowAndOpen();
}

void EncounterDetailPage::OnHistoryButton() {
  const auto& info = GetProxy<EncounterProxy>().EncounterInfo();
  // The history is asked for by the event's code, which comes from the character. Without one the
  // button does nothing and makes no sound.
  if (!info || !info->EncounterCharacter()) return;
  const Ref<EncounterHistoryDialog> dialog = Clone(m_HistoryDialogPrefab, GetObject());
  dialog->Open(info->EncounterCharacter()->EventEncounterCharacterMaster()->EventEncounterMaster()->EventMasterCode(),
               EncounterHistoryDialog::Tab::HISTORY);
  PlaySe(SE::COM_OK);
}

void EncounterDetailPage::OnHint() {
  m_EventInfo->onOpen();
  PlaySe(SE::COM_OK);
}

void EncounterDetailPage::OnHintClose() {
  m_EventInfo->onClose(false);
  PlaySe(SE::COM_CANCEL);
}

void EncounterDetailPage::OnLive2DTouch() {
  const int voice = GetRandomVoiceAndSerifIndex();
  // While this flag is set, a touch brings neither voice nor line.
  if (m_isPushReloadButton) return;
  PlayScript(voice);
  PushCharaTappingEvent(m_CostumeMaster);
  UpdateSerif(voice);
}

}  // namespace tunora
