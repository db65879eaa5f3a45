/*
 * Checks which gacha a redraw aims at once the server has sent a fresh list, and which button the
 * result screen then offers. Short Offer rows are turned into server records, then into GachaDTO
 * and GachasDTO, and Checked compares the drawn gacha with the new list. Ordinary gachas and term
 * pick-ups are found by their own code, step-ups by their step-up code. Tickets are passed in
 * while the DTOs are built, so they must be set before Checked runs.
 */
#include <gmock/gmock.h>

#include "records/gacha/gacha_dto.h"
#include "records/item/item_dto.h"
#include "screens/gacha/last_draw_gacha_info.h"
#include "server/vo/gacha_vo.h"
#include "server/vo/item_vo.h"
#include "tests/support/fake_masters.h"

namespace tunora {
namespace {

using Button = GachaResultButtonType;

/// One gacha of a list, as the server sends it: a step-up code or a term code gives it that kind.
struct Offer {
  std::string code;
  std::string stepUp;
  std::string term;
  // Sets the kind on the gacha but leaves out the record that belongs to it. With a term code the
  // kind is a term pick-up, without one it is a step-up.
  bool kindWithoutData = false;
};

class LastDrawGachaInfoTest : public testing::Test {
 protected:
  Shared<GachaVO> VO(const Offer& offer) {
    const auto vo = MakeShared<GachaVO>();
    vo->gacha = MakeShared<GachaInfoVO>(GachaInfoVO{.code = offer.code, .step_up_type = 1, .pick_up_type = 1});
    // The flag alone makes a step-up only when no term is given; otherwise one offer would claim
    // both kinds.
    if (!offer.stepUp.empty() || (offer.kindWithoutData && offer.term.empty())) vo->gacha->step_up_type = 2;
    if (!offer.stepUp.empty()) vo->step_up = MakeShared<GachaStepUpVO>(GachaStepUpVO{offer.stepUp});
    if (!offer.term.empty()) {
      vo->gacha->pick_up_type = 2;
      // With the flag set, the term code has only chosen the kind and doesn't reach the record.
      if (!offer.kindWithoutData) vo->term_pick_up = MakeShared<GachaTermPickUpVO>(GachaTermPickUpVO{offer.term});
    }
    // Every offer is paid with the same item, so the ticket count in a test depends only on
    // m_tickets and on whether a target was found.
    vo->course.push_back(
        MakeShared<GachaCourseVO>(GachaCourseVO{.use_item_master_code1 = "TICKET", .course_index = 1}));
    return vo;
  }

  GachaDTO Gacha(const Offer& offer) { return GachaDTO(VO(offer), m_tickets, m_masters); }

  GachasDTO List(const std::vector<Offer>& offers) {
    const auto vo = MakeShared<GachasVO>();
    for (const Offer& offer : offers) vo->gachas.push_back(VO(offer));
    return GachasDTO(vo, "", m_tickets, m_masters);
  }

  // Builds the info from the drawn gacha first and then checks it against the new list, the order
  // in which a draw and its refreshed list arrive.
  LastDrawGachaInfo Checked(const Offer& drawn, const std::vector<Offer>& after) {
    LastDrawGachaInfo info(Gacha(drawn));
    info.CheckByNewGachas(List(after));
    return info;
  }

  FakeMasters m_masters;
  // Starts without tickets. A test may put another list here, but only gachas built afterwards
  // receive it.
  Shared<ItemsDTO> m_tickets = MakeShared<ItemsDTO>(std::vector<Shared<ItemVO>>{}, m_masters);
};

TEST_F(LastDrawGachaInfoTest, TheTargetAndTheButtonsFollowWhatTheNewListStillOffers) {
  struct Case {
    const char* what;
    Offer drawn;
    std::vector<Offer> after;
    // Place of the target in the new list, or -1 when it is gone.
    int index;
    Button button;
  };
  // The index and the button are separate answers. Step-up S1 finds S2 at index 1 through the
  // shared code STEP and offers the next step, while a term pick-up whose term changed is still
  // found at index 0 but has its button disabled.
  const Case cases[] = {
      {"an ordinary gacha still offered", {"G1"}, {{"G0"}, {"G1"}}, 1, Button::NORMAL},
      {"an ordinary gacha that ended", {"G1"}, {{"G0"}}, -1, Button::DISABLED},
      {"a step-up on its next step", {"S1", "STEP"}, {{"G0"}, {"S2", "STEP"}}, 1, Button::NEXT_STEP},
      {"a step-up whose step loops", {"S1", "STEP"}, {{"S1", "STEP"}}, 0, Button::NORMAL},
      {"a step-up that ended", {"S1", "STEP"}, {{"S2", "OTHER"}}, -1, Button::DISABLED},
      {"a term pick-up in the same term", {"T1", "", "TERM_A"}, {{"T1", "", "TERM_A"}}, 0, Button::NORMAL},
      {"a term pick-up whose term changed", {"T1", "", "TERM_A"}, {{"T1", "", "TERM_B"}}, 0, Button::DISABLED},
      {"a term pick-up that ended", {"T1", "", "TERM_A"}, {{"G0"}}, -1, Button::DISABLED},
      // A gacha of a kind whose record the answer left out has no such code.
      {"a step-up sent without its steps", {"S1", "", "", true}, {{"S2", "", "", true}}, -1, Button::DISABLED},
      {"a term pick-up sent without its term", {"T1", "", "TERM_A"}, {{"T1", "", "TERM_A", true}}, 0, Button::DISABLED},
  };
  for (const Case& c : cases) {
    const LastDrawGachaInfo info = Checked(c.drawn, c.after);
    EXPECT_EQ(info.NewGachaIndex, c.index) << c.what;
    EXPECT_EQ(info.GetRedrawButtonType(), c.button) << c.what;
    // The target pointer has to be null exactly when the index is -1.
    EXPECT_EQ(info.RedrawTargetGacha() != nullptr, c.index >= 0) << c.what;
  }
}

TEST_F(LastDrawGachaInfoTest, AnEndedTermPickUpLooksForNoTerm) {
  // T2 runs in the same term, yet the drawn code T1 is gone, so the matching term must not count
  // as found.
  const LastDrawGachaInfo info = Checked({"T1", "", "TERM_A"}, {{"T2", "", "TERM_A"}});
  EXPECT_FALSE(info.IsFoundCode);
  EXPECT_FALSE(info.IsFoundTermPickUpCode);
}

TEST_F(LastDrawGachaInfoTest, TheTicketCountIsThatOfTheTargetsFirstPayItem) {
  EXPECT_EQ(Checked({"G1"}, {{"G0"}}).GetTicketQuantity(), 0);
  // The list is replaced before the next Checked, which hands it to the DTOs it builds. The last
  // check then gives 0 although three tickets are held, so that 0 comes from the missing target
  // and not from an empty stock.
  m_tickets = MakeShared<ItemsDTO>(
      std::vector<Shared<ItemVO>>{MakeShared<ItemVO>(ItemVO{.item_master_code = "TICKET", .quantity = 3})}, m_masters);
  EXPECT_EQ(Checked({"G1"}, {{"G1"}}).GetTicketQuantity(), 3);
  EXPECT_EQ(Checked({"G1"}, {{"G0"}}).GetTicketQuantity(), 0);
}

}  // namespace
}  // namespace tunora
