/*
 * Builds figures out of separately loaded templates, gives them clips, and later adds clips or
 * changes their costume. A build runs in two asynchronous stages: the part templates are loaded
 * and assembled, then the clips of each part and attachment are loaded and installed, after which
 * the material is set and the sprites are packed onto one texture. Countdowns join the parallel
 * loads, so each load has to report once, whether it succeeded or not. Names tie the stages
 * together: a template's name finds its copy, and the copy's name finds its clips. The data of
 * each build is remembered by figure code for adding clips later.
 */
#include "presentation/chibi/chibi_chara_manager.h"

#include "engine/graphics/drawable.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/sprite_sheet.h"
#include "foundation/async/count_wait_function.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/utils/orvex_utils.h"
#include "presentation/chibi/motion_parts_controller.h"
#include "records/costume/costume_detail_master_dto.h"
#include "server/load/assets_binder.h"

namespace tunora {
namespace {

using Manager = ChibiCharaManager;
using Templates = std::vector<Shared<Prefab>>;

template <class T>
Shared<T> LoadBase(const std::string& name) {
  return LocalizationManager::LoadResource<T>("ChibiChara/Base/" + name);
}

// A template lies in a folder of its own name: "body_0101" in the body folder gives
// "chibichara/body/body_0101/body_0101.prefab".
std::string TemplatePath(const std::string& folder, const std::string& name) {
  return folder + name + "/" + name + ".prefab";
}

// Empty names are left out, so the list holds only what the figure wears. A name used twice, such
// as the same racket in both hands, is listed and loaded twice.
Manager::Names TemplatePathsOf(const Manager::ChibiCharaData& data) {
  Manager::Names paths;
  const auto add = [&](const std::string& folder, const std::string& name) {
    if (!name.empty()) paths.push_back(TemplatePath(folder, name));
  };
  add(Manager::HeadAssetBundlePath, data.headAssetName);
  if (!data.subHeadAssetName.empty()) {
    // The second face lies in the folder of the head, not in one of its own, so TemplatePath does
    // not fit here.
    paths.push_back(Manager::HeadAssetBundlePath + data.headAssetName + "/" + data.subHeadAssetName + ".prefab");
  }
  add(Manager::BodyAssetBundlePath, data.bodyAssetName);
  add(Manager::FaceAttachAssetBundlePath, data.faceAttachAssetName);
  add(Manager::CapAssetBundlePath, data.capAssetName);
  add(Manager::RacketAssetBundlePath, data.racketLAssetName);
  add(Manager::EffectAssetBundlePath, data.racketLEffectAssetName);
  add(Manager::RacketAssetBundlePath, data.racketRAssetName);
  add(Manager::EffectAssetBundlePath, data.racketREffectAssetName);
  for (const std::string& name : data.attachAssetNames) add(Manager::PropFolderOf(name), name);
  return paths;
}

/// None when the template was not loaded.
Ref<GameObject> CopyOf(const Templates& templates, const std::string& name) {
  const Shared<Prefab> prefab = Manager::GetAssetData_Name(templates, name);
  if (!prefab) return nullptr;
  const Ref<GameObject> copy = Instantiate(prefab);
  // The copy must carry the template's plain name, because the clips of an attachment are later
  // looked up by the name of its object.
  copy->SetName(name);
  return copy;
}

ChibiCharaBaseParts::Costume CostumeOf(const Templates& templates, const std::string& name) {
  const Ref<GameObject> copy = CopyOf(templates, name);
  return copy ? copy->GetComponent<ConvertOrvex2D::SpriteDitector>() : nullptr;
}

// Gives null when the figure has no such costume or the skeleton cannot be loaded. The part is
// left inactive.
ChibiCharaBase::Part MakePart(const std::string& skeleton, const Templates& templates, const std::string& costume,
                              const ChibiCharaBase& figure) {
  const Shared<Prefab> prefab = LoadBase<Prefab>(skeleton);
  if (costume.empty() || !prefab) return nullptr;
  auto part = Instantiate<ChibiCharaBaseParts>(prefab, figure.GetObject());
  if (!part) return nullptr;
  part->SetCostume(CostumeOf(templates, costume));
  part->SetActive(false);
  return part;
}

void AddRacket(ChibiCharaBase& figure, const Templates& templates, const std::string& name,
               const std::string& effectName, bool isLeft) {
  const Ref<GameObject> racket = figure.AddRacket(CopyOf(templates, name), isLeft);
  // The effect hangs on the racket's first grandchild, the same place that ShowRacketFor switches
  // on and off. A racket without one gets no effect.
  if (!racket || racket->ChildCount() == 0 || racket->Child(0).ChildCount() == 0) return;
  const int slot = isLeft ? ChibiCharaBase::PARTS_RACKET_L_EFFECT : ChibiCharaBase::PARTS_RACKET_R_EFFECT;
  figure.AddAttach(CopyOf(templates, effectName), slot, Ref(&racket->Child(0).Child(0)));
}

Ref<ChibiCharaBase> Assemble(const Manager::ChibiCharaData& data, const Templates& templates) {
  auto figure = Instantiate<ChibiCharaBase>(LoadBase<Prefab>("ChibiCharaBase"));
  figure->Owner().SetName(data.chibiCharaName);
  figure->SetVoiceCode(data.chibiCharaVoiceCode);

  const auto head = MakePart("new_base_head", templates, data.headAssetName, *figure);
  if (head) head->SetSubCostume(CostumeOf(templates, data.subHeadAssetName));
  const auto body = MakePart("new_base_body", templates, data.bodyAssetName, *figure);
  const auto faceAttach = MakePart("base_face_attach", templates, data.faceAttachAssetName, *figure);
  const auto cap = MakePart("base_cap", templates, data.capAssetName, *figure);
  // A figure that cannot be set up is destroyed at once, so that no half-built object stays in the
  // scene. The null then travels on to the callback as a failed build.
  if (!figure->UnitSetup(head, faceAttach, cap, body, data.chibiCharaSize)) {
    figure->Owner().DestroyImmediate();
    return nullptr;
  }

  AddRacket(*figure, templates, data.racketLAssetName, data.racketLEffectAssetName, true);
  AddRacket(*figure, templates, data.racketRAssetName, data.racketREffectAssetName, false);
  int slot = ChibiCharaBase::PARTS_OBJECT_1;
  // Prop i takes slot PARTS_OBJECT_1 + i, even if its template was not loaded. Props beyond the
  // last slot are dropped. There must be a parent name for each prop that gets a slot, since at()
  // throws on a shorter list.
  for (size_t i = 0; i < data.attachAssetNames.size() && slot < ChibiCharaBase::PARTS_MAX; ++i, ++slot) {
    figure->AddAttach(CopyOf(templates, data.attachAssetNames[i]), slot, data.attachParentNames.at(i));
  }
  return figure;
}

/// The callback of each of several builds; the last of them passes on the figures.
Action<Ref<ChibiCharaBase>> GatherFigures(size_t count, Action<Manager::Figures> res) {
  // Shared by the builds' callbacks and the final report, so the list lives until the last build
  // has answered.
  const auto figures = std::make_shared<Manager::Figures>();
  const auto countDown = CountWaitFunction::Create(static_cast<int>(count), [figures, res = std::move(res)] {
    if (res) res(*figures);
  });
  return [figures, countDown](const Ref<ChibiCharaBase>& figure) {
    // A failed build is not listed but still counts; otherwise the report would never come. Of
    // three builds with one failure, the report holds two figures.
    if (figure) figures->push_back(figure);
    countDown();
  };
}

/// Into the costume of that name, or off the figure when there is none to wear.
void SwitchOrRemove(const ChibiCharaBase::Part& part, const Templates& templates, const std::string& name) {
  if (!part) return;
  if (name.empty()) return part->Owner().Destroy();
  part->SwitchCostume(CostumeOf(templates, name));
}

/// Puts the pictures of the figure's parts, costumes and attachments on one texture, so that it takes one draw call
/// instead of one for each part.
void ShareOneTexture(const GameObject& figure) {
  // Inactive objects are included because the figure is already hidden when this runs, and its
  // second face and hidden rackets need the shared texture too.
  const auto cellLists = figure.GetComponentsInChildren<ConvertOrvex2D::SpriteDitector>(Search::IncludeInactive);
  const auto renderers = figure.GetComponentsInChildren<SpriteRenderer>(Search::IncludeInactive);
  std::vector<Shared<Sprite>> sprites;
  for (const auto& cells : cellLists) {
    for (int cell = 0; cell < cells->GetSpriteNum(); ++cell) sprites.push_back(cells->GetSprite(cell));
  }
  for (const auto& renderer : renderers) sprites.push_back(renderer->Sprite());

  // The copies are handed back by position: first the cells of each list, then one for each
  // renderer. With lists of 3 and 2 cells and 4 renderers, copies 0 to 2 and 3 to 4 go to the
  // lists and 5 to 8 to the renderers. Both passes must therefore walk the same lists in the same
  // order, and no sprite may be skipped while gathering.
  const std::vector<Shared<Sprite>> copies = PackSprites(sprites, figure.Name());
  auto next = copies.begin();
  for (const auto& cells : cellLists) {
    cells->SetSprite({next, next + cells->GetSpriteNum()});
    next += cells->GetSpriteNum();
  }
  for (const auto& renderer : renderers) renderer->SetSprite(*next++);
}

}  // namespace

DESCRIBE(ChibiCharaManager) {}

void ChibiCharaManager::GetChibiCharaBase(Shared<IAssetsBinder> binder,
                                          const std::vector<ChibiCharaData>& chibiCharaDatas,
                                          const AnimationDatas& chibiCharaAnimations,
                                          const std::string& baseAnimatorName, Action<Figures> res) {
  const auto report = GatherFigures(chibiCharaDatas.size(), std::move(res));
  for (const ChibiCharaData& data : chibiCharaDatas) {
    GetChibiCharaBaseOne(data, binder, chibiCharaAnimations, baseAnimatorName, report);
  }
}

// The arguments are taken by value because the task goes on after the caller has returned;
// references could dangle after the first wait.
Task ChibiCharaManager::GetChibiCharaBase2(Shared<IAssetsBinder> binder, std::vector<ChibiCharaData> chibiCharaDatas,
                                           AnimationDatas chibiCharaAnimations, std::string baseAnimatorName,
                                           Action<Figures> res) {
  const Ref self(this);
  const auto report = GatherFigures(chibiCharaDatas.size(), std::move(res));
  for (const ChibiCharaData& data : chibiCharaDatas) {
    // The wait comes before each build, so even the first one starts a frame later than the call.
    co_await NextFrame{};
    self->GetChibiCharaBaseOne(data, binder, chibiCharaAnimations, baseAnimatorName, report);
  }
  co_await NextFrame{};
}

// The answer's setter serves as the callback, so the answer is filled when the last build reports.
Answer<ChibiCharaManager::Figures> ChibiCharaManager::RequestChibiCharaBase(
    Shared<IAssetsBinder> binder, const std::vector<ChibiCharaData>& chibiCharaDatas,
    const AnimationDatas& chibiCharaAnimations, const std::string& baseAnimatorName) {
  Answer<Figures> built;
  GetChibiCharaBase(std::move(binder), chibiCharaDatas, chibiCharaAnimations, baseAnimatorName, built.Setter());
  return built;
}

Answer<ChibiCharaManager::Figures> ChibiCharaManager::RequestChibiCharaBaseByFrames(
    Shared<IAssetsBinder> binder, std::vector<ChibiCharaData> chibiCharaDatas, AnimationDatas chibiCharaAnimations,
    std::string baseAnimatorName) {
  Answer<Figures> built;
  StartTask(GetChibiCharaBase2(std::move(binder), std::move(chibiCharaDatas), std::move(chibiCharaAnimations),
                               std::move(baseAnimatorName), built.Setter()));
  return built;
}

Answer<Ref<ChibiCharaBase>> ChibiCharaManager::RequestChibiCharaBaseOne(const ChibiCharaData& data,
                                                                        Shared<IAssetsBinder> binder,
                                                                        const AnimationDatas& chibiCharaAnimations,
                                                                        const std::string& baseAnimatorName) {
  Answer<Ref<ChibiCharaBase>> built;
  GetChibiCharaBaseOne(data, std::move(binder), chibiCharaAnimations, baseAnimatorName, built.Setter());
  return built;
}

// The parts come first, then the clips, since the clips are chosen by the names of the finished
// parts. Both steps may run long after this call has returned, so the closures hold copies of the
// data, the clip lists and the callback.
void ChibiCharaManager::GetChibiCharaBaseOne(const ChibiCharaData& data, Shared<IAssetsBinder> binder,
                                             const AnimationDatas& chibiCharaAnimations,
                                             const std::string& baseAnimatorName,
                                             Action<Ref<ChibiCharaBase>> callback) {
  const auto animate = [=, this](const Ref<ChibiCharaBase>& figure) {
    if (!figure) return callback(nullptr);
    // Stored before the clips are asked for, so that AddAnimation can find the data as soon as the
    // figure is handed out.
    SetChibiCharaData(data);
    figure->SetChibiCharaCode(data.chibiCharaCode);
    figure->SetBaseAnimatorController(
        LoadBase<AnimatorController>("BaseAnimations/" + baseAnimatorName + "/base_animator"));
    figure->SetActive(false);
    figure->SetChibiCharaAnimationDataList(chibiCharaAnimations);
    // The figure may have been destroyed while its clips were loading. It then gets no finishing,
    // but the callback still runs, so a count over several builds can complete.
    const auto finish = Bind(this, [this, figure, callback] {
      if (figure) FinishFigure(*figure);
      callback(figure);
    });
    RegistrationAnimationClips(binder, figure, CreateAnimationDictionary(data), finish, false);
  };
  CreateChibiCharaModel(binder, data, Bind(this, animate));
}

// The material is loaded on first need and kept for later figures; if the load fails, the next
// figure tries again. The controller is initialized last, when the sprites have already been
// exchanged for their packed copies.
void ChibiCharaManager::FinishFigure(ChibiCharaBase& figure) {
  if (!m_ChibiCharaMaterial) {
    // A material is no asset by itself: it comes on the one renderer of a template.
    if (const auto sample = LoadBase<Prefab>("ChibiCharaMaterial")) {
      m_ChibiCharaMaterial = sample->Root()->GetComponent<Drawable>()->GetMaterial();
    }
  }
  if (m_ChibiCharaMaterial) OrvexUtils::ReSettingSpriteRendererMaterial(figure.GetObject(), *m_ChibiCharaMaterial);
  ShareOneTexture(figure.Owner());
  if (const auto controller = figure.BodyObject()->GetComponent<MotionPartsController>()) controller->Initialize();
}

// The data is copied into the closure because the templates may arrive after the caller's object
// is gone.
void ChibiCharaManager::CreateChibiCharaModel(Shared<IAssetsBinder> binder, const ChibiCharaData& data,
                                              Action<Ref<ChibiCharaBase>> callback) {
  GetChibiCharaParts(binder, TemplatePathsOf(data),
                     Bind(this, [data, callback](const Templates& templates) { callback(Assemble(data, templates)); }));
}

// The figure must not be null. Clips are sought under the costume name for a base part and under
// the object's name for an attachment. The callback runs once, after all of them have been dealt
// with, even if nothing was found.
void ChibiCharaManager::RegistrationAnimationClips(Shared<IAssetsBinder> binder,
                                                   const Ref<ChibiCharaBase>& chibiCharaBase,
                                                   const AnimationDictionary& animationDictionary, Action<> callback,
                                                   bool additional) {
  // One count for each base part and each slot, filled or not. Each path through the loader below
  // must count down exactly once: too few and the callback never comes.
  constexpr int OWNER_COUNT = int{ChibiCharaBase::BASE_PARTS_MAX} + int{ChibiCharaBase::PARTS_MAX};
  const auto countDown = CountWaitFunction::Create(OWNER_COUNT, [callback = std::move(callback)] {
    if (callback) callback();
  });
  const auto load = [&](const Ref<GameObject>& owner, const std::string& key, Action<AnimationClips> install) {
    const auto names = animationDictionary.find(key);
    // An empty slot, or a part that has no entry in the dictionary, is counted off at once.
    if (!owner || names == animationDictionary.end()) return countDown();
    // The inner closure copies what it uses, because it can run after this method and its locals
    // are gone.
    GetAnimationClipsNullable(binder, names->second, [=, figure = chibiCharaBase](const AnimationClips& clips) {
      // The figure or the part may have been destroyed during the load, for instance by a costume
      // change. Its clips are then ignored, but the load still counts.
      if (figure && owner && !clips.empty()) {
        figure->RegistrationAnimationClips(owner->Name(), clips);
        if (!additional) install(clips);
      }
      countDown();
    });
  };

  for (int index = 0; index < ChibiCharaBase::BASE_PARTS_MAX; ++index) {
    const auto type = static_cast<ChibiCharaBase::ChibiCharaBasePartsType>(index);
    const ChibiCharaBase::Part part = chibiCharaBase->PartOf(type);
    const Ref<GameObject> object = part ? part->GetObject() : nullptr;
    load(object, part ? part->CostumeName() : "",
         [=](const AnimationClips& clips) { chibiCharaBase->SetupAnimationClips(object, type, clips); });
  }
  for (int slot = 0; slot < ChibiCharaBase::PARTS_MAX; ++slot) {
    const Ref<GameObject> object = chibiCharaBase->GetAttachPartsObject(slot);
    load(object, object ? object->Name() : "",
         [=](const AnimationClips&) { chibiCharaBase->SetupAttachAnimationClips(object, slot); });
  }
}

void ChibiCharaManager::AddAnimation(Shared<IAssetsBinder> binder, const Ref<ChibiCharaBase>& chibiCharaBase,
                                     const Names& animationClipNames, Action<> func) {
  // The key is the code in plain decimal, without leading zeros: code 101 is found under "101".
  const ChibiCharaData* data = GetChibiCharaData(std::to_string(chibiCharaBase->ChibiCharaCode()));
  if (!data) return;
  RegistrationAnimationClips(binder, chibiCharaBase, CreateAnimationDictionary(*data, animationClipNames),
                             std::move(func), true);
}

Answer<> ChibiCharaManager::RequestAddAnimation(Shared<IAssetsBinder> binder, const Ref<ChibiCharaBase>& chibiCharaBase,
                                                const Names& animationClipNames) {
  Answer<> added;
  AddAnimation(std::move(binder), chibiCharaBase, animationClipNames, Bind(this, added.Setter()));
  return added;
}

void ChibiCharaManager::CostumeChange(Shared<IAssetsBinder> binder, const Ref<ChibiCharaBase>& chibi,
                                      const CostumeDetailMasterDTO& dto, Action<> func) {
  // A face attachment or cap numbered 0 is worn by a figure built in the costume, but not kept through a change.
  const auto nameOf = [](const char* prefix, const std::string& code) {
    return PartNumber(code) > 0 ? prefix + code : "";
  };
  // Only these three names are filled, so TemplatePathsOf lists at most three templates, and the
  // head, rackets and props stay untouched. Body code "0101" gives "body_0101"; a face attachment
  // or cap whose number is not above 0 gives an empty name, which takes that part off.
  const ChibiCharaData outfit{.bodyAssetName = "body_" + dto.DefaultBodyCode(),
                              .faceAttachAssetName = nameOf("face_", dto.DefaultFaceAttachCode()),
                              .capAssetName = nameOf("cap_", dto.DefaultCapCode())};
  GetChibiCharaParts(binder, TemplatePathsOf(outfit),
                     Bind(this, [chibi, outfit, func = std::move(func)](const Templates& templates) {
                       // The figure can disappear while the templates load. Nothing is dressed
                       // then, but the caller is still told.
                       if (chibi) {
                         // The body's name is never empty, so the body is exchanged and not
                         // removed, unlike the face attachment and the cap.
                         SwitchOrRemove(chibi->BodyObject(), templates, outfit.bodyAssetName);
                         SwitchOrRemove(chibi->FaceAttachObject(), templates, outfit.faceAttachAssetName);
                         SwitchOrRemove(chibi->CapObject(), templates, outfit.capAssetName);
                       }
                       if (func) func();
                     }));
}

Answer<> ChibiCharaManager::RequestCostumeChange(Shared<IAssetsBinder> binder, const Ref<ChibiCharaBase>& chibi,
                                                 const Shared<CostumeDetailMasterDTO>& dto) {
  Answer<> dressed;
  // Taken out before the check, so that on a missing argument the setter is dropped without being
  // called and the answer fails instead of waiting forever.
  Action<> give = dressed.Setter();
  if (binder && chibi && dto) CostumeChange(std::move(binder), chibi, *dto, std::move(give));
  return dressed;
}

// Figures with the same code share one entry, and the latest build overwrites it. Clips added to
// an older figure are then chosen from the newer data.
void ChibiCharaManager::SetChibiCharaData(const ChibiCharaData& data) {
  m_ChibiCharaDataDictionary.insert_or_assign(std::to_string(data.chibiCharaCode), data);
}

// The pointer stays good when other figures are added, since a map does not move its entries, but
// building the same code again changes the data behind it.
const Manager::ChibiCharaData* ChibiCharaManager::GetChibiCharaData(const std::string& keyCode) const {
  const auto found = m_ChibiCharaDataDictionary.find(keyCode);
  return found == m_ChibiCharaDataDictionary.end() ? nullptr : &found->second;
}

void ChibiCharaManager::GetChibiCharaParts(Shared<IAssetsBinder> binder, const Names& assetNames,
                                           Action<Templates> callback) {
  // A countdown from zero would never reach its callback, so an empty list is answered here.
  if (assetNames.empty()) return callback({});
  const auto templates = std::make_shared<Templates>();
  const auto countDown =
      CountWaitFunction::Create(static_cast<int>(assetNames.size()), [templates, callback] { callback(*templates); });
  for (const std::string& name : assetNames) {
    binder->LoadAssetAsync<Prefab>(name, [templates, countDown](const Shared<Prefab>& prefab) {
      // Templates are stored as they arrive, not in the order asked, and a failed load leaves an
      // empty entry. That is why they are looked up by name and not by position.
      templates->push_back(prefab);
      countDown();
    });
  }
}

// Takes the first match and passes over empty entries. Templates listed twice do no harm: both
// copies are made from the first.
Shared<Prefab> ChibiCharaManager::GetAssetData_Name(const Templates& assets, const std::string& assetName) {
  for (const Shared<Prefab>& asset : assets) {
    if (asset && asset->Name() == assetName) return asset;
  }
  return nullptr;
}

// The clips come back in the order of the names, which matters because clip i belongs to state i
// of the base controller. The closure holds the binder, keeping it alive until the unpacking is
// done.
void ChibiCharaManager::GetAnimationClips(Shared<IAssetsBinder> binder, const Names& animationNames,
                                          Action<AnimationClips> callback) {
  binder->Unpack(animationNames, [binder, animationNames, callback] {
    AnimationClips clips;
    for (const std::string& name : animationNames) clips.push_back(binder->GetUnpackedAsset<AnimationClip>(name));
    callback(clips);
  });
}

void ChibiCharaManager::GetAnimationClipsNullable(Shared<IAssetsBinder> binder, const Names& animationNames,
                                                  Action<AnimationClips> callback) {
  // Answered within the call itself, without touching the binder.
  if (animationNames.empty()) return callback({});
  GetAnimationClips(binder, animationNames, std::move(callback));
}

// Names and binder are taken by value because the task outlives the call. Each clip is followed by
// a wait, the last one too, so three clips are handed over three frames after the start.
Task ChibiCharaManager::GetAnimationClipsNullable_Coroutine(Shared<IAssetsBinder> binder, Names animationNames,
                                                            Action<AnimationClips> callback) {
  AnimationClips clips;
  for (const std::string& name : animationNames) {
    clips.push_back(binder->LoadAsset<AnimationClip>(name));
    co_await NextFrame{};
  }
  callback(clips);
}

}  // namespace tunora
