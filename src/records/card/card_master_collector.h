#pragma once

#include <string>
#include <vector>

#include "engine/core/shared.h"

namespace tunora {

class CardMasterDTO;

/// Lists what a screen must load to show records of one kind: the packs of several, and the assets of one.
template <class T>
class AssetCollector {
 public:
  virtual ~AssetCollector() = default;
  /// Without empty names, in the records' order.
  virtual std::vector<std::string> CollectAssetBundleNames(const std::vector<Shared<T>>& records) const = 0;
  virtual std::vector<std::string> CollectAssetNames(const T& record) const = 0;
};

/// A card's packs (its two pictures', and its character's card and script packs), and the pictures and script that
/// showing it in full takes.
class CardMasterCollector : public AssetCollector<CardMasterDTO> {
 public:
  std::vector<std::string> CollectAssetBundleNames(const std::vector<Shared<CardMasterDTO>>& cards) const override;
  std::vector<std::string> CollectAssetNames(const CardMasterDTO& card) const override;
};

}  // namespace tunora
