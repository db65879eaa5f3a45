/*
 * Shows a card from its master, together with the player's own copy if there is one. Open picks
 * the data and hides the dialog, then Initialize preloads the card's pack, fills the texts and
 * pictures, makes the dialog visible and opens the pop-up. The chibi figure comes last, since it
 * needs packs of its own and the costume that Fill has chosen. Two things run on beside this: a
 * timed task that allows the skill name to scroll, and OnUpdate, which drives that scroll.
 */
#include "screens/cards/detail_dialog/card_detail_dialog.h"

#include "engine/format/format.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/canvas_group.h"
#include "engine/graphics/raw_image.h"
#include "engine/graphics/texture.h"
#include "engine/widgets/slider.h"
#include "foundation/localization/localization_manager.h"
#include "presentation/audio/se.h"
#include "presentation/chibi/chibi_chara_manager.h"
#include "proxies/user/user_proxy.h"
#include "records/card/card_dto.h"
#include "records/card/card_master_dto.h"
#include "records/card/card_node_master_dto.h"
#include "records/character/character_master_dto.h"
#include "records/costume/costume_master_dto.h"
#include "records/reward/reward_dto.h"
#include "records/skill/leader_skill_master_dto.h"
#include "records/skill/skill_master_dto.h"
#include "records/skill/special_skill_master_dto.h"
#include "records/user/login_dto.h"
#include "scenes/dialog/pop_up.h"
#include "scenes/icons/ui_icon_builder.h"
#include "scenes/widgets/animation_relays.h"
#include "screens/cards/info/card_info_icon_settings.h"
#include "server/master/master_proxy.h"

namespace tunora {

// The lists are not required fields, so Fill checks the size of both skill lists before indexing
// and walks the elements by their actual number.
DESCRIBE(CardDetailDialog) {
  REQUIRED_FIELDS(m_popUp, m_fullCanvas, m_cardObj, m_cardFullTex, m_status, m_cardName, m_ability, m_playerSkillMask,
                  m_playrtSkillAnimation, m_level, m_levelNextExp, m_expBar, m_expMaxIcon, m_spilit, m_aura, m_passion,
                  m_tension, m_luck, m_story, m_voice, m_charaCostume, m_chibiCostume, m_chibi, m_chibiParent);
  FIELDS(m_elements, m_playerSkill, m_supporterSkill, m_playrtSkillWaitTime);
  ACTIONS(OnCloseButton, OnCardFullButton, OnCardFullBack);
}

namespace {

constexpr char FIGURE_MOTION[] = "M_H4001_00_00_L_LOOP";
constexpr char FIGURE_ANIMATOR[] = "Costume";
constexpr char DIALOG_LAYER[] = "GameDialog";
constexpr float FIGURE_SCALE = 0.85f;  // a factor
/// The figure's z in its holder, in the holder's units.
constexpr float FIGURE_DEPTH = -100;

}  // namespace

// Nodes come first: the first ChibiWear node with a reward decides, and its lookup is returned as
// it is, without going on to the character's costumes.
Shared<CostumeMasterDTO> CardDetailDialog::ChibiCostumeOf(const CardMasterDTO& cardMaster, IMasterFinder& finder) {
  for (const auto& node : finder.FindMasters<CardNodeMasterDTO>("card_node_code", cardMaster.CardNodeCode())) {
    if (node->NodeKind() != NodeTypes::ChibiWear || !node->GainReward()) continue;
    return finder.FindMaster<CostumeMasterDTO>(node->GainReward()->GainMasterCode());
  }
  if (!cardMaster.CharacterMaster()) return nullptr;
  for (const auto& costume :
       finder.FindMasters<CostumeMasterDTO>("character_master_code", cardMaster.CharacterMaster()->Code())) {
    // The fallback takes the first match in the finder's order, so with several unlocked chibi
    // costumes that order decides.
    if (costume->CostumeType() == CostumeMasterDTO::CostumeTypes::Chibichara && !costume->IsLock()) return costume;
  }
  return nullptr;
}

void CardDetailDialog::Open(Shared<CardMasterDTO> cardMaster) {
  m_cardMaster = std::move(cardMaster);
  const auto cards = GetProxy<UserProxy>().LoginInfo()->Cards();
  // Matches by master code and takes the first hit if the player holds several copies.
  // m_targetCard stays null for a card not owned, and the later steps use that as their test.
  const auto owned = std::ranges::find_if(
      cards, [&](const Shared<CardDTO>& card) { return card->CardMaster()->Code() == m_cardMaster->Code(); });
  m_targetCard = owned == cards.end() ? nullptr : *owned;
  // Made invisible before it is activated, so the unfilled layout does not flash up while the pack
  // loads.
  Hide();
  SetActive(true);
  StartTask(Initialize());
}

Task CardDetailDialog::Initialize() {
  {
    const LoadingViewHold loading = HoldLoadingView();
    m_chibiCharaManager = Owner().AddComponent<ChibiCharaManager>();
    // Has to come before Fill, which loads the full picture from the page's binder.
    co_await RequestPreload({m_cardMaster->AssetBundleNormalName()});
    Fill();
  }
  Show();
  // If the pop-up does not open, no figure is loaded for it.
  if (!co_await m_popUp->RequestOpen()) co_return;
  co_await CreateChibiChara();
}

void CardDetailDialog::Show() {
  const Ref<CanvasGroup> group = GetComponent<CanvasGroup>();
  group->SetAlpha(1);
  group->SetInteractable(true);
  group->SetBlocksRaycasts(true);
}

// Alpha alone would leave an invisible dialog that still catches touches, so interaction and
// raycasts are switched off with it. Show reverses all three.
void CardDetailDialog::Hide() {
  const Ref<CanvasGroup> group = GetComponent<CanvasGroup>();
  group->SetAlpha(0);
  group->SetInteractable(false);
  group->SetBlocksRaycasts(false);
}

void CardDetailDialog::Fill() {
  const CardMasterDTO& master = *m_cardMaster;
  const int feel = static_cast<int>(master.FeelType());
  // Feel types count from 1 and the list from 0: a type of 2 lights index 1. A type of 0, or one
  // beyond the list, turns them all off.
  for (int index = 0; index < std::ssize(m_elements); ++index) m_elements[index]->SetActive(index + 1 == feel);
  m_cardName->SetText(master.Name());

  m_cardFullTex->SetTexture(AssetsBinder()->LoadAsset<Texture>(master.FullTextureNormalName()));
  m_cardObj->DestroyChildren();
  IconBuilder()->CreateCardM(m_cardObj, false, m_cardMaster, 0);
  // Limit breaks belong to an owned copy, so a card not owned shows a blank instead of 0.
  m_status->SetText(m_targetCard ? Format("{0}/{1}", m_targetCard->LimitBreak(), master.LimitBreakMax()) : "");
  // On a screen wider than the game's, the full picture keeps the screen's height.
  if (HasScreenAdjustment()) {
    if (const Ref<CanvasScaler> scaler = m_fullCanvas->GetComponent<CanvasScaler>()) scaler->SetMatchWidthOrHeight(1);
  }

  const auto& special = master.SpecialSkillMaster();
  // Missing skills write empty strings, so that no text from the layout remains.
  if (m_playerSkill.size() >= 2) {
    m_playerSkill[0]->SetText(special ? special->Name() : "");
    m_playerSkill[1]->SetText(special ? special->Description() : "");
  }
  const auto& support = master.SkillMaster();
  if (m_supporterSkill.size() >= 3) {
    m_supporterSkill[0]->SetText(support ? support->Name() : "");
    m_supporterSkill[1]->SetText(support ? Format("Lv. {0}", support->Level()) : "");
    m_supporterSkill[2]->SetText(support ? support->Description() : "");
  }
  const auto& leader = master.LeaderSkillMaster();
  m_ability->SetText(leader ? leader->Description() : "");

  ShowLevel();
  if (m_targetCard) {
    m_spilit->SetText(std::to_string(m_targetCard->ParameterA()));
    m_aura->SetText(std::to_string(m_targetCard->ParameterB()));
    m_passion->SetText(std::to_string(m_targetCard->ParameterC()));
    m_tension->SetText(std::to_string(m_targetCard->Tension()));
    m_luck->SetText(std::to_string(m_targetCard->Luck()));
  } else {
    // Without a copy the three parameters are computed for level 1; tension and luck are read from
    // the master without a level.
    m_spilit->SetText(std::to_string(master.GetParameterA(1)));
    m_aura->SetText(std::to_string(master.GetParameterB(1)));
    m_passion->SetText(std::to_string(master.GetParameterC(1)));
    m_tension->SetText(std::to_string(master.Tension()));
    m_luck->SetText(std::to_string(master.Luck()));
  }
  ShowTrainingMarks();
  // Kept for CreateChibiChara, which runs after Fill and shows no figure if this is null.
  m_costumeMaster = ChibiCostumeOf(master, GetProxy<MasterProxy>());
  StartTask(AllowPlayerSkillScroll());
}

// Has three cases: not owned (level 1, empty bar), at the cap (full bar and the maximum icon), and
// in between. The icon is switched off first, so only the cap case shows it.
void CardDetailDialog::ShowLevel() {
  m_expMaxIcon->SetActive(false);
  if (!m_targetCard) {
    m_level->SetText(Format("1/{0}", m_cardMaster->LeveLCap()));
    m_expBar->SetValue(0);
    m_levelNextExp->SetText("");
    return;
  }
  const CardDTO& card = *m_targetCard;
  m_level->SetText(Format("{0}/{1}", card.Level(), card.LevelCap()));
  if (card.Level() >= card.LevelCap()) {
    m_expBar->SetValue(1);
    m_levelNextExp->SetText("");
    m_expMaxIcon->SetActive(true);
    return;
  }
  const int next = card.NextExp();
  // Exp counts within the present level: 30 of 120 fills the bar to 0.25 and leaves 90 for the
  // label. A next value of 0 gives a full bar instead of a division by zero.
  m_expBar->SetValue(next > 0 ? static_cast<float>(card.Exp()) / static_cast<float>(next) : 1.f);
  m_levelNextExp->SetText(Format(LocalizationManager::GetText("card_detail_manager/next_level"), next - card.Exp()));
}

void CardDetailDialog::ShowTrainingMarks() {
  const auto nodes =
      GetProxy<MasterProxy>().FindMasters<CardNodeMasterDTO>("card_node_code", m_cardMaster->CardNodeCode());
  CardInfoIconSettings settings;
  // Takes the nodes by pointer, so the list must outlive the settings; both are locals here, with
  // the list declared first. The flags are read directly afterwards, so the callback has nothing
  // to do.
  settings.Setup(&nodes, [] {});
  m_story->SetActive(settings.IsGainStory);
  m_voice->SetActive(settings.IsGainVoice);
  m_charaCostume->SetActive(settings.IsGainLive2DCostume);
  m_chibiCostume->SetActive(settings.IsGainChibiCostume);
}

Task CardDetailDialog::AllowPlayerSkillScroll() {
  // The wait is given in milliseconds: 1500 becomes 1.5 seconds. With the default of 0 there is no
  // real delay.
  co_await Seconds{static_cast<float>(m_playrtSkillWaitTime) / 1000.f};
  m_skillNameScroll.Allow();
}

void CardDetailDialog::OnUpdate() {
  Super::OnUpdate();
  // Runs on each update, including those before Allow; holding back until then is left to the
  // scroll object.
  m_skillNameScroll.Update(*this, m_playerSkill, m_playerSkillMask, m_playrtSkillAnimation);
}

Task CardDetailDialog::CreateChibiChara() {
  const Shared<CharacterMasterDTO>& character = m_cardMaster->CharacterMaster();
  // A card whose character has no chibi costume shows no figure.
  if (!character || !m_costumeMaster || !m_costumeMaster->CostumeDetailMaster()) co_return;
  const ChibiCharaParam param{character->ChibiCharaMaster(), m_costumeMaster->CostumeDetailMaster(),
                              Bind(this, &CardDetailDialog::AddChibiCharacter)};
  const auto container = ChibiCharaManager::CheckWithMotions({{param.chibi, param.costume}}, {FIGURE_MOTION});
  // With no usable data for this figure and motion there is nothing to load, and the dialog simply
  // stays without a figure.
  if (container.ChibiCharaDatas().empty()) co_return;

  // Declared outside the block so that the binder lives on after the loading view is released.
  Shared<IAssetsBindable> binder;
  {
    const LoadingViewHold loading = HoldLoadingView();
    const auto loaded = co_await RequestNewBinder(container.TargetAssetBundleNames());
    // Hands the packs to the page under ChibiCharaKey before the figure is built from them.
    // Failure of either step ends quietly without a figure.
    if (!loaded || !co_await RequestAssetsBinderWait(ChibiCharaKey, *loaded)) co_return;
    binder = *loaded;
  }
  const auto figures = co_await m_chibiCharaManager->RequestChibiCharaBase(
      binder, container.ChibiCharaDatas(), container.ChibiCharaAnimations(), FIGURE_ANIMATOR);
  // The request can fail, return an empty list or hold a null first entry; each is ruled out
  // before the figure is used.
  if (!figures || figures->empty() || !figures->front()) co_return;
  figures->front()->Owner().SetLayerRecursively(Layers::Index(DIALOG_LAYER));
  // Ends in AddChibiCharacter through the bound action.
  param.finish(figures->front());
}

// Replaces the present figure; null only removes it. The holder is put back in place in both
// cases.
void CardDetailDialog::AddChibiCharacter(Ref<ChibiCharaBase> figure) {
  m_chibi->DestroyChildren();
  // The old figure has just been destroyed with the holder's children, so the reference to it must
  // go too.
  m_chibiCharaBase = nullptr;
  if (figure) {
    m_chibiCharaBase = figure;
    figure->SetActive(true);
    // Parent first: the local scale and position set next are then relative to the holder.
    figure->Owner().SetParent(m_chibi);
    figure->GetTransform().SetLocalScale(Vec3(FIGURE_SCALE));
    figure->GetTransform().SetLocalPosition(Vec3(0, 0, FIGURE_DEPTH));
    figure->Owner().SetLayerRecursively(Layers::Index(DIALOG_LAYER));
  }
  // Resets the holder to its parent's origin at scale 1, so the figure's size and depth come only
  // from the constants above.
  m_chibi->SetParent(m_chibiParent);
  m_chibi->GetTransform().SetLocalPosition(Vec3(0));
  m_chibi->GetTransform().SetLocalScale(Vec3(1));
}

void CardDetailDialog::OnCloseButton() {
  PlaySe(SE::COM_CANCEL);
  // Destroyed only once the pop-up has closed, so the closing can play out. The dialog cannot be
  // opened again after this.
  m_popUp->onClose(Bind(this, [this] { Owner().Destroy(); }));
}

void CardDetailDialog::OnCardFullButton() {
  PlaySe(SE::COM_OK_S);
  m_fullCanvas->ShowAndOpen();
}

// Closes only the full picture, which is a pop-up of its own; the dialog beneath stays open.
void CardDetailDialog::OnCardFullBack() {
  PlaySe(SE::COM_OK_S);
  m_fullCanvas->CloseAndHide();
}

}  // namespace tunora
