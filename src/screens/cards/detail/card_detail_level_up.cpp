/*
 * Previews a level-up step by step and buys it with a single request. SetData opens the pop-up
 * with the user's points and the card; LvCountUp and LvCountDown move the target level and the two
 * point totals, and UpdateButtons works out which controls are ready. onLvUp starts LevelUp, which
 * sends the points to spend, hands the returned card to the detail page's effect, closes the
 * pop-up and plays a voice. The lesson sends its own request and comes in at TutorialLevelUp with
 * the result.
 */
#include "screens/cards/detail/card_detail_level_up.h"

#include "engine/format/format.h"
#include "engine/text/text.h"
#include "foundation/async/answer.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/widgets/long_press_button.h"
#include "proxies/card/card_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/card/card_dto.h"
#include "records/card/card_level_up_dto.h"
#include "records/character/character_master_dto.h"
#include "records/user/login_dto.h"
#include "records/user/user_dto.h"
#include "scenes/dialog/pop_up.h"
#include "scenes/icons/ui_icon_builder.h"
#include "screens/cards/detail/card_detail_manager.h"

namespace tunora {

using LocalizationManager::GetText;
namespace {

constexpr char RAISED[] = "<color=#16ade7>{0}</color>";
// Growth points are grouped in thousands, as the header writes them.
constexpr char POINTS[] = "{0:#,0}";
constexpr double VOICE_DELAY = 0.5;  // seconds
constexpr double VOICE_PAUSE = 1;    // seconds

std::string Raised(int value) { return Format(RAISED, value); }

}  // namespace

DESCRIBE(CardDetailLevelUp) {
  REQUIRED_FIELDS(m_PopUp, m_Icon, m_LevelCountUpBack, m_LevelCountDownBack, m_Plus, m_LvUpButton, m_CharacterName,
                  m_LvUpButtonCover, m_PlusButton);
  FIELDS(m_Splits, m_Aura, m_Passion, m_Level, m_GrowthPoint, m_Hint);
  ACTIONS(LvCountUp, LvCountDown, onLvUp, onClose);
}

int CardDetailLevelUp::NextExp(int level) { return GetProxy<CardProxy>().GetNextExp(level); }

void CardDetailLevelUp::SetData(const Shared<CardDTO>& card) {
  m_NowGrowthPoint = GetProxy<UserProxy>().LoginInfo()->User()->CardGrowthPoint();
  m_NextLevel = card->Level();
  m_CardDTO = card;
  m_isSending = false;
  m_CharacterName->SetText(card->CardMaster()->Title());
  // Present and previewed texts alike take the present value, which wipes a preview left from an
  // earlier opening.
  for (const auto& [texts, value] : {std::pair{&m_Splits, card->ParameterA()},
                                     {&m_Aura, card->ParameterB()},
                                     {&m_Passion, card->ParameterC()},
                                     {&m_Level, card->Level()}}) {
    for (const Ref<Text>& text : *texts) text->SetText(std::to_string(value));
  }
  SetActive(true);
  m_PopUp->SetActive(true);
  m_PopUp->onOpen(Bind(this, [this] { m_Opened.Emit(); }));

  m_Icon->DestroyChildren();
  IconBuilder()->CreateCardM(m_Icon, card, false, false, SceneCardIcon::Mode::CARD100);

  m_BeforeUsePoint = 0;
  m_NextUsePoint = 0;
  m_UseTotalPoint = 0;
  m_HaveTotalPoint = m_NowGrowthPoint;
  ShowPoints();
  SetMinusEnabled(false);
  // Exactly the points for one level are enough to buy it, at opening as after a step.
  if (card->Level() < card->LevelCap()) {
    // Experience already gained lowers the price of the first step: if level 10 needs 100 and the
    // card has 30, the step costs 70. Holding exactly 70 leaves 0, which still enables plus.
    m_NextUsePoint = NextExp(card->Level()) - card->Exp();
    SetPlusEnabled(m_HaveTotalPoint - m_NextUsePoint >= 0);
  } else {
    SetPlusEnabled(false);
  }
  SetLevelUpEnabled(false);
}

void CardDetailLevelUp::ShowPoints() {
  if (m_GrowthPoint.size() < 2) return;
  m_GrowthPoint[0]->SetText(Format(POINTS, m_UseTotalPoint));
  m_GrowthPoint[1]->SetText(Format(POINTS, m_HaveTotalPoint));
}

void CardDetailLevelUp::SetPlusEnabled(bool isEnabled) {
  // The flag has the opposite sense: true makes LvCountUp return, and it is also what ends the
  // tutorial's plus taps.
  m_LevelUpFlag = !isEnabled;
  m_LevelCountUpBack->SetActive(!isEnabled);
}

void CardDetailLevelUp::SetMinusEnabled(bool isEnabled) {
  // The preview's own state is kept apart from the hold, so that HoldBack can run the setters
  // again and the right state returns when the hold ends.
  m_isMinusReady = isEnabled;
  m_LevelDownFlag = !isEnabled || m_isMinusHeld;
  m_LevelCountDownBack->SetActive(m_LevelDownFlag);
}

void CardDetailLevelUp::SetLevelUpEnabled(bool isEnabled) {
  m_isLevelUpReady = isEnabled;
  m_LvUpButtonCover->SetActive(!isEnabled || m_isLevelUpHeld);
}

void CardDetailLevelUp::HoldBack(bool isMinusHeld, bool isLevelUpHeld) {
  m_isMinusHeld = isMinusHeld;
  m_isLevelUpHeld = isLevelUpHeld;
  SetMinusEnabled(m_isMinusReady);
  SetLevelUpEnabled(m_isLevelUpReady);
}

void CardDetailLevelUp::SetRepeat(bool isRepeat) {
  m_PlusButton->SetRepeats(isRepeat);
  if (m_Hint) m_Hint->SetText(GetText(isRepeat ? "card_detail/level_up_hint" : "card_detail/level_up_lesson_hint"));
}

void CardDetailLevelUp::LvCountUp() {
  if (m_LevelUpFlag || !m_CardDTO) return;
  ++m_NextLevel;
  // The step is paid at the stored price before that price is replaced by the new level's. With
  // 200 points, 30 experience and needs of 100 and 120 at levels 10 and 11, the first tap gives 70
  // to spend and 130 left, the second 190 and 10.
  m_UseTotalPoint += m_NextUsePoint;
  m_HaveTotalPoint -= m_NextUsePoint;
  ShowPoints();
  if (m_Level.size() > 1) m_Level[1]->SetText(Raised(m_NextLevel));
  m_NextUsePoint = NextExp(m_NextLevel);
  UpdateButtons();
  UpdateParameters();
}

void CardDetailLevelUp::LvCountDown() {
  if (m_LevelDownFlag || !m_CardDTO) return;
  --m_NextLevel;
  // Gives back the price of the step just below, which UpdateButtons stored: from 190 and 10, a
  // step priced at 120 leads back to 70 and 130.
  m_UseTotalPoint -= m_BeforeUsePoint;
  m_HaveTotalPoint += m_BeforeUsePoint;
  ShowPoints();
  const bool isBack = m_NextLevel == m_CardDTO->Level();
  if (m_Level.size() > 1) m_Level[1]->SetText(isBack ? std::to_string(m_NextLevel) : Raised(m_NextLevel));
  // Back at the card's own level its experience counts again, as in SetData; leaving it out would
  // overcharge the next plus.
  m_NextUsePoint = NextExp(m_NextLevel) - (isBack ? m_CardDTO->Exp() : 0);
  UpdateButtons();
  UpdateParameters();
}

void CardDetailLevelUp::UpdateButtons() {
  SetPlusEnabled(m_NextLevel < m_CardDTO->LevelCap() && m_HaveTotalPoint - m_NextUsePoint >= 0);
  if (m_NextLevel > m_CardDTO->Level()) {
    const int below = m_NextLevel - 1;
    // Only the step that starts at the card's present level is reduced by its experience; higher
    // steps cost their full need.
    m_BeforeUsePoint = NextExp(below) - (below == m_CardDTO->Level() ? m_CardDTO->Exp() : 0);
    SetMinusEnabled(true);
    SetLevelUpEnabled(true);
  } else {
    m_BeforeUsePoint = 0;
    SetMinusEnabled(false);
    SetLevelUpEnabled(false);
  }
  PlaySe(SE::COM_OK_S);
}

void CardDetailLevelUp::UpdateParameters() {
  const CardMasterDTO& master = *m_CardDTO->CardMaster();
  const auto show = [](const std::vector<Ref<Text>>& texts, int now, int previewed) {
    if (texts.size() < 2) return;
    texts[1]->SetText(now < previewed ? Raised(previewed) : std::to_string(now));
  };
  // The master gives the plain value for a level, so the card's own gain is added before
  // comparing. With 500 now, 490 from the master and a gain of 30, the preview shows a raised 520.
  show(m_Splits, m_CardDTO->ParameterA(), master.GetParameterA(m_NextLevel) + m_CardDTO->ParameterGainA());
  show(m_Aura, m_CardDTO->ParameterB(), master.GetParameterB(m_NextLevel) + m_CardDTO->ParameterGainB());
  show(m_Passion, m_CardDTO->ParameterC(), master.GetParameterC(m_NextLevel) + m_CardDTO->ParameterGainC());
}

void CardDetailLevelUp::onLvUp() {
  // The cover is only the look of the button; the tap itself is refused here, with no level
  // gained, during a request or while held back.
  if (!m_CardDTO || m_NextLevel == m_CardDTO->Level() || m_isSending || m_isLevelUpHeld) return;
  StartTask(LevelUp());
}

Task CardDetailLevelUp::LevelUp() {
  // Blocks a second request until the answer is in. It is cleared before the outcome is tested, so
  // a failed purchase can be tried again.
  m_isSending = true;
  Shared<CardLevelUpDTO> levelUp;
  {
    const LoadingViewHold loading = HoldLoadingView();
    const auto answer =
        GetProxy<CardProxy>().RequestCardLevelUp(m_CardDTO->ID(), m_UseTotalPoint, GetProxy<UserProxy>().LoginInfo());
    PlaySe(SE::COM_OK);
    const auto outcome = co_await answer;
    // A failure has been told by the root; the panel stays with its preview.
    m_isSending = false;
    if (!outcome) co_return;
    levelUp = *outcome;
  }
  Manager()->LevelUpEffect(levelUp->Card());
  m_PopUp->onClose(Bind(this, [this] { m_PopUp->SetActive(false); }));
  DispatchViewEvent(LevelUpEvent);
  // With the card back at the bought level, m_NextLevel equals its level, so another tap while the
  // pop-up closes sends nothing.
  m_CardDTO = levelUp->Card();
  co_await PlayVoice(levelUp->Card());
}

// No LevelUpEvent is sent here, because CardDetail updates the header itself before it calls this.
void CardDetailLevelUp::TutorialLevelUp(const Shared<CardDTO>& card) {
  Manager()->LevelUpEffect(card);
  m_PopUp->onClose(Bind(this, [this] { m_PopUp->SetActive(false); }));
  PlaySe(SE::COM_OK);
  StartTask(PlayVoice(card));
}

// Taken by value, the card stays alive through the waits, which add up to 1.5 seconds.
Task CardDetailLevelUp::PlayVoice(Shared<CardDTO> card) {
  co_await Seconds{VOICE_DELAY};
  co_await Seconds{VOICE_PAUSE};
  const Shared<CharacterMasterDTO> character = card->CharacterMaster();
  const std::string cue = character->GetLevelupVoiceCue();
  // The class is named because the PlayVoice declared in this class hides the inherited one.
  if (!cue.empty()) UIBasePage::PlayVoice(character->VoiceCode(), cue);
}

void CardDetailLevelUp::onClose() {
  PlaySe(SE::COM_CANCEL);
  m_PopUp->onClose(Bind(this, [this] { m_PopUp->SetActive(false); }));
}

Ref<CardDetailManager> CardDetailLevelUp::Manager() const { return Owner().GetComponentInParent<CardDetailManager>(); }

}  // namespace tunora
