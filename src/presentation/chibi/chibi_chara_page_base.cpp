/*
 * Shows one figure with its shadow on a page. PrepareChibi stores the scale, state names and
 * clips, and has to run before CreateChibi, which copies the clips into an order for the scene.
 * ShowFigure awaits the result, and AddChibiCharacter places it and starts the first state.
 */
#include "presentation/chibi/chibi_chara_page_base.h"

#include "engine/core/transform.h"
#include "presentation/chibi/chibi_chara_scene_base.h"
#include "records/room/room_action_master_dto.h"
#include "server/master/master_proxy.h"

namespace tunora {

DESCRIBE(ChibiCharaPageBase) { REQUIRED_FIELDS(m_ChibiCharaShadow, m_ChibiCharaParent); }

void ChibiCharaPageBase::PrepareChibi(const std::string& characterMasterCode, float scale,
                                      const std::string& animatorName, const std::vector<std::string>& animationNames,
                                      const std::vector<std::string>& baseMotionCodes,
                                      const std::string& defaultMotionName) {
  m_Scale = scale;
  m_AnimatorName = animatorName;
  m_AnimationNames = animationNames;
  m_BaseMotionCodes = baseMotionCodes;
  m_ChibiCharaMotionNames.clear();
  for (const std::string& code : m_BaseMotionCodes) {
    // The key joins the character code, "_0000_" and the motion code: "1001" and "05" look up
    // "1001_0000_05". A miss still adds an entry, which keeps the clips in step with the base
    // motion codes.
    const auto action =
        GetProxy<MasterProxy>().FindMaster<RoomActionCharacterMasterDTO>(characterMasterCode + "_0000_" + code);
    m_ChibiCharaMotionNames.push_back(action ? action->MotionDetail() : defaultMotionName);
  }
}

void ChibiCharaPageBase::CreateChibi(Shared<CharacterMasterDTO> character, Shared<CostumeDetailMasterDTO> costume) {
  DeleteChibiCharacter();
  if (!m_buildFigure) return;
  StartTask(ShowFigure({.costume = std::move(costume),
                        .character = std::move(character),
                        .motionNames = m_ChibiCharaMotionNames,
                        .animatorBaseName = m_AnimatorName,
                        .key = ChibiCharaSceneBase::ChibiCharaPageKey}));
}

Task ChibiCharaPageBase::ShowFigure(ChibiFigureOrder order) {
  if (const auto figure = co_await m_buildFigure(std::move(order))) AddChibiCharacter(*figure);
}

void ChibiCharaPageBase::AddChibiCharacter(Ref<ChibiCharaBase> figure) {
  // Clears again because another figure may have been added while this one was being built. A null
  // figure therefore leaves the page empty with its shadow hidden.
  DeleteChibiCharacter();
  if (!figure) return;
  m_ChibiCharaBase = figure;
  figure->Owner().SetParent(m_ChibiCharaParent);
  figure->GetTransform().SetLocalScale(m_Scale);
  figure->GetTransform().SetLocalPosition(Vec3(0, 0, -100));
  figure->Owner().SetLayerRecursively(Layers::Index("UI"));
  // Needs m_ChibiCharaBase to be set already, since without it the call returns early and the
  // shadow stays hidden.
  SetShawStatus(true);
  PlayChibiChara(0);
}

void ChibiCharaPageBase::PlayChibiChara(int motionKind) {
  // With a figure present, motionKind must be an index into the prepared state names; at() throws
  // otherwise.
  if (m_ChibiCharaBase) m_ChibiCharaBase->PlayAnimation(m_AnimationNames.at(motionKind));
}

void ChibiCharaPageBase::DeleteChibiCharacter() {
  m_ChibiCharaBase = nullptr;
  m_ChibiCharaShadow->SetActive(false);
  // Destroys whatever is under the parent, so nothing but the figure should be kept there.
  m_ChibiCharaParent->DestroyChildren();
}

void ChibiCharaPageBase::SetShawStatus(bool isShown) {
  if (!m_ChibiCharaBase) return;
  m_ChibiCharaBase->SetActive(isShown);
  m_ChibiCharaShadow->SetActive(isShown);
}

}  // namespace tunora
