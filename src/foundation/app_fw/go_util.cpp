/*
 * Loads assets by path, clones templates into the scene, and finds, moves, fills and destroys
 * objects. Creation from a path loads the asset, unwraps its prefab and clones the root, each step
 * passing an empty result on to the next check. EC limits repeated load errors, by calling place
 * or by path.
 */
#include "foundation/app_fw/go_util.h"

#include "engine/graphics/image.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/text/text.h"
#include "foundation/app_fw/ec.h"

namespace tunora::AppFw::GoUtil {
namespace {

ResourceLoadFunc s_resourceLoadFunc;

void ReportUnreadable(const std::string& path) { Debug::LogError("読めない path : " + path); }

}  // namespace

Shared<Asset> ResourcesLoad(const std::string& path, std::source_location site) {
  if (Shared<Asset> asset = LocalizationManager::LoadResource(path)) return asset;
  // Once a load function is set, its answer is final: an empty one is returned without a log here.
  if (s_resourceLoadFunc) return s_resourceLoadFunc(path);
  // Counted by the calling line, not by path, so a loop over ten bad paths logs one error here.
  if (EC::Once(site)) ReportUnreadable(path);
  return nullptr;
}

void SetResourceLoadFunc(ResourceLoadFunc function, std::source_location site) {
  if (s_resourceLoadFunc && EC::Once(site)) Debug::LogError("既に設定済みですが大丈夫ですか？");
  s_resourceLoadFunc = std::move(function);
}

Ref<GameObject> CreateGo_FromPath(const std::string& path, const Ref<GameObject>& parent) {
  const Shared<Asset> asset = ResourcesLoad(path);
  if (!asset) {
    // Counted per path, because all calls from here share one place in ResourcesLoad.
    if (EC::Check(path, 1)) ReportUnreadable(path);
    return nullptr;
  }
  const Ref<GameObject> object = CreateGo_FromTemplate(asset, parent);
  // "AppFw/App/AppPF" gives "AppPF". Without a slash, rfind returns npos, which plus 1 wraps to 0,
  // and the whole path is the name.
  if (object) object->SetName(path.substr(path.rfind('/') + 1));
  return object;
}

Ref<GameObject> CreateGo_FromTemplate(const Shared<Asset>& obj, const Ref<GameObject>& parent) {
  const Shared<Prefab> prefab = obj.As<Prefab>();
  // Only an asset of another kind is rejected here; an empty `obj` goes on to the overload below,
  // which logs it.
  if (obj && !prefab) {
    Debug::LogError("作れませんでした:" + obj->Name());
    return nullptr;
  }
  return CreateGo_FromTemplate(prefab ? prefab->Root() : Ref<GameObject>(), parent);
}

Ref<GameObject> CreateGo_FromTemplate(const Ref<GameObject>& obj, const Ref<GameObject>& parent) {
  if (!obj) {
    Debug::LogError("obj is Null");
    return nullptr;
  }
  const Ref<GameObject> object = obj->Clone(parent);
  object->SetName(obj->Name());
  return object;
}

void ReportNotCreated(const std::string& path) {
  // Shares its tally with CreateGo_FromPath, so a path already reported there as unreadable is not
  // reported again.
  if (EC::Check(path, 1)) Debug::LogError("作成できませんでした:" + path);
}

Ref<GameObject> GetChildGo(const Ref<GameObject>& go, std::string_view name, bool isCheck) {
  // Needs a present `go`, unlike GetParentGo, which accepts an empty one.
  const Ref<GameObject> child = go->Find(name);
  if (!child && isCheck) Debug::LogErrorFormat("指定のノードありません:({0}|{1})", go->Name(), name);
  return child;
}

Ref<GameObject> GetParentGo(const Ref<GameObject>& go) { return go ? go->Parent() : nullptr; }

bool SetParent(const Ref<GameObject>& go, const Ref<GameObject>& parentGo, bool worldPositionStays) {
  if (!go || !parentGo) return false;
  go->SetParent(parentGo, worldPositionStays ? Keep::WorldPlacement : Keep::LocalPlacement);
  return true;
}

bool SetParent(const Ref<Component>& mb, const Ref<Component>& parentMb, bool worldPositionStays) {
  return mb && parentMb && SetParent(mb->GetObject(), parentMb->GetObject(), worldPositionStays);
}

void SafeDeleteGo(const Ref<GameObject>& go) {
  if (go) go->Destroy();
}

// The temporary from std::exchange can bind only to the const overload, so this does not call
// itself. The variable is already empty when Destroy runs.
void SafeDeleteGo(Ref<GameObject>& go) { SafeDeleteGo(std::exchange(go, nullptr)); }

bool SetChildText(const Ref<GameObject>& go, std::string_view childName, std::string str) {
  // A missing child is not logged, only answered with false, while SetChildSprite logs it.
  const Ref<Text> text = GetChildComponent<Text>(go, childName);
  if (text) text->SetText(std::move(str));
  return static_cast<bool>(text);
}

void SetChildSprite(const Ref<GameObject>& go, std::string_view childName, const Shared<Sprite>& sprite) {
  if (const Ref<GameObject> child = GetChildGo(go, childName, true)) SetSprite(child, sprite);
}

void SetSprite(const Ref<GameObject>& go, const Shared<Sprite>& sprite) {
  // An image takes precedence over a sprite renderer; an object with neither is left as it is,
  // without a log.
  if (const Ref<Image> image = go->GetComponent<Image>()) {
    image->SetSprite(sprite);
  } else if (const Ref<SpriteRenderer> renderer = go->GetComponent<SpriteRenderer>()) {
    renderer->SetSprite(sprite);
  }
}

}  // namespace tunora::AppFw::GoUtil
