/*
 * Draws and animates the slots of a stamp sheet and the badge for total login days. Play runs a
 * clip to its end, while SkipAnimation reaches the same final look at once.
 */
#include "screens/home/login_bonus/login_bonus_item.h"

namespace tunora {
namespace {

constexpr char STAMP_CLIP[] = "GET";
constexpr char BADGE_CLIP[] = "lb_normal_total";

std::string QuantityText(int quantity) { return fmt::format("×{}", quantity); }

}  // namespace

DESCRIBE(LoginBonusItem2) { REQUIRED_FIELDS(m_Item, m_Settled, m_GetLabel, m_Quantity, m_Animation); }

void LoginBonusItem2::SetInfo(bool isReceived, int quantity) {
  m_Quantity->SetText(QuantityText(quantity));
  if (isReceived) GotItem();
}

void LoginBonusItem2::GotItem() {
  m_Settled->SetColor(Color::WHITE);
  m_GetLabel->SetColor(Color::WHITE);
}

Task LoginBonusItem2::Play() {
  m_Animation->Play(STAMP_CLIP);
  co_await m_Animation->Finished();
}

// A skip can come during the pause before the stamp, when no clip is playing; the two pictures are
// then coloured directly.
void LoginBonusItem2::SkipAnimation() { m_Animation->IsPlaying() ? m_Animation->SkipToEnd(STAMP_CLIP) : GotItem(); }

void DigitRow::Show(int number) const {
  // Fills from the last place backwards. With three places, 12 shows 012 and 1234 shows 234; a
  // negative number shows zeros.
  for (auto place = places.rbegin(); place != places.rend(); ++place, number /= 10) {
    (*place)->SetSprite(numbers.at(std::max(number, 0) % 10));
  }
}

DESCRIBE(TotalLoginBonus) {
  REQUIRED_FIELDS(m_Item, m_Quantity, m_Animation);
  FIELDS(m_LoginDays);
}

void TotalLoginBonus::SetUp(int days, int quantity) {
  m_Quantity->SetText(QuantityText(quantity));
  m_LoginDays.Show(days);
}

Task TotalLoginBonus::Play() {
  m_Animation->Play(BADGE_CLIP);
  co_await m_Animation->Finished();
}

void TotalLoginBonus::SkipAnimation() {
  // The badge may not have started when the page is skipped, so its clip is begun before the jump
  // to its end.
  m_Animation->Play(BADGE_CLIP);
  m_Animation->SkipToEnd(BADGE_CLIP);
}

}  // namespace tunora
