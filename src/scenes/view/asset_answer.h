#pragma once

#include "foundation/async/answer.h"
#include "scenes/view/base_view.h"

namespace tunora {

/// An asset from a binder, as an answer to await: none when the binder has no such asset. The first form is bound to
/// the view, and fails when the view goes first.
///   if (const auto sprite = co_await AssetAnswer<Sprite>(*this, name); sprite && *sprite) m_icon->SetSprite(*sprite);
template <class T>
Answer<Shared<T>> AssetAnswer(BaseView& view, const std::string& fileName) {
  Answer<Shared<T>> asset;
  view.AssetsBinder()->LoadAssetAsync<T>(fileName, Bind(&view, asset.Setter()));
  return asset;
}
template <class T>
Answer<Shared<T>> AssetAnswer(IAssetsBinder& binder, const std::string& fileName) {
  Answer<Shared<T>> asset;
  binder.LoadAssetAsync<T>(fileName, asset.Setter());
  return asset;
}

// A binder's assets unpacked, as answers to await: all of them, those of the packs named, or those named.
inline Answer<> UnpackAllAnswer(IAssetsBinder& binder) {
  Answer<> unpacked;
  binder.UnpackAll(unpacked.Setter());
  return unpacked;
}
inline Answer<> UnpackPacksAnswer(IAssetsBinder& binder, const std::vector<std::string>& packNames) {
  Answer<> unpacked;
  binder.UnpackAssetBundles(packNames, unpacked.Setter());
  return unpacked;
}
inline Answer<> UnpackAssetsAnswer(IAssetsBinder& binder, const std::vector<std::string>& assetNames) {
  Answer<> unpacked;
  binder.Unpack(assetNames, unpacked.Setter());
  return unpacked;
}

}  // namespace tunora
