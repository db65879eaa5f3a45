#pragma once

#include <set>

#include "scenes/dialog/base_dialog.h"
#include "scenes/icons/ui_icon_builder.h"

namespace engine {
class Button;
class ScrollView;
}  // namespace engine

namespace tunora {

class ChibiCharaBase;
class CostumeDialogListItem;

/// Tells how a locked costume is obtained.
class CostumeConditionDialog : public BaseDialog {
  COMPONENT(CostumeConditionDialog, BaseDialog);

 public:
  void Show(const CostumeMasterDTO& costume);

 private:
  Ref<Text> m_costumeText;
  Ref<Text> m_conditionText;
};

/// Lets the player pick one of a character's costumes. The caller builds the preview figures and applies the choice.
class CostumeDialog : public BaseDialog {
  COMPONENT(CostumeDialog, BaseDialog);

 public:
  using CostumeAction = Action<Shared<CostumeMasterDTO>>;

  struct CostumeDataPack {
    Shared<CostumeMasterDTO> FindOrDefault(const std::string& code) const;
    bool IsUsable(const CostumeMasterDTO& costume) const;
    /// Those that the player has or may yet get, in display order.
    std::vector<Shared<CostumeMasterDTO>> Listed(int64_t serverTime) const;

    Shared<CostumeMasterDTO> defaultCostume;
    std::vector<Shared<CostumeMasterDTO>> costumes;
    std::vector<std::string> userCostumeMasterCodes;
    std::set<std::string> possessedCardDefaultCostumeCodes;
  };

  // Bind the callbacks.
  /// The rows appear one in each frame, so the dialog must be active.
  void Setup(const CostumeDataPack& pack, const std::string& selectedCode, const Ref<UIIconBuilder>& iconBuilder,
             CostumeAction selectCallback, int64_t serverTime);
  /// `decide` gets none when no row is selected.
  void SetCallback(CostumeAction decide, Action<> cancel);
  /// None empties the preview.
  void AddChibiCharacter(const Ref<ChibiCharaBase>& figure);
  void DeleteChibiCharacter();
  void PlayAnimation(const std::string& state);
  /// The button that decides, for a caller that must keep it from deciding twice.
  const Ref<Button>& DecideButton() const { return m_decideButton; }
  /// The window that grows as the dialog opens and shrinks as it closes.
  const Ref<GameObject>& Window() const { return m_window; }

 private:
  Task CreateRows(CostumeDataPack pack, std::string selectedCode, Ref<UIIconBuilder> iconBuilder, int64_t serverTime);
  void OnSelect(Shared<CostumeMasterDTO> costume);
  void OnCondition(Shared<CostumeMasterDTO> costume);

  Ref<ScrollView> m_scroll;
  Ref<GameObject> m_content;
  Ref<CostumeDialogListItem> m_itemPrefab;
  Ref<GameObject> m_chibi;
  Ref<CostumeConditionDialog> m_costumeConditionDialogPrefab;
  Ref<Button> m_decideButton;
  Ref<GameObject> m_window;

  Ref<CostumeConditionDialog> m_costumeConditionDialog;
  std::vector<Ref<CostumeDialogListItem>> m_itemList;
  CostumeAction m_selectCallback;
  TaskHandle m_rowTask;
  Ref<ChibiCharaBase> m_chibiCharaBase;
};

}  // namespace tunora
