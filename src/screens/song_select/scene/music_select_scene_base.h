#pragma once

#include <optional>
#include "presentation/chibi/chibi_figure_order.h"
#include "scenes/ui_scene/ui_scene_base.h"
#include "scenes/view/music_select_event.h"

namespace tunora {

class CardDTO;
class ChibiCharaManager;
class MusicSelectPage;
class MusicSelectProxy;
class OrderIconManager;
class OrderPage;
class OrderSelectCardPage;
class OrderVoice;
class RankDTO;

/// What the song list and the parade share: a song page, the order page with its card picker, the intro of the
/// chosen song, the opponent's figure, the song packs and the start of a play. Every way out saves the edited decks
/// and waits for the figure being built.
class MusicSelectSceneBase : public UISceneBase {
  COMPONENT(MusicSelectSceneBase, UISceneBase);

 public:
  static constexpr char ChibiCharaKey[] = "ChibiChara";
  static constexpr char DialogChibiCharaKey[] = "DialogChibiChara";

  void ChangeScene(SceneName sceneName, bool shouldPushCurrentScene) override;
  void CallScene(SceneName sceneName, bool shouldPushCurrentScene) override;
  void ReturnScene(bool shouldPushCurrentScene) override;
  using UISceneBase::ChangePage;
  void ChangePage(const std::string& nextPageName, bool shouldDestroyCurrentPage) override;
  void JumpSceneByBanner(Shared<BannerDTO> banner) override;
  /// Whether a figure that a page asked for is still being built.
  bool IsLoadingChibiChara() const { return m_isLoadingChibiChara; }

 protected:
  using ChibiRequest = MusicSelectEvent::CreateChibiCharaParam;

  /// The templates of the song page and of the order page.
  virtual std::string SongPagePath() const = 0;
  virtual std::string OrderPagePath() const = 0;
  /// What plays while the chosen song has no intro; empty for silence.
  virtual std::string IdleMusicName() const { return ""; }
  /// Whether the question about a large download is left out while a song pack is fetched.
  virtual bool SuspendsDownloadCheck() const { return true; }
  /// Whether the order page waits for the picked card's voice before it comes back.
  virtual bool WaitsForVoice() const { return true; }
  /// The boost item that the play is to use.
  virtual std::string BoostItemCode(const MusicSelectEvent::GoToRhythmParam& param) const {
    return param.itemMasterCode;
  }

  void UpdateBgm() override;
  void OnDisable() override;
  void OnChangeSceneByMenu(Action<> onFinish) override { StartTask(WaitLoadCo(std::move(onFinish), true)); }

  /// The handlers that both scenes register, the order road's among them.
  void AddSharedHandlers();
  /// Runs the action once no figure is being built and, if asked for, the decks are saved.
  Task WaitLoadCo(Action<> action, bool savesDecks);
  void GoToProfile(Shared<RankDTO> rank);
  void PlayIntro(std::string songName);
  Task GoToRhythm(MusicSelectEvent::GoToRhythmParam param);
  /// Fetches the song and tries it, again and again for as long as it is damaged and the player agrees.
  Task DownloadSong(std::string songName, Action<bool> onFinish);

  // music_select_scene_base_assets.cpp
  Task CheckExpireMusics();
  PackPaths CollectAssetBundleNamesForOrder();
  PackPaths CostumeIconPacks(const std::string& characterCode);
  Task PreloadChibiCharaCostume(Shared<CardDTO> card);
  /// Builds the figure once the builds before it have ended, unless a newer request comes first.
  Answer<MusicSelectEvent::ChibiFigure> RequestFigure(ChibiRequest request);
  /// RequestFigure, for a page to be handed.
  MusicSelectEvent::ChibiFigureBuild FigureBuild();
  Task WaitForFigure();

  // music_select_scene_base_deck.cpp
  void PrepareDeckPages();
  Task ChangeOrderPage(bool isFromCardList);

  Ref<MusicSelectProxy> m_proxy;
  std::string m_introSongName;
  // Of the three pages, only the one that is shown exists.
  Ref<MusicSelectPage> m_MusicSelectPage;
  Ref<OrderPage> m_orderPage;
  Ref<OrderSelectCardPage> m_orderSelectCard;
  Shared<OrderIconManager> m_orderIconManager;
  Ref<OrderVoice> m_orderVoice;
  Shared<Sprite> m_specialEventSpSprite;
  int m_HaveAutoTicket = 0;
  Ref<ChibiCharaManager> m_chibiCharaManager;

 private:
  void AddDeckPageHandlers();
  /// The packs of a character's costume icons, which the order page's picker shows.
  static Task PreloadCostumeIcons(Ref<MusicSelectSceneBase> scene, std::string characterCode);
  Task ChangeCardSelectPage();
  void OnCardClick(MusicSelectEvent::CardClickParam param);
  Task OnCardPicked(Shared<CardDTO> card);
  Task CardSelectToOrderList(Shared<CardDTO> card);
  void OnBack();
  void OnPlayDeclined();
  bool IsCostumeDialog(const ChibiRequest& request) const;

  using FigureOrders = ChibiFigureOrders<ChibiRequest, MusicSelectEvent::ChibiFigure>;

  Task UpdateCreateChibiChara();
  Task BuildChibiChara(FigureOrders::Taken taken);
  bool IsCreateChibiCharaPage(const ChibiRequest& request) const;

  /// Only the newest request is built.
  FigureOrders m_figureOrders;
  bool m_isLoadingChibiChara = false;
};

}  // namespace tunora
