#pragma once

#include "scenes/dialog/base_dialog.h"
#include "screens/song_select/boost/boost_contents.h"

namespace engine {
class Button;
class ScrollView;
}  // namespace engine

namespace tunora {

class MusicSelectProxy;
class SeriesProxy;
class UserDTO;

/// Lets the player choose to pay a multiple of a song's price for a multiple of its rewards.
class BoostDialogBase : public BaseDialog {
  COMPONENT(BoostDialogBase, BaseDialog);

 public:
  using DecideAction = BoostContentsBase::SelectAction;

  /// Builds the rows for the proxy's selected song. No user keeps the one given before.
  virtual void Initialize(Ref<MusicSelectProxy> proxy, Shared<UserDTO> user);
  void InitializeForSeries(const SeriesProxy& proxy, Shared<UserDTO> user, int requiredActionPoint);
  /// Before each opening: selects that row, or builds new rows if the song is of the other kind now.
  void Setup(Ref<MusicSelectProxy> proxy, int index);
  /// Bind the callback.
  void Open(DecideAction decideAction);
  void SetHelpDialog(Action<> action);

  virtual void SetDefalultContent(int index);
  /// -1 when no row fits.
  virtual int GetCurrentContentIndex(int magnification, const std::string& itemCode);
  virtual std::string BoostText() const;
  virtual void ResetMagnification();

  void OnDecide();
  void OnCancel();

 protected:
  void CreateApContents(const std::vector<Shared<MusicBoostDTO>>& boosts, int requiredActionPoint);
  void OnMagnification(int magnification, std::string itemCode);
  /// Keeps the choice for the next order page.
  virtual void StoreChoice(MusicSelectProxy& proxy) const;

  Ref<Text> m_TitleText;
  Ref<ScrollView> m_Scroll;
  Ref<GameObject> m_ContentParent;
  std::vector<Ref<BoostContentsBase>> m_BoostContents;
  int m_Magnification = 1;
  std::string m_ItemMasterCode;

 private:
  /// A row can be chosen if `required` times its multiple is within `limit`.
  void CreateContents(const std::vector<Shared<MusicBoostDTO>>& boosts, int limit, int required);
  void RemoveContents();

  Ref<BoostItemContents> m_ContentBase;
  Ref<Button> m_HelpButton;
  DecideAction m_DecideAction;
  Shared<UserDTO> m_UserDto;
  /// None in a series event.
  Ref<MusicSelectProxy> m_musicSelectProxy;
  bool m_IsEvent = false;
};

/// The boosts that are paid with action points or event medals.
class BoostDialog : public BoostDialogBase {
  COMPONENT(BoostDialog, BoostDialogBase);
};

}  // namespace tunora
