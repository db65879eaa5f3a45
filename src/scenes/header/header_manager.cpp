/*
 * Lays out the shared header bar, fills in the player's figures and passes button presses on to
 * stored callbacks. Each layout ends in SetTitledLayout, which shows the bar, stores the back
 * action and plays an animator state, still or sliding. m_BgType picks which variant's texts,
 * gauges and labels are written, so the layout has to come before UpdateUser and DispShopLabel.
 * UpdateUser also starts a countdown that redraws the action points about once a second and writes
 * them back to the user record.
 */
#include "scenes/header/header_manager.h"

#include "engine/animation/animator.h"
#include "engine/core/transform.h"
#include "engine/format/format.h"
#include "engine/format/strings.h"
#include "engine/graphics/image.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/utils/orvex_utils.h"
#include "foundation/utils/unix_time.h"
#include "foundation/utils/utils.h"
#include "records/user/user_dto.h"
#include "records/user/user_rank_master_dto.h"

namespace tunora {
namespace {

// Both index the per-variant lists and the two-element width arrays, so a third variant would need
// larger arrays as well.
constexpr size_t NORMAL_VARIANT = 0;
constexpr size_t NARROW_HOME_VARIANT = 1;

std::string Amount(int value) { return Format("{0:#,0}", value); }

void SetWidth(Transform& fill, float width) { fill.SetSize({width, fill.Size().y}); }

}  // namespace

DESCRIBE(HeaderManager) {
  REQUIRED_FIELDS(BackButton, m_BackDisableMask, MenuButton, m_MenuDisableMask, HeaderGroup, BuyButton, TitleGroup,
                  TitleText, RankText, ApText, GoldText, m_goldGroup, GrowthText, m_growthGroup, GemText, ApRemainText,
                  ApGaugeMask, RankGaugeMask, ApGauge, RankGauge, m_SlideAnimator, m_GaugeMaxAnim, m_WindowCover,
                  m_GoldText2, m_PulseGemText, m_SolbriteCoin, m_ShopSale, m_ShopBonus, m_HeaderGroupBgs);
  ACTIONS(OnBack, OnMenu, OnBuy, onPlayEnd);
}

void HeaderManager::OnCreate() {
  // The full widths are read from the gauges, not from the masks that are resized later. A list
  // with fewer than two entries makes at() throw here rather than fail at some later update.
  for (const size_t variant : {NORMAL_VARIANT, NARROW_HOME_VARIANT}) {
    m_maxApGaugeWidth[variant] = ApGauge.at(variant)->Size().x;
    m_maxRankGaugeWidth[variant] = RankGauge.at(variant)->Size().x;
  }
  Hide();
}

void HeaderManager::Show() {
  for (size_t variant = 0; variant < m_HeaderGroupBgs.size(); ++variant)
    m_HeaderGroupBgs[variant]->SetActive(variant == m_BgType);
  // Every layout and slide passes through Show, so a lock put on the buttons earlier does not
  // survive it. Call SetDisable after the layout.
  SetDisable(false, false);
  SetActive(true);
}

void HeaderManager::Hide() {
  // Only this step leaves the narrow variant, so a Hide has to come between the home layout and
  // one that needs the normal background.
  m_BgType = NORMAL_VARIANT;
  SetActive(false);
}

// The arguments say what to lock, hence the negation for SetInteractable. Both buttons are set on
// each call, so passing false also unlocks.
void HeaderManager::SetDisable(bool isBack, bool isMenu) {
  BackButton->SetInteractable(!isBack);
  m_BackDisableMask->SetActive(isBack);
  MenuButton->SetInteractable(!isMenu);
  m_MenuDisableMask->SetActive(isMenu);
}

// Show does not undo this: the cover stays on through a new layout until OnTouchOn is called.
void HeaderManager::OnTouchOff() {
  m_SlideAnimator->SetEnabled(false);
  m_WindowCover->SetEnabled(true);
}

void HeaderManager::OnTouchOn() {
  m_SlideAnimator->SetEnabled(true);
  m_WindowCover->SetEnabled(false);
}

// The button's visibility stays as the last layout left it, so after a layout with an empty back
// action it remains hidden.
void HeaderManager::SetOnBack(Action<> action) {
  m_BackCallback = std::move(action);
  m_isOut = false;
}

void HeaderManager::OnBack() {
  // Tested before the sound, so a press during the slide out is silent too.
  if (m_isOut) return;
  PlaySe(SE::COM_CANCEL);
  // The action may lay the header out again and so replace m_BackCallback while it is still
  // running, hence the call through a copy.
  Utils::CallCopy(m_BackCallback);
}

void HeaderManager::OnMenu() {
  PlaySe(SE::COM_OK);
  Utils::CallCopy(m_MenuCallback);
}

void HeaderManager::OnBuy() {
  PlaySe(SE::COM_OK);
  Utils::CallCopy(m_BuyCallback);
}

// Layouts

void HeaderManager::SetLayoutHome() {
  // Has to be chosen before the layout, because Show reads m_BgType to pick the background.
  if (OrvexUtils::GetAspect() == OrvexUtils::AspectTypes::TYPE_4_3) m_BgType = NARROW_HOME_VARIANT;
  SetLayoutPatternA("", true, {});
}

void HeaderManager::SetLayoutPatternA(const std::string& titleName, bool menu, Action<> backCallback,
                                      Action<> slideCallback) {
  UpdateDispType(DISP_TYPE::GROWTH);
  SetTitledLayout(HEADER_TYPE::PATTERN_A, titleName, menu, std::move(backCallback), std::move(slideCallback));
}

void HeaderManager::SetLayoutPatternB(Action<> backCallback, Action<> slideCallback) {
  SetLayoutPatternBCore(std::move(backCallback), std::move(slideCallback), DISP_TYPE::GROWTH);
}

void HeaderManager::SetLayoutPatternBCore(Action<> backCallback, Action<> slideCallback, DISP_TYPE dispType) {
  UpdateDispType(dispType);
  SetTitledLayout(HEADER_TYPE::PATTERN_B, "", true, std::move(backCallback), std::move(slideCallback));
  // SetTitledLayout hides the button when the back action is empty. Pattern B shows it regardless,
  // so the action can also arrive later through SetOnBack.
  BackButton->SetActive(true);
}

void HeaderManager::SetLayoutPatternC(const std::string& titleName, bool menu, Action<> backCallback,
                                      Action<> slideCallback) {
  UpdateDispType(DISP_TYPE::GROWTH);
  SetTitledLayout(HEADER_TYPE::PATTERN_C, titleName, menu, std::move(backCallback), std::move(slideCallback));
}

void HeaderManager::SetLayoutPatternD(const std::string& titleName, bool menu, Action<> backCallback,
                                      Action<> slideCallback) {
  // Unlike the other patterns, this one leaves the growth and gold groups as the previous layout
  // set them.
  SetTitledLayout(HEADER_TYPE::PATTERN_D, titleName, menu, std::move(backCallback), std::move(slideCallback));
}

void HeaderManager::SetLayoutPatternCamp(bool isVisitor, Action<> backCallback, Action<> slideCallback) {
  if (isVisitor) return SetLayoutPatternC("", true, std::move(backCallback), std::move(slideCallback));
  SetLayoutPatternBCore(std::move(backCallback), std::move(slideCallback), DISP_TYPE::GOLD);
}

void HeaderManager::SetTitledLayout(HEADER_TYPE pattern, const std::string& title, bool menu, Action<> back,
                                    Action<> slide) {
  Show();
  m_isOut = false;
  m_BackCallback = std::move(back);
  // Tests the member, because the parameter has just been moved from.
  BackButton->SetActive(m_BackCallback != nullptr);
  MenuButton->SetActive(menu);
  TitleGroup->SetActive(!title.empty());
  TitleText->SetText(title);
  // Must be set before either branch below, since both build the animator state's name from it.
  m_HeaderPattern = pattern;
  if (slide) return OnInAnimation(std::move(slide));
  m_SlideAnimator->Play(PatternState());
}

// The enum value indexes the letters: PATTERN_C is 2 and gives "PatternC", to which Slide adds
// "_In" or "_Out". The enumerators must keep the order of the letters.
std::string HeaderManager::PatternState() const {
  return fmt::format("Pattern{}", "ABCD"[static_cast<int>(m_HeaderPattern)]);
}

void HeaderManager::OnInAnimation(Action<> callback) {
  m_isOut = false;
  Slide("_In", std::move(callback));
}

void HeaderManager::OnInAnimation(const std::string& title, Action<> callback) {
  // Changes the text alone. If the last layout had an empty title, the title group stays hidden.
  TitleText->SetText(title);
  OnInAnimation(std::move(callback));
}

void HeaderManager::OnOutAnimation(Action<> callback) {
  m_isOut = true;
  Slide("_Out", std::move(callback));
}

Answer<> HeaderManager::RequestOutAnimation() {
  Answer<> out;
  // The setter becomes the slide's end callback. The next Slide overwrites that callback, which is
  // how an unfinished answer comes to fail.
  OnOutAnimation(Bind(this, out.Setter()));
  return out;
}

void HeaderManager::Slide(const char* direction, Action<> callback) {
  Show();
  // Stored before Play, and also when empty, so that the callback of an earlier slide does not run
  // at the end of this one.
  m_PlayEndCallBack = std::move(callback);
  m_SlideAnimator->Play(PatternState() + direction);
}

void HeaderManager::onPlayEnd() { Utils::CallCopy(m_PlayEndCallBack); }

void HeaderManager::UpdateDispType(DISP_TYPE type) {
  m_goldGroup->SetActive(type == DISP_TYPE::GOLD);
  m_growthGroup->SetActive(type != DISP_TYPE::GOLD);
}

// Sets the labels of the current variant only, so a change of variant needs another call.
void HeaderManager::DispShopLabel(bool sale, bool bonus) {
  m_ShopSale[m_BgType]->SetActive(sale);
  m_ShopBonus[m_BgType]->SetActive(bonus && !sale);
}

// The player's figures

void HeaderManager::UpdateUser(Shared<UserDTO> user, int actionPointRecoveryTime) {
  // Must not be null. It is kept because the countdown writes recovered points into it later.
  m_user = std::move(user);
  m_actionPointRecoveryTime = actionPointRecoveryTime;
  RankText[m_BgType]->SetText(std::to_string(m_user->Rank()));
  UpdateFunds();

  if (const auto& rank = m_user->UserRankMaster()) {
    m_actionPointMax = rank->ActionPointMax();
    // Points above the maximum, say 130 of 100, cannot be worked out from the recovery time. The
    // flag stops UpdateActionPointGauge from replacing them, so it has to be set before
    // ShowRecovery.
    m_OverLimitAP = m_user->CurrentActionPoint() > m_actionPointMax;
    UpdateRankGauge(m_user->RankExp(), rank->Exp());
    UpdateActionPointText(m_user->CurrentActionPoint(), m_actionPointMax);
  } else {
    // A maximum of 0 makes UpdateActionPointGauge return early, so the gauge stays empty and later
    // ticks leave the plain figure below alone.
    m_actionPointMax = 0;
    UpdateRankGauge(0, 0);
    ApText[m_BgType]->SetText(std::to_string(m_user->CurrentActionPoint()));
  }

  const int remainSec = std::max(m_user->RestActionPointRecoverySeconds(), 0);
  // Drawn right away, because the countdown waits a second before its first update and does not
  // start at all when nothing is left.
  ShowRecovery(remainSec);
  // Stopped before a new one starts, or two countdowns would write to the same texts and user
  // record.
  m_countdown.Stop();
  if (remainSec > 0 && Owner().IsActiveInHierarchy()) m_countdown = StartTask(UpdateRemainSec(remainSec));
}

void HeaderManager::UpdateFunds() {
  for (const auto& text : {GoldText, m_GoldText2}) text->SetText(Amount(m_user->Gold()));
  for (const auto& text : {GemText[m_BgType], m_PulseGemText}) text->SetText(Amount(m_user->PulseGemNum()));
  GrowthText->SetText(Amount(m_user->CardGrowthPoint()));
  m_SolbriteCoin->SetText(Amount(m_user->SolbriteCoin()));
}

// A maximum below 1 gives an empty gauge instead of a division by zero. 150 of 200 gives 0.75 of
// the full width, and anything above the maximum stops at the full width.
void HeaderManager::UpdateRankGauge(int exp, int expMax) {
  const float rate = expMax < 1 ? 0 : static_cast<float>(exp) / static_cast<float>(expMax);
  SetWidth(*RankGaugeMask[m_BgType], std::min(rate, 1.f) * m_maxRankGaugeWidth[m_BgType]);
}

Task HeaderManager::UpdateRemainSec(int startRemainSec) {
  // Counting from a fixed end keeps late ticks from adding up: if a countdown from 90 next wakes
  // after 30 seconds, it shows 60, not 89.
  const int64_t end = UnixTime::Now() + startRemainSec;
  for (int remain = startRemainSec; remain > 0;) {
    co_await Seconds{1};
    // The clamp keeps a clock that jumps back from showing more than the start value. Past the end
    // it gives 0, which is drawn once and ends the loop.
    remain = static_cast<int>(std::clamp<int64_t>(end - UnixTime::Now(), 0, startRemainSec));
    ShowRecovery(remain);
  }
}

void HeaderManager::ShowRecovery(int seconds) {
  UpdateRemainApText(seconds);
  UpdateActionPointGauge(seconds);
  m_GaugeMaxAnim[m_BgType]->SetActive(seconds == 0);
}

void HeaderManager::UpdateActionPointGauge(int seconds) {
  Transform& fill = *ApGaugeMask[m_BgType];
  const int fullSeconds = m_actionPointRecoveryTime * m_actionPointMax;
  if (fullSeconds <= 0) return SetWidth(fill, 0);  // without a maximum, the points cannot be told from the time

  // Works back from the time left until full. At 300 seconds a point and a maximum of 100, full is
  // 30000; with 1000 seconds left, 29000 have recovered, which is 96 points and a gauge about 97%
  // wide.
  const int recovered = std::max(fullSeconds - seconds, 0);
  SetWidth(fill, m_maxApGaugeWidth[m_BgType] * static_cast<float>(recovered) / static_cast<float>(fullSeconds));
  if (m_OverLimitAP) return;
  const int points = recovered / m_actionPointRecoveryTime;  // in integers: floats can lose a point
  UpdateActionPointText(points, m_actionPointMax);
  m_user->SetCurrentActionPoint(points);
}

// Only a figure above the maximum is coloured: 130/100 is, 100/100 is not.
void HeaderManager::UpdateActionPointText(int point, int pointMax) {
  ApText[m_BgType]->SetText(point > pointMax ? fmt::format("<color=#61c9ff>{}</color>/{}", point, pointMax)
                                             : fmt::format("{}/{}", point, pointMax));
}

void HeaderManager::UpdateRemainApText(int seconds) {
  if (seconds < 1 || m_actionPointRecoveryTime < 1) return ApRemainText[m_BgType]->SetText("");
  std::string format = LocalizationManager::GetText("header_manager/ap_time_remaining");
  // The prefix is cut from the template before the numbers go in, so it has to occur there word
  // for word.
  if (m_BgType == NARROW_HOME_VARIANT)
    format = ReplaceAll(format, LocalizationManager::GetText("header_manager/ap_time_prefix"), "");
  // The time to the next point, not to the maximum: 1000 seconds left at 300 a point leaves 100,
  // passed on as 1 minute and 40 seconds.
  const int toNextPoint = seconds % m_actionPointRecoveryTime;
  ApRemainText[m_BgType]->SetText(Format(format, toNextPoint / 60, toNextPoint % 60));
}

}  // namespace tunora
