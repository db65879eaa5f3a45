#pragma once

#include <string>
#include <vector>

#include "engine/core/record.h"

namespace tunora {

/// What a dialog of the story scene asks the scene to load before it shows: the packs, and what to do when they are
/// there.
class PreloadParam {
 public:
  PreloadParam(Action<> finishCallback, std::vector<std::string> assetBundleNames)
      : m_AssetBundleNames(std::move(assetBundleNames)), m_FinishCallback(std::move(finishCallback)) {}

  const std::vector<std::string>& AssetBundleNames() const { return m_AssetBundleNames; }
  const Action<>& FinishCallback() const { return m_FinishCallback; }

 private:
  std::vector<std::string> m_AssetBundleNames;
  Action<> m_FinishCallback;
};

}  // namespace tunora
