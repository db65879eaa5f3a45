#pragma once

#include "presentation/chibi/chibi_figure_order.h"
#include "scenes/ui_scene/ui_base_page.h"
#include "screens/cards/costume/costume_dialog.h"

namespace tunora {

class LoginDTO;
class ProfileCardDTO;

namespace SelectCostumeEvent {
/// The costume decided (a Shared<CostumeMasterDTO>, none when no row was chosen).
inline constexpr ViewEvent<Shared<CostumeMasterDTO>> EVENT_SELECTCOSTUME_DECIDE{"EVENT_SELECTCOSTUME_DECIDE"};
/// Whether the page's own figure shows (bool).
inline constexpr ViewEvent<bool> EVENT_CHIBICHARA_SHOWSTATE{"EVENT_CHIBICHARA_SHOWSTATE"};
}  // namespace SelectCostumeEvent

/// Lets the player choose the costume of a profile card's figure, trying each on a figure, and tells the page.
class SelectCostume : public UIBasePage {
  COMPONENT(SelectCostume, UIBasePage);

 public:
  static const std::vector<std::string> CostumeDialogChibiCharaMotionNames;
  static constexpr char AnimatorNameCostume[] = "Costume";

  /// The caller has loaded the costumes' icons; its scene builds the figures that try them on.
  void Open(Shared<ProfileCardDTO> card, Shared<LoginDTO> login, Ref<UIIconBuilder> iconBuilder,
            ChibiFigureBuild buildFigure);
  void DecideButtonInteractable(bool isInteractable);
  bool IsOpen() const;

 private:
  void OnStart() override;
  Task OpenCo(Shared<ProfileCardDTO> card, Shared<LoginDTO> login, Ref<UIIconBuilder> iconBuilder);
  void ShowDialog(const Shared<ProfileCardDTO>& card, const LoginDTO& login, std::vector<std::string> ownedCodes,
                  const Ref<UIIconBuilder>& iconBuilder);
  void CreatePreview(const std::string& costumeCode);
  Task ShowPreview(ChibiFigureOrder order, Ref<CostumeDialog> dialog);
  void OnDecide(Shared<CostumeMasterDTO> costume);
  void OnCancel();
  void Hide();

  Ref<CostumeDialog> m_CostumeDialogPrefab;
  Ref<GameObject> m_DialogParent;

  Ref<CostumeDialog> m_CostumeDialog;
  std::optional<CostumeDialog::CostumeDataPack> m_CurrentCostumeDataPack;
  Shared<CharacterMasterDTO> m_Character;
  ChibiFigureBuild m_buildFigure;
  bool m_IsOpening = false;
  /// From decide or cancel until the dialog is hidden.
  bool m_IsClosing = false;
};

}  // namespace tunora
