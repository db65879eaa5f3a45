#pragma once

#include "scenes/view/base_view.h"
#include "server/load/assets_binder.h"

namespace tunora {

/// An asset from the view's binder, as an answer to await, which fails when the view goes first; the binder's own forms
/// are in server/load/assets_binder.h.
///   if (const auto sprite = co_await AssetAnswer<Sprite>(*this, name); sprite && *sprite) m_icon->SetSprite(*sprite);
template <class T>
Answer<Shared<T>> AssetAnswer(BaseView& view, const std::string& fileName) {
  return AssetAnswer<T>(*view.AssetsBinder(), fileName, view);
}

}  // namespace tunora
