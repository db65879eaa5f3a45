#include "engine/assets/pack.h"
#include "engine/assets/text_asset.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture.h"

// A downloaded pack of assets after any damage: its zip, its index, and its texts and pictures, loaded in every way
// that the game asks for them. A pack may be refused, and an asset missing, but nothing else may go wrong.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::Shared<engine::Pack> pack;
  try {
    pack = engine::Pack::OpenMemory(std::vector<uint8_t>(data, data + size));
  } catch (const engine::PackError&) {
    return 0;
  }
  for (const std::string& name : pack->AssetNames()) {
    if (!pack->Contains(name)) std::abort();
    pack->MetaOf(name);
    pack->NamesInFolder(name.substr(0, name.rfind('/') + 1));
    pack->Load(name);
    pack->Load<engine::Texture>(name);
    pack->Load<engine::Sprite>(name);
    pack->Load<engine::TextAsset>(name);
  }
  pack->LoadAll();
  pack->Unload();
  return 0;
}
