/*
 * Fills the detail page from the proxy's selected card and redraws the parts that change. SetData
 * loads pictures and icons, writes the texts and sets a flag that makes the next OnUpdate slide
 * the page in. SetUpdateCard writes the figures both then and after a level-up, when
 * RunLevelUpEffect asks for raised colours. Story and training taps leave as view events for
 * CardDetail, while the level-up panel is opened here and comes back through LevelUpEffect.
 * CardDetail preloads the packs and sets the card's story before it calls SetData.
 */
#include "screens/cards/detail/card_detail_manager.h"

#include "engine/format/format.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/image.h"
#include "engine/graphics/raw_image.h"
#include "engine/text/text.h"
#include "foundation/async/answer.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/utils/utils.h"
#include "proxies/card/card_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/card/card_dto.h"
#include "records/card/card_story_dto.h"
#include "records/skill/leader_skill_master_dto.h"
#include "records/skill/skill_master_dto.h"
#include "records/skill/special_skill_master_dto.h"
#include "records/user/login_dto.h"
#include "scenes/dialog/pop_up.h"
#include "scenes/icons/ui_icon_builder.h"
#include "scenes/paging/slide.h"
#include "scenes/widgets/animation_relays.h"
#include "screens/cards/detail/card_detail_level_up.h"
#include "screens/cards/detail/card_detail_professlonal_lv_up.h"
#include "screens/cards/detail/card_detail_skill_lv_up.h"

namespace tunora {
namespace {

constexpr char RAISED[] = "<color=#16ade7>{0}</color>";
constexpr char EFFECT_PARAMETER[] = "state";

std::string ValueText(int value, bool isRaised) { return isRaised ? Format(RAISED, value) : std::to_string(value); }

}  // namespace

DESCRIBE(CardDetailManager) {
  REQUIRED_FIELDS(m_Slide, m_FullCanvas, m_CardDetailLevelUp, m_CardDetailProfesslonalLvUp, m_CardDetailSkillLvUp,
                  m_CardObj, m_CardFullTex, m_CradName, m_LevelLabel, m_LevelNextLabel, m_SplitLabel, m_AuraLabel,
                  m_PassionLabel, m_ProficiencyLabel, m_LimitLabel, m_ReleaseLabel, m_TensionLabel, m_RankLabel,
                  m_Expbar, m_Proficiencybar, m_expMaxIcon, m_proficiencyMaxIcon, m_Ability, m_awakeButtonRoot,
                  m_AwakeDisableButton, m_AwakeBeforeButton, m_AwakeAfterButton, m_CardStoryObj,
                  m_CardFirstDisabledMask, m_CardFirstNew, m_CardLatterDisabledMask, m_CardLatterNew, m_LvUpAnimator,
                  m_LvUpNumberAfter, m_SplitNumberAfter, m_AuraNumberAfter, m_PassionNumberAfter, m_TutorialLevelUpObj,
                  m_TutorialTrainingObj, m_PlayerSkillMask, m_PlayrtSkillAnimation);
  FIELDS(m_TypeTex, m_PlayerSkill, m_SupporterSkill, m_PlayrtSkillWaitTime, m_CardPictureTex);
  ACTIONS(onCardBigButton, onCardSmallButton, onAwakeBefore, onAwakeAfter, onLevelUp, onSpecialTrainingLoad,
          onCardFirstStory, onCardLatterStory, onSkillUp, onProficiencUp);
}

void CardDetailManager::SetData() {
  const Shared<CardDTO> card = GetProxy<CardProxy>().SelectCard();
  m_CardDTO = card;
  const CardMasterDTO& master = *card->CardMaster();
  const Shared<IAssetsBinder> binder = AssetsBinder();

  m_BeforeAwakeFullTexture = binder->LoadAsset<Texture>(master.FullTextureNormalName());
  // CardDetail::Prepare requests the awake pack under this same test, so the two conditions have
  // to change together.
  if (card->IsAwake() && master.HasAwakeFileName()) {
    m_AfterAwakeFullTexture = binder->LoadAsset<Texture>(master.FullTextureAwakeName());
  }
  // The icons of an earlier call are removed first, or the new ones would be added beside them.
  m_CardObj->DestroyChildren();
  m_NormalMTexture = IconBuilder()->CreateCardM(m_CardObj, false, card->CardMaster(), card->LimitBreak());
  if (card->IsAwake() && master.HasAwakeFileName()) {
    m_AwakeMTexture = IconBuilder()->CreateCardM(m_CardObj, true, card->CardMaster(), card->LimitBreak());
  }
  // Comes after the textures and icons are made, since it chooses among them. A card set to its
  // awake picture but without an awake icon opens on the normal one.
  ShowPicture(card->IsAwakeIllust() && m_AwakeMTexture);

  const int feel = static_cast<int>(master.FeelType());
  // Feel types count from 1 and the list from 0: type 2 turns on entry 1, and a type outside the
  // list leaves all entries off.
  for (int i = 0; i < std::ssize(m_TypeTex); ++i) m_TypeTex[i]->SetActive(i + 1 == feel);

  m_CradName->SetText(master.Title());
  const auto& leader = master.LeaderSkillMaster();
  // A card without a leader skill gets an empty text, and the special skill below is treated
  // alike.
  m_Ability->SetText(leader ? leader->Description() : "");
  const auto& special = master.SpecialSkillMaster();
  if (m_PlayerSkill.size() >= 2) {
    m_PlayerSkill[0]->SetText(special ? special->Name() : "");
    m_PlayerSkill[1]->SetText(special ? special->Description() : "");
  }
  SetUpdateSkill(card->SkillMaster());
  SetUpdateCard(card, false);
  // The slide-in is left to the next OnUpdate, after the rest of this method has filled the page.
  m_startflag = true;
  SetAwakeButton();
  ShowStory();
  // On a screen wider than the layout the full picture keeps to the screen's height.
  if (HasScreenAdjustment()) {
    if (const Ref<CanvasScaler> scaler = m_FullCanvas->GetComponent<CanvasScaler>()) scaler->SetMatchWidthOrHeight(1);
  }
}

void CardDetailManager::OnStart() { StartTask(AllowSkillScroll()); }

void CardDetailManager::ShowPicture(bool isAwake) {
  // Without a loaded awake texture the normal one is used, even if the awake picture is asked for.
  const Shared<Texture>& picture =
      isAwake && m_AfterAwakeFullTexture ? m_AfterAwakeFullTexture : m_BeforeAwakeFullTexture;
  m_CardFullTex->SetTexture(picture);
  if (m_CardPictureTex) m_CardPictureTex->SetTexture(picture);
  // The normal icon gives way only if there is an awake one to take its place, so the card never
  // loses both.
  if (m_NormalMTexture) m_NormalMTexture->SetActive(!isAwake || !m_AwakeMTexture);
  if (m_AwakeMTexture) m_AwakeMTexture->SetActive(isAwake);
}

void CardDetailManager::ShowStory() {
  const Shared<CardStoryDTO>& story = m_CardDTO->CardStory();
  if (!story || !story->IsData()) {
    m_CardStoryObj->SetActive(false);
    return;
  }
  m_CardStoryObj->SetActive(true);
  const auto showPart = [](bool exists, bool isNew, const Ref<GameObject>& mask, const Ref<GameObject>& mark) {
    // A part that does not exist is masked, and it gets no new mark even if its flag says new.
    mask->SetActive(!exists);
    mark->SetActive(exists && isNew);
  };
  showPart(story->FirstStory() != nullptr, story->IsNewFirst(), m_CardFirstDisabledMask, m_CardFirstNew);
  showPart(story->LatterStory() != nullptr, story->IsNewLetter(), m_CardLatterDisabledMask, m_CardLatterNew);
}

Task CardDetailManager::AllowSkillScroll() {
  // The wait is set in milliseconds: 1500 becomes 1.5 seconds, and dividing by 1000.0 keeps the
  // fraction.
  co_await Seconds{m_PlayrtSkillWaitTime / 1000.0};
  m_skillNameScroll.Allow();
}

void CardDetailManager::SetUpdateSkill(const Shared<SkillMasterDTO>& skill) {
  // Entries 0 to 2 are used below, so a shorter list is left untouched.
  if (m_SupporterSkill.size() < 3) return;
  m_SupporterSkill[0]->SetText(skill ? skill->Name() : "");
  m_SupporterSkill[1]->SetText(skill ? Format("Lv. {0}", skill->Level()) : "");
  m_SupporterSkill[1]->SetActive(false);
  m_SupporterSkill[2]->SetText(skill ? skill->Description() : "");
}

void CardDetailManager::SetUpdateCard(const Shared<CardDTO>& card, bool lvupcolor) {
  // The card is replaced as well as shown: later story taps and picture changes work on the one
  // passed here.
  m_CardDTO = card;
  // Only the level is coloured, not the cap: level 12 of 40 shows a raised 12 followed by a plain
  // /40.
  m_LevelLabel->SetText(lvupcolor ? Format(std::string(RAISED) + "/{1}", card->Level(), card->LevelCap())
                                  : card->LevelText());
  if (card->Level() < card->LevelCap()) {
    const int next = card->NextExp();
    m_LevelNextLabel->SetText(
        Format(LocalizationManager::GetText("card_detail_manager/next_level"), next - card->Exp()));
    // With 30 experience of 120 the bar is a quarter full and the label counts 90 to go. A need of
    // 0 or less fills the bar instead of dividing by it.
    m_Expbar->SetFillAmount(next > 0 ? static_cast<float>(card->Exp()) / static_cast<float>(next) : 1.f);
    m_expMaxIcon->SetActive(false);
  } else {
    m_LevelNextLabel->SetText("");
    m_Expbar->SetFillAmount(1);
    m_expMaxIcon->SetActive(true);
  }
  m_SplitLabel->SetText(ValueText(card->ParameterA(), lvupcolor));
  m_AuraLabel->SetText(ValueText(card->ParameterB(), lvupcolor));
  m_PassionLabel->SetText(ValueText(card->ParameterC(), lvupcolor));

  const int proMax = card->CardMaster()->ProfessionalPointMax();
  m_ProficiencyLabel->SetText(Format("{0}/{1}", card->ProfessionalPoint(), proMax));
  // 45 points of 60 give 0.75. A maximum of 0 gives an empty bar and no max icon, where a division
  // would have no usable result.
  const float proRate = proMax > 0 ? static_cast<float>(card->ProfessionalPoint()) / static_cast<float>(proMax) : 0.f;
  m_Proficiencybar->SetFillAmount(proRate);
  m_proficiencyMaxIcon->SetActive(proRate >= 1);
  m_LimitLabel->SetText(Format("{0}/{1}", card->LimitBreak(), card->CardMaster()->LimitBreakMax()));
  m_ReleaseLabel->SetText(Format("{0}%", card->Rate()));
  m_TensionLabel->SetText(std::to_string(card->Tension()));
  m_RankLabel->SetText(std::to_string(card->Luck()));
}

void CardDetailManager::SetAwakeButton() {
  if (!m_CardDTO->CardMaster()->HasAwakeFileName()) {
    m_awakeButtonRoot->SetActive(false);
    return;
  }
  m_awakeButtonRoot->SetActive(true);
  const bool isAwake = m_CardDTO->IsAwake();
  // Three states share this place: not awakened shows the disabled button, awakened shows "before"
  // while the awake picture is up and "after" while the normal one is.
  m_AwakeDisableButton->SetActive(!isAwake);
  m_AwakeBeforeButton->SetActive(isAwake && m_CardDTO->IsAwakeIllust());
  m_AwakeAfterButton->SetActive(isAwake && !m_CardDTO->IsAwakeIllust());
}

Task CardDetailManager::ChangeIllust(bool isAwakeIllust) {
  // A second tap during the request is dropped, so two changes can't overlap. The flag is cleared
  // on failure too, which leaves the buttons usable.
  if (m_isChangingIllust) co_return;
  m_isChangingIllust = true;
  PlaySe(SE::COM_OK_S);
  const LoadingViewHold loading = HoldLoadingView();
  const bool isDone = co_await GetProxy<CardProxy>().RequestChangeAwakeIllust(m_CardDTO->ID(), isAwakeIllust,
                                                                              GetProxy<UserProxy>().LoginInfo());
  m_isChangingIllust = false;
  // Nothing changes until the server has taken it.
  if (!isDone) co_return;
  // The answer only says whether it worked, so the card, the two buttons and the picture are
  // brought into line by hand.
  m_CardDTO->SetIsAwakeIllust(isAwakeIllust);
  m_AwakeBeforeButton->SetActive(isAwakeIllust);
  m_AwakeAfterButton->SetActive(!isAwakeIllust);
  ShowPicture(isAwakeIllust);
}

void CardDetailManager::LevelUpEffect(const Shared<CardDTO>& card) { StartTask(RunLevelUpEffect(card)); }

// The card is passed by value because the task still needs it after the animation.
Task CardDetailManager::RunLevelUpEffect(Shared<CardDTO> card) {
  // CardDetail checks this flag frame by frame in the tutorial. It turns true only after
  // SetUpdateCard, so the lesson goes on with the new figures already on the page.
  m_TutorialLevelUpAnimEnd = false;
  m_LvUpNumberAfter->SetText(Format(std::string(RAISED) + "/{1}", card->Level(), card->LevelCap()));
  m_SplitNumberAfter->SetText(Format(RAISED, card->ParameterA()));
  m_AuraNumberAfter->SetText(Format(RAISED, card->ParameterB()));
  m_PassionNumberAfter->SetText(Format(RAISED, card->ParameterC()));
  // Header touches are off while the animation plays and come back on the last line; an early
  // return added between the two would have to restore them.
  if (Header()) Header()->OnTouchOff();
  co_await m_LvUpAnimator->RequestPlayStateInt(EFFECT_PARAMETER, 1);
  // Put back to 0 so that the next level-up changes the parameter to 1 again.
  m_LvUpAnimator->SetStateInt(EFFECT_PARAMETER, 0);
  SetUpdateCard(card, true);
  m_TutorialLevelUpAnimEnd = true;
  if (Header()) Header()->OnTouchOn();
}

void CardDetailManager::StartPage() { m_Slide->onRightIn(); }

void CardDetailManager::ReturnScene(Action<> done) { m_Slide->onRightOut(std::move(done)); }

Signal<>& CardDetailManager::LevelUpOpened() { return m_CardDetailLevelUp->Opened(); }

void CardDetailManager::TutorialLevelUp(const Shared<CardDTO>& card) { m_CardDetailLevelUp->TutorialLevelUp(card); }

Ref<GameObject> CardDetailManager::TutorialLevelUpPlusObj() const { return m_CardDetailLevelUp->PlusButton(); }

Ref<GameObject> CardDetailManager::TutorialLevelUpButtonObj() const { return m_CardDetailLevelUp->LevelUpButton(); }

// True once plus is disabled, by lack of points or by the level cap; CardDetail repeats its plus
// indicator until then.
bool CardDetailManager::TutorialLevelUpPlusEnd() const { return m_CardDetailLevelUp->GetLevelCountUpBackActive(); }

void CardDetailManager::onCardBigButton() {
  PlaySe(SE::COM_OK_S);
  m_FullCanvas->ShowAndOpen();
}

void CardDetailManager::onCardSmallButton() {
  PlaySe(SE::COM_OK_S);
  m_FullCanvas->CloseAndHide();
}

void CardDetailManager::onLevelUp() {
  PlaySe(SE::COM_OK);
  // The panel is filled anew at each opening, so a preview that was closed without buying is
  // dropped.
  m_CardDetailLevelUp->SetData(GetProxy<CardProxy>().SelectCard());
}

void CardDetailManager::onSpecialTrainingLoad() {
  PlaySe(SE::COM_OK);
  DispatchViewEvent(GoTrainingEvent);
}

void CardDetailManager::onCardFirstStory() {
  // A missing part makes the tap do nothing, without sound or event, whatever the mask on the
  // screen lets through.
  if (!m_CardDTO->CardStory() || !m_CardDTO->CardStory()->FirstStory()) return;
  PlaySe(SE::COM_OK);
  // The whole story record is sent, and CardDetail picks the first part and its new flag from it.
  DispatchViewEvent(FirstStoryEvent, m_CardDTO->CardStory());
}

void CardDetailManager::onCardLatterStory() {
  if (!m_CardDTO->CardStory() || !m_CardDTO->CardStory()->LatterStory()) return;
  PlaySe(SE::COM_OK);
  DispatchViewEvent(LatterStoryEvent, m_CardDTO->CardStory());
}

void CardDetailManager::OnUpdate() {
  if (m_startflag) {
    // Cleared before the call so that one SetData starts the page from here once, not on each
    // update.
    m_startflag = false;
    StartPage();
  }
  // Runs on every update, while AllowSkillScroll calls Allow on the same object once its wait is
  // over.
  m_skillNameScroll.Update(*this, m_PlayerSkill, m_PlayerSkillMask, m_PlayrtSkillAnimation);
}

}  // namespace tunora
