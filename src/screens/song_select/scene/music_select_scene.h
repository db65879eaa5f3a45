#pragma once

#include "engine/animation/tween.h"
#include "scenes/ui_scene/ui_scene_base.h"
#include "scenes/view/music_select_event.h"

namespace engine {
class RawImage;
}

namespace tunora {

class ChibiCharaManager;
class EventMasterDTO;
class MusicDTO;
class MusicSelectPage;
class MusicSelectProxy;
class OrderIconManager;
class OrderPage;
class OrderSelectCardPage;
class OrderVoice;
class RankDTO;

/// Where a play is chosen: the song list, then the order page with its card picker. The scene keeps the background,
/// the intro and the figures for its pages, and saves the edited decks on every way out.
class MusicSelectScene : public UISceneBase {
  COMPONENT(MusicSelectScene, UISceneBase);

 public:
  static constexpr char MusicSelectPrefabName[] = "out_game/music_select/music_select_page.prefab";
  static constexpr char OrderPrefabName[] = "out_game/music_select/order_page.prefab";
  static constexpr char ChibiCharaKey[] = "ChibiChara";
  static constexpr char DialogChibiCharaKey[] = "DialogChibiChara";

  void ChangeScene(SceneName sceneName, bool shouldPushCurrentScene) override;
  void CallScene(SceneName sceneName, bool shouldPushCurrentScene) override;
  void ReturnScene(bool shouldPushCurrentScene) override;
  using UISceneBase::ChangePage;
  void ChangePage(const std::string& nextPageName, bool shouldDestroyCurrentPage) override;
  void JumpSceneByBanner(Shared<BannerDTO> banner) override;

 protected:
  Task Prepare() override;
  void SceneIn() override;
  void UpdateBgm() override;
  void OnDisable() override;
  Task PlayTutorialSequence() override;
  void OnChangeSceneByMenu(Action<> onFinish) override { StartTask(WaitLoadCo(std::move(onFinish), true)); }

 private:
  using ChibiRequest = MusicSelectEvent::CreateChibiCharaParam;

  void AddHandlers();
  /// Runs the action once no figure is being built and, if asked for, the decks are saved.
  Task WaitLoadCo(Action<> action, bool savesDecks);
  Task WaitForFigure();
  void GoToProfile(Shared<RankDTO> rank);
  void PlayIntro(std::string songName);
  void ChangeBgTexture(Shared<Texture> texture);
  static void ResizeBg(RawImage& image, MusicTermTypes term);
  Task GoToRhythm(MusicSelectEvent::GoToRhythmParam param);
  /// Fetches the song and tries it, again and again for as long as it is damaged and the player agrees.
  Task DownloadSong(std::string songName, Action<bool> onFinish);
  Task GuideToFirstPlay();
  Task GuideToStory();

  // music_select_scene_deck.cpp
  void PrepareDeckPages();
  void AddDeckPageHandlers();
  Task ChangeOrderPage(bool isFromCardList);
  Task ChangeCardSelectPage();
  void OnCardClick(MusicSelectEvent::CardClickParam param);
  Task OnCardPicked(Shared<CardDTO> card);
  Task CardSelectToOrderList(Shared<CardDTO> card);
  Task LoadVoice(Shared<CardDTO> card, Action<> onLoaded);
  void OnBack();
  void OnPlayDeclined();
  bool IsCostumeDialog(const ChibiRequest& request) const;

  // music_select_scene_assets.cpp
  Task LoadMusics();
  Task CheckExpireMusics();
  PackPaths CollectAssetBundleNamesForDownload() const;
  PackPaths CollectAssetBundleNamesForPreload(const Shared<EventMasterDTO>& specialEvent);
  PackPaths CollectAssetBundleNamesForOrder();
  PackPaths CostumeIconPacks(const std::string& characterCode);
  void StartPreloadAssetBundleJacketTexture(Shared<MusicDTO> music, Action<> onFinish);
  Task PreloadChibiCharaCostume(Shared<CardDTO> card);
  AsyncWaitObject<Shared<IAssetsBindable>> RequestNewBinder(const PackPaths& paths);
  void CreateChibiChara(ChibiRequest request);
  Task UpdateCreateChibiChara();
  Task BuildChibiChara(ChibiRequest request);
  bool IsCreateChibiCharaPage(const ChibiRequest& request) const;

  Ref<RawImage> m_inBg;
  /// Holds the picture before, while that fades.
  Ref<RawImage> m_outBg;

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
  /// Only the newest request is built.
  std::optional<ChibiRequest> m_chibiCharaRequest;
  bool m_isLoadingChibiChara = false;
};

}  // namespace tunora
