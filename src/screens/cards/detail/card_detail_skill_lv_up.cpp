/*
 * Offers the next level of a card's support skill for growth points. SetData shows the present and
 * the next skill side by side, and UpdatePoint compares the price with the points in the login
 * info. onLvUp turns away attempts that cannot be paid for and otherwise starts LevelUp. That
 * request has three ends: no answer, an answer that reports failure, or a new card, which goes to
 * the parent page from the success dialog's callback.
 */
#include "screens/cards/detail/card_detail_skill_lv_up.h"

#include "engine/format/format.h"
#include "engine/text/text.h"
#include "foundation/async/answer.h"
#include "foundation/localization/localization_manager.h"
#include "proxies/card/skill_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/card/card_dto.h"
#include "records/card/card_level_up_dto.h"
#include "records/skill/skill_master_dto.h"
#include "records/user/login_dto.h"
#include "records/user/user_dto.h"
#include "scenes/dialog/dialog_builder.h"
#include "scenes/dialog/pop_up.h"
#include "scenes/icons/ui_icon_builder.h"
#include "screens/cards/detail/card_detail_manager.h"

namespace tunora {
namespace {

using LocalizationManager::GetText;

const Color COST_COLOR{0.16f, 0.18f, 0.25f, 1};
const Color SHORT_COLOR{0.9f, 0.2f, 0.25f, 1};

// Expects the texts in the order name, level, description, and does nothing with fewer than three.
// A null skill blanks the first two and puts the highest-level message in the third.
void ShowSkill(const std::vector<Ref<Text>>& texts, const Shared<SkillMasterDTO>& skill) {
  if (texts.size() < 3) return;
  texts[0]->SetText(skill ? skill->Name() : "");
  texts[1]->SetText(skill ? Format("Lv.{0}", skill->Level()) : "");
  texts[2]->SetText(skill ? skill->Description() : GetText("card_detail_skill_lv_up/max_description"));
}

}  // namespace

DESCRIBE(CardDetailSkillLvUp) {
  REQUIRED_FIELDS(m_PopUp, m_Icon, m_CharacterName, m_UsePointText, m_HavePointText, m_Warring, m_LvUpButton);
  FIELDS(m_BeforeSkill, m_AfterSkill);
  ACTIONS(onLvUp, onClose);
}

// The price is read from the present skill, not from the next one. An empty result means that no
// purchase is possible, which is different from a price of 0.
std::optional<int> CardDetailSkillLvUp::Cost() const {
  const Shared<SkillMasterDTO>& skill = m_CardDTO->SkillMaster();
  if (!skill || !skill->NextSkillMaster()) return std::nullopt;
  return skill->NextExp();
}

void CardDetailSkillLvUp::SetData(const Shared<CardDTO>& card) {
  m_CardDTO = card;
  m_isSending = false;
  m_CharacterName->SetText(card->CardMaster()->Title());
  SetActive(true);
  m_PopUp->SetActive(true);
  m_PopUp->onOpen();
  if (!m_SceneCardIcon) {
    m_SceneCardIcon = IconBuilder()->CreateCardM(m_Icon, card, false, false, SceneCardIcon::Mode::CARD100);
  }
  const Shared<SkillMasterDTO>& skill = card->SkillMaster();
  ShowSkill(m_BeforeSkill, skill);
  // A skill with no successor passes null here, which brings up the highest-level message.
  ShowSkill(m_AfterSkill, skill ? skill->NextSkillMaster() : nullptr);
  UpdatePoint();
}

// Rereads the points from the login info, so call it whenever they may have changed. At a price of
// 300 with 250 held, the warning shows and the price takes SHORT_COLOR, yet the button stays: it
// depends only on whether there is a price.
void CardDetailSkillLvUp::UpdatePoint() {
  m_HavePoint = GetProxy<UserProxy>().LoginInfo()->User()->CardGrowthPoint();
  const std::optional<int> cost = Cost();
  // A skill at its highest level has nothing left to buy.
  m_LvUpButton->SetActive(cost.has_value());
  m_UsePointText->SetText(cost ? std::to_string(*cost) : "-");
  m_HavePointText->SetText(std::to_string(m_HavePoint));
  const bool isShort = cost && m_HavePoint < *cost;
  m_Warring->SetActive(isShort);
  m_UsePointText->SetTint(isShort ? SHORT_COLOR : COST_COLOR);
}

void CardDetailSkillLvUp::onLvUp() {
  const std::optional<int> cost = Cost();
  // The price is checked before it is read below, and a second tap during a request is dropped.
  if (!cost || m_isSending) return;
  // Compares with the points last read by UpdatePoint, the same number the player sees.
  if (m_HavePoint < *cost) {
    DialogBuilder::OpenOkDialog(GetText("card_detail_skill_lv_up/error_title"),
                                GetText("card_detail_skill_lv_up/error_description"));
    return;
  }
  StartTask(LevelUp());
}

Task CardDetailSkillLvUp::LevelUp() {
  m_isSending = true;
  Shared<SkillLevelUpDTO> result;
  {
    const LoadingViewHold loading = HoldLoadingView();
    // Reading the price without a check relies on onLvUp, which starts this task only when there
    // is one.
    const auto outcome = co_await GetProxy<SkillProxy>().RequestSkillLevelUp(m_CardDTO->ID(), *Cost(),
                                                                             GetProxy<UserProxy>().LoginInfo());
    m_isSending = false;
    // Without an answer the panel stays as it was, and the cleared flag allows another attempt.
    if (!outcome) co_return;
    result = *outcome;
  }
  // The request went through but the attempt failed. The panel stays open, and the points are read
  // again in case the attempt used some.
  if (!result->Success()) {
    DialogBuilder::OpenOkDialog(GetText("card_detail_skill_lv_up/failure_title"),
                                GetText("card_detail_skill_lv_up/failure_description"),
                                Bind(this, [this] { UpdatePoint(); }));
    co_return;
  }
  const Shared<CardDTO> card = result->Card();
  DialogBuilder::OpenOkDialog(GetText("card_detail_skill_lv_up/success_title"),
                              Format(GetText("card_detail_skill_lv_up/success_description"), card->SkillLevel()),
                              Bind(this, [this, card] {
                                // The whole card goes to the page before its skill, and only then
                                // does the panel adopt it and close.
                                Manager()->SetUpdateCard(card, false);
                                Manager()->SetUpdateSkill(card->SkillMaster());
                                m_CardDTO = card;
                                m_PopUp->onClose(Bind(this, [this] { m_PopUp->SetActive(false); }));
                              }));
}

void CardDetailSkillLvUp::onClose() {
  m_PopUp->onClose(Bind(this, [this] { m_PopUp->SetActive(false); }));
}

// Looked up anew at each call, so no reference to the page has to be kept or set up.
Ref<CardDetailManager> CardDetailSkillLvUp::Manager() const {
  return Owner().GetComponentInParent<CardDetailManager>();
}

}  // namespace tunora
