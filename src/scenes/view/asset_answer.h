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

}  // namespace tunora
