/*
 * Runs the costume dialog for a profile card's figure. Open asks the server which costumes the
 * player owns, ShowDialog gathers them into a data pack for the dialog, and each row chosen has a
 * preview figure built by the function the scene passed in. Deciding or cancelling closes the
 * dialog and ends in Hide; only deciding dispatches the costume to the page. The data pack exists
 * from ShowDialog until Hide, and the previews depend on it.
 */
#include "screens/player/profile/select_costume.h"

#include "engine/widgets/button.h"
#include "proxies/character/character_proxy.h"
#include "proxies/character/costume_proxy.h"
#include "proxies/profile/profile_proxy.h"
#include "records/card/card_dto.h"
#include "records/card/card_master_dto.h"
#include "records/character/character_dto.h"
#include "records/character/character_master_dto.h"
#include "records/costume/character_costume_collection_dto.h"
#include "records/costume/costume_master_dto.h"
#include "records/profile/profile_card_dto.h"
#include "records/user/login_dto.h"
#include "screens/player/profile/edit_profile_events.h"

namespace tunora {
namespace {

/// The key under which the scene keeps the preview's packs, apart from the page's own figure.
constexpr char PREVIEW_KEY[] = "ChibiChara";
constexpr int CHIBI_COSTUMES = static_cast<int>(CostumeMasterDTO::CostumeTypes::Chibichara);

}  // namespace

const std::vector<std::string> SelectCostume::CostumeDialogChibiCharaMotionNames{"M_H4001_00_00_L_LOOP"};

DESCRIBE(SelectCostume) { REQUIRED_FIELDS(m_CostumeDialogPrefab, m_DialogParent); }

void SelectCostume::OnStart() {
  Super::OnStart();
  // Open calls this method too, so the check keeps a second run from cloning another dialog.
  if (m_CostumeDialog) return;
  m_CostumeDialog = Clone(m_CostumeDialogPrefab, m_DialogParent);
  m_CostumeDialog->SetActive(false);
}

// Covers the wait for the server as well as the dialog itself, which stays active until Hide and
// so counts as open while it closes.
bool SelectCostume::IsOpen() const {
  return m_IsOpening || (m_CostumeDialog && m_CostumeDialog->Owner().IsActiveSelf());
}

void SelectCostume::Open(Shared<ProfileCardDTO> card, Shared<LoginDTO> login, Ref<UIIconBuilder> iconBuilder,
                         ChibiFigureBuild buildFigure) {
  if (IsOpen()) return;
  m_buildFigure = std::move(buildFigure);
  // Makes sure that the dialog exists even if Open comes before the component's own start; OpenCo
  // uses it at once.
  OnStart();
  m_IsOpening = true;
  StartTask(OpenCo(std::move(card), std::move(login), std::move(iconBuilder)));
}

Task SelectCostume::OpenCo(Shared<ProfileCardDTO> card, Shared<LoginDTO> login, Ref<UIIconBuilder> iconBuilder) {
  // OnDecide and OnCancel switch the button off, and the dialog is reused, so each opening has to
  // switch it on again.
  DecideButtonInteractable(true);
  std::vector<std::string> ownedCodes;
  {
    // The block ends the hold on the loading view before the dialog is shown.
    const LoadingViewHold loading = HoldLoadingView();
    // A failed request leaves the player with no costume of their own: every row is then locked.
    if (const auto owned = co_await GetProxy<CharacterProxy>().RequestCharacterCostumes(card->Card()->Character()->Id(),
                                                                                        CHIBI_COSTUMES)) {
      for (const auto& entry : (*owned)->GetCharacterCostumeCollections()) {
        if (entry->CostumeMaster()) ownedCodes.push_back(entry->CostumeMaster()->Code());
      }
    }
  }
  // No wait lies between clearing this flag and activating the dialog in ShowDialog, so IsOpen
  // does not turn false in between.
  m_IsOpening = false;
  ShowDialog(card, *login, std::move(ownedCodes), iconBuilder);
}

void SelectCostume::ShowDialog(const Shared<ProfileCardDTO>& card, const LoginDTO& login,
                               std::vector<std::string> ownedCodes, const Ref<UIIconBuilder>& iconBuilder) {
  m_CostumeDialog->SetActive(true);
  m_IsClosing = false;
  const Shared<CardDTO>& owned = card->Card();
  m_Character = owned->CharacterMaster();
  // Collects the default costumes of all the player's cards of this character, not just the card
  // being edited. Two cards with defaults A and B give both; two cards sharing A give it once, as
  // this is a set.
  std::set<std::string> defaults;
  for (const Shared<CardDTO>& other : login.Cards()) {
    if (other->CharacterMaster()->Code() == m_Character->Code() && other->DefaultChibiCostumeMaster())
      defaults.insert(other->DefaultChibiCostumeMaster()->Code());
  }
  // Filled before the dialog is set up, because the row callback and CreatePreview read it.
  m_CurrentCostumeDataPack = CostumeDialog::CostumeDataPack{
      .defaultCostume = owned->DefaultChibiCostumeMaster(),
      .costumes = GetProxy<CostumeProxy>().GetChibicharaCostumes(m_Character->Code()),
      .userCostumeMasterCodes = std::move(ownedCodes),
      .possessedCardDefaultCostumeCodes = std::move(defaults),
  };
  const Shared<CostumeMasterDTO> chosen = card->CostumeMaster();
  const std::string selectedCode = chosen ? chosen->Code() : "";
  const int64_t serverTime = GetProxy<ProfileProxy>().ServerTime().UnixSeconds();
  m_CostumeDialog->Setup(*m_CurrentCostumeDataPack, selectedCode, iconBuilder,
                         Bind(this,
                              [this](const Shared<CostumeMasterDTO>& costume) {
                                // A row reported after Hide finds no data pack and is ignored, as
                                // is a row without a costume.
                                if (m_CurrentCostumeDataPack && costume) CreatePreview(costume->Code());
                              }),
                         serverTime);
  // Removes any figure left in the dialog; the callback given to Open then creates the one for the
  // costume now selected.
  m_CostumeDialog->DeleteChibiCharacter();
  m_CostumeDialog->Open(Bind(this, [this, selectedCode] { CreatePreview(selectedCode); }));
  m_CostumeDialog->SetCallback(Bind(this, &SelectCostume::OnDecide), Bind(this, &SelectCostume::OnCancel));
}

// Needs the data pack, so it may run only between ShowDialog and Hide. Without a build function
// there is no preview, but the dialog can still be used.
void SelectCostume::CreatePreview(const std::string& costumeCode) {
  if (!m_buildFigure) return;
  const Shared<CostumeMasterDTO> costume = m_CurrentCostumeDataPack->FindOrDefault(costumeCode);
  StartTask(ShowPreview({.costume = costume ? costume->CostumeDetailMaster() : nullptr,
                         .character = m_Character,
                         .motionNames = CostumeDialogChibiCharaMotionNames,
                         .animatorBaseName = AnimatorNameCostume,
                         .key = PREVIEW_KEY},
                        m_CostumeDialog));
}

// The order and the dialog are taken by value, so they last across the wait. The dialog is tested
// only afterwards, since it may have gone while the figure was being built.
Task SelectCostume::ShowPreview(ChibiFigureOrder order, Ref<CostumeDialog> dialog) {
  const auto figure = co_await m_buildFigure(std::move(order));
  if (figure && dialog) dialog->AddChibiCharacter(*figure);
}

void SelectCostume::DecideButtonInteractable(bool isInteractable) {
  if (const Ref<Button>& button = m_CostumeDialog->DecideButton()) button->SetInteractable(isInteractable);
}

void SelectCostume::OnDecide(Shared<CostumeMasterDTO> costume) {
  // The exchange sets the flag and returns its old value, so the first of decide and cancel goes
  // through and any later tap on either is dropped.
  if (std::exchange(m_IsClosing, true)) return;
  DecideButtonInteractable(false);
  DispatchOptionalViewEvent(SelectCostumeEvent::EVENT_CHIBICHARA_SHOWSTATE, false);
  m_CostumeDialog->Close(Bind(this, [this, costume] {
    // Sent once the dialog has closed and before Hide. The costume is captured by value, so
    // clearing the data pack does not affect it; it may be null when no row was chosen.
    DispatchViewEvent(SelectCostumeEvent::EVENT_SELECTCOSTUME_DECIDE, costume);
    Hide();
  }));
}

// Closes without an event, so the page hears nothing and keeps its costume.
void SelectCostume::OnCancel() {
  if (std::exchange(m_IsClosing, true)) return;
  DecideButtonInteractable(false);
  m_CostumeDialog->Close(Bind(this, &SelectCostume::Hide));
}

void SelectCostume::Hide() {
  m_CostumeDialog->DeleteChibiCharacter();
  // From here IsOpen is false and the dialog can be opened again.
  m_CostumeDialog->SetActive(false);
  m_CurrentCostumeDataPack.reset();
}

}  // namespace tunora
