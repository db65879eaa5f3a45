#pragma once

#include "scenes/ui_scene/ui_scene_base.h"

namespace tunora {

class LoadingManager;
class LoadingPage;

/// Makes the client ready to play: master tables, login, songs and packs. It then jumps to where the player's tutorial
/// stands, or into the chain that leads home.
class Loading : public UISceneBase {
  COMPONENT(Loading, UISceneBase);

 private:
  Task Prepare() override;
  void OnStart() override;

  Task PreloadCharaReccomendAssets();
  Task LoadCharaRecommendTextures();
  void PlayPageVoice(int index);

  /// Loads all the data, and lists the packs to download.
  Task CheckSkip();
  PackPaths CollectAssetBundleNames();
  PackPaths CollectTutorialAssetBundleNames();
  PackPaths CollectSystemSettingVoiceAssetBundleNames();
  void CheckDownloadSkipContents();

  Task DownloadAssetsForce();
  Task DownloadAssets();
  Task GoToNextScene();
  Task PrepareForTutorial();

  Ref<LoadingManager> m_loadingManager;
  Ref<GameObject> m_RecommendGroup;
  Ref<LoadingPage> m_loadingPage;
  Ref<GameObject> m_arrowsParent;
  /// Picture i shows the character who speaks voice i.
  std::vector<std::string> PageCharaTextureNames;
  PackPaths m_downloadFileNames;
  /// No master tables are stored, so the pages show while those are fetched too.
  bool m_isForceMode = false;
};

}  // namespace tunora
