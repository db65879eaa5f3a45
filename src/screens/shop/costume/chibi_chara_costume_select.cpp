/*
 * Shows the shop's costumes for small figures: a row with an icon for each entry, and a figure
 * that wears the chosen one. Setup gathers the data, preloads the packs, adds the rows and builds
 * at most one hidden figure per kind, where the kind says whether it has a face attachment, a cap,
 * both or neither. ChangePreview then dresses the figure of the matching kind instead of building
 * a new one. The tasks share m_DataContainer, m_AssetCodes and m_ChibiCharaBases, which
 * ResetPreview empties, so data needed across a wait is copied first.
 */
#include "screens/shop/costume/chibi_chara_costume_select.h"

#include "engine/assets/prefab.h"
#include "foundation/async/answer.h"
#include "presentation/chibi/chibi_chara_base_parts.h"
#include "records/character/character_master_dto.h"
#include "records/costume/chibi_chara_master_dto.h"
#include "records/costume/costume_master_dto.h"
#include "records/profile/school_master_dto.h"
#include "records/shop/shop_product_master_dto.h"
#include "scenes/icons/ui_icon_builder.h"
#include "scenes/view/asset_answer.h"
#include "screens/shop/costume/costume_shop.h"

namespace tunora {
namespace {

using Manager = ChibiCharaManager;
using Type = ChibiCharaCostumeSelect::ChibiCharaType;

/// In pixels.
constexpr float LARGE_ICON_SIZE = 190;
/// Out of sight while the parts change.
constexpr float DRESSING_HEIGHT = 1000;  // world units

// The name is both folder and file: "parts/" and "cap_a" give "parts/cap_a/cap_a.prefab".
std::string PartPath(const char* folder, const std::string& name) { return folder + name + "/" + name + ".prefab"; }

/// Puts a copy of the costume where the part takes it on its next frame.
void PutOn(const ChibiCharaBase::Part& part, const Shared<Prefab>& costume, const std::string& name) {
  // A missing part or a costume that failed to load leaves the figure as it is.
  if (!part || !costume || !part->NewCostumeFolder()) return;
  const Ref<GameObject> copy = Instantiate(costume, part->NewCostumeFolder());
  if (!copy) return;
  copy->SetName(name);
  // The copy takes the layer of its part, children included, so that it is drawn together with the
  // figure.
  copy->SetLayerRecursively(part->Owner().Layer());
}

}  // namespace

DESCRIBE(ChibiCharaCostumeSelectNode) { REQUIRED_FIELDS(m_CharaBase); }

ViewEvent<Ref<CostumeSelectNode>> ChibiCharaCostumeSelectNode::SelectEvent() const {
  return ChibiCharaCostumeShop::SelectChibiChara;
}

DESCRIBE(ChibiCharaCostumeSelect) { REQUIRED_FIELDS(m_ChibiCharaManager, m_ChibiCharaParent); }

ViewEvent<Ref<CostumeSelectNode>> ChibiCharaCostumeSelect::SelectEvent() const {
  return ChibiCharaCostumeShop::SelectChibiChara;
}

Type ChibiCharaCostumeSelect::TypeOf(const Manager::ChibiCharaData& data) {
  const bool hasFace = !data.faceAttachAssetName.empty();
  const bool hasCap = !data.capAssetName.empty();
  if (hasFace && hasCap) return Type::ALL;
  if (hasFace) return Type::FACE_ATTACH;
  return hasCap ? Type::CAP : Type::NORMAL;
}

std::string ChibiCharaCostumeSelect::LargeIconCode(const CharacterMasterDTO& character) {
  // The code of the figure's own costume, "costume_38_0101_0001", without its "costume_": the picture's name then
  // carries the character's number where the icon looks for it.
  std::string code = character.ChibiCharaMaster() ? character.ChibiCharaMaster()->CostumeMasterCode() : "";
  // The eleven characters "costume_17_" become "11_", so "costume_17_0101_0001" ends as
  // "myspace_chibichara_11_0101_0001_l". The prefix is then gone and the next line does nothing.
  // "costume_38_0101_0001" skips this step and keeps its 38.
  if (code.starts_with("costume_17_")) code.replace(0, 11, "11_");
  if (code.starts_with("costume_")) code.erase(0, 8);
  return "myspace_chibichara_" + code + "_l";
}

const Manager::ChibiCharaData* ChibiCharaCostumeSelect::FigureDataOf(const std::string& productCode) const {
  // Two steps: the product code gives the character's number, and the number finds the data. The
  // result points into m_DataContainer, so it must not be held over a wait; callers copy it. It is
  // null before Setup has filled both, and after ResetPreview.
  const auto number = m_AssetCodes.find(productCode);
  if (!m_DataContainer || number == m_AssetCodes.end()) return nullptr;
  const auto& datas = m_DataContainer->ChibiCharaDatas();
  const auto data = std::ranges::find(datas, number->second, &Manager::ChibiCharaData::chibiCharaCode);
  return data == datas.end() ? nullptr : &*data;
}

Task ChibiCharaCostumeSelect::Setup(ProductInfo info) {
  SetupHead(std::move(info));

  std::vector<Manager::ChibiCharaContentPack> contentPacks;
  PackPaths packs;
  for (const auto& entry : m_ShopList) {
    const Shared<CharacterMasterDTO> character = CharacterOf(*entry);
    const Shared<CostumeMasterDTO> costume = entry->ShopProductMaster()->CostumeMaster();
    // An entry without a character or costume adds nothing to load.
    if (character && costume) {
      contentPacks.push_back({character->ChibiCharaMaster(), costume->CostumeDetailMaster()});
      packs.push_back("contents/camp/chibichara_thumbnail/" + character->Code() + ".orvex3d");
    }
    // The waits in these loops spread the work over several frames, so a long list does not hold
    // up one of them.
    co_await NextFrame();
  }

  const ChibiCharaBase::AnimationDatas animations{ChibiCharaBase::ChibiCharaAnimationData(PreviewMotion)};
  m_DataContainer = Manager::CheckChibiCharaAssetBundleDatas(contentPacks, animations);
  Manager::Names clips;
  for (const auto& animation : animations) {
    clips.push_back(animation.AnimationName());
    co_await NextFrame();
  }
  // The numbers are copied out first, because the loop below changes the container and waits
  // between its steps.
  std::vector<int> numbers;
  for (const auto& data : m_DataContainer->ChibiCharaDatas()) numbers.push_back(data.chibiCharaCode);
  for (const int number : numbers) {
    m_DataContainer->SetChibiCharaMotionList(number, clips);
    co_await NextFrame();
  }

  for (const auto& pack : m_DataContainer->TargetAssetBundleNames()) packs.push_back(pack);
  // The rows and figures below take their assets from this binder, so the packs have to be in
  // before they are made.
  co_await PreloadOwnBinder(packs);

  for (const auto& entry : m_ShopList) {
    const Ref<CostumeSelectNode> node = AddNode(entry);
    const Shared<CharacterMasterDTO> character = CharacterOf(*entry);
    // The row stays in the list, but without icon, school label or figure.
    if (!character) continue;
    const auto chibiNode = node.As<ChibiCharaCostumeSelectNode>();
    if (const auto icon =
            IconBuilder()->CreateChibiCharaL(chibiNode->CharaBase(), LargeIconCode(*character), OwnBinder(), {})) {
      icon->GetTransform().SetSize(Vec2(LARGE_ICON_SIZE, LARGE_ICON_SIZE));
    }
    if (character->SchoolMaster()) {
      DispatchViewEvent(CostumeShopScene::SetSchoolLabel, character->SchoolMaster()->SchoolType(), node->SchoolLabel());
    }
    // This is what lets FigureDataOf find a product, so the figures can be built only after this
    // loop.
    if (character->ChibiCharaMaster())
      m_AssetCodes[node->ProductCode()] = character->ChibiCharaMaster()->CharacterCode();
  }

  // One figure of each kind that the set's characters need, from the first character who needs it.
  for (const Type type : {Type::ALL, Type::FACE_ATTACH, Type::CAP, Type::NORMAL}) {
    const auto first = std::ranges::find_if(m_ShopList, [&](const auto& entry) {
      // Entries without figure data are passed over.
      const Manager::ChibiCharaData* data = FigureDataOf(entry->ShopProductMaster()->Code());
      return data && TypeOf(*data) == type;
    });
    // No character in the set needs this kind, so none is built.
    if (first == m_ShopList.end()) continue;
    co_await CreateChibiChara((*first)->ShopProductMaster()->Code());
    // Looked up afresh, since building may have failed and left no entry. A figure that was built
    // stays hidden until ChangePreview picks it.
    if (const auto built = m_ChibiCharaBases.find(type); built != m_ChibiCharaBases.end()) {
      built->second->SetActive(false);
    }
  }
}

Task ChibiCharaCostumeSelect::CreateChibiChara(std::string productCode) {
  const Manager::ChibiCharaData* data = FigureDataOf(productCode);
  if (!data) {
    // No figure will come, so taps are let in again before leaving.
    AcceptTaps();
    co_return;
  }
  // Copied because the pointer leads into the container, which may be reset during the wait below.
  const Manager::ChibiCharaData build = *data;
  const auto built = co_await m_ChibiCharaManager->RequestChibiCharaBaseOne(
      build, OwnBinder(), m_DataContainer->ChibiCharaAnimations(), "Costume");
  if (!built || !*built) {
    AcceptTaps();
    co_return;
  }
  const Ref<ChibiCharaBase> figure = *built;
  const Type type = TypeOf(build);
  // Checked after the wait: if a figure of this kind is already there, the new one is surplus and
  // is destroyed.
  if (m_ChibiCharaBases.contains(type)) {
    figure->Owner().Destroy();
    co_return;
  }
  figure->SetActive(true);
  m_ChibiCharaBases[type] = figure;
  figure->PlayAnimation(PreviewState, 0);
  figure->Owner().SetParent(m_ChibiCharaParent);
  figure->Owner().SetLayerRecursively(m_ChibiCharaParent->Layer());
  // Our figures are drawn in layout units already: the parent's scale sizes them.
  figure->GetTransform().SetLocalScale(1);
  figure->GetTransform().SetLocalPosition(Vec3(0, 0, -100));
}

Task ChibiCharaCostumeSelect::ChangePreview(std::string productCode) {
  const Manager::ChibiCharaData* found = FigureDataOf(productCode);
  const Shared<IAssetsBinder> binder = OwnBinder();
  if (!found || !binder) {
    AcceptTaps();
    co_return;
  }
  // A copy again, as the names are needed after many waits.
  const Manager::ChibiCharaData data = *found;
  const auto figure = m_ChibiCharaBases.find(TypeOf(data));
  if (figure == m_ChibiCharaBases.end() || !figure->second) {
    // Its figure could not be built: the preview stays as it is.
    AcceptTaps();
    co_return;
  }
  // Held by itself, because the map and its iterator may not outlast the loads.
  const Ref<ChibiCharaBase> shown = figure->second;
  const bool hasFace = !data.faceAttachAssetName.empty();
  const bool hasCap = !data.capAssetName.empty();
  const auto load = [&](const char* folder, const std::string& name) {
    return AssetAnswer<Prefab>(*binder, PartPath(folder, name));
  };
  // All the loads are asked for before the first is awaited, so that one need not wait for
  // another.
  const auto bodyLoad = load(Manager::BodyAssetBundlePath, data.bodyAssetName);
  const auto headLoad = load(Manager::HeadAssetBundlePath, data.headAssetName);
  // Left empty when the figure has no such part, so that no path is built from an empty name.
  std::optional<Answer<Shared<Prefab>>> faceLoad;
  std::optional<Answer<Shared<Prefab>>> capLoad;
  if (hasFace) faceLoad = load(Manager::FaceAttachAssetBundlePath, data.faceAttachAssetName);
  if (hasCap) capLoad = load(Manager::CapAssetBundlePath, data.capAssetName);
  const auto body = co_await bodyLoad;
  const auto head = co_await headLoad;
  Outcome<Shared<Prefab>> face;
  Outcome<Shared<Prefab>> cap;
  if (faceLoad) face = co_await *faceLoad;
  if (capLoad) cap = co_await *capLoad;

  // ResetPreview may have destroyed the figure during the loads, hence a second check.
  if (!shown) {
    AcceptTaps();
    co_return;
  }
  // The figure shown before may be this same one; it is then hidden here and switched on again
  // below, once it has been moved away.
  if (m_NowSelectChibiCharaBase) m_NowSelectChibiCharaBase->SetActive(false);
  m_NowSelectChibiCharaBase = shown;
  // Changes the height alone and keeps x and z.
  const auto placeAt = [&](float height) {
    Vec3 at = shown->GetTransform().LocalPosition();
    at.y = height;
    shown->GetTransform().SetLocalPosition(at);
  };
  placeAt(DRESSING_HEIGHT);
  co_await NextFrame();
  shown->SetActive(true);
  co_await NextFrame();
  // A failed load is passed on as null, which PutOn ignores, so the other parts still change.
  PutOn(shown->BodyObject(), body ? *body : nullptr, data.bodyAssetName);
  // The part takes its new costume on the next frame, so there is a wait after each one.
  co_await NextFrame();
  PutOn(shown->HeadObject(), head ? *head : nullptr, data.headAssetName);
  co_await NextFrame();
  if (hasFace) {
    PutOn(shown->FaceAttachObject(), face ? *face : nullptr, data.faceAttachAssetName);
    co_await NextFrame();
  }
  if (hasCap) {
    PutOn(shown->CapObject(), cap ? *cap : nullptr, data.capAssetName);
    co_await NextFrame();
  }
  // Brought back into view only after the last part has had its frame.
  placeAt(0);
  if (!co_await RequestUnloadUnusedAssets()) co_return;
  AcceptTaps();
}

void ChibiCharaCostumeSelect::HidePreview() {
  // The figures are hidden but kept, so a later ChangePreview can dress them again.
  for (const auto& [type, figure] : m_ChibiCharaBases) {
    if (figure) figure->SetActive(false);
  }
}

void ChibiCharaCostumeSelect::ResetPreview() {
  // The map is emptied before the figures are destroyed, so no lookup can find one that is going
  // away.
  for (const auto& [type, figure] : std::exchange(m_ChibiCharaBases, {})) {
    if (figure) figure->Owner().Destroy();
  }
  // Without the container FigureDataOf returns null, so ChangePreview and CreateChibiChara turn
  // back at once until Setup has run again.
  m_DataContainer.reset();
  m_NowSelectChibiCharaBase = nullptr;
  m_AssetCodes.clear();
}

}  // namespace tunora
