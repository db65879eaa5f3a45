#include "proxies/story/story_resources.h"

// A downloaded story's list of what it needs, after any damage: every name that it gives is one to load, and every
// pack of which all is unpacked is also one to load first.
extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
  const auto resources = tunora::StoryResources::Parse({data, size}, size % 2 == 0);
  for (const auto* names : {&resources.preloadNames, &resources.unpackAssetNames, &resources.unpackAssetBundleNames}) {
    if (std::ranges::count(*names, std::string()) != 0) std::abort();
  }
  for (const std::string& pack : resources.unpackAssetBundleNames) {
    if (std::ranges::count(resources.preloadNames, pack) == 0) std::abort();
  }
  return 0;
}
