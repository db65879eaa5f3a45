/*
 * Moves the target under a new node, then polls it on each update: the node's image follows the
 * target's own active flag.
 */
#include "foundation/app_fw/pages/back_block_node.h"

#include "engine/graphics/image.h"
#include "foundation/app_fw/go_util.h"

namespace tunora::AppFw {

DESCRIBE(BackBlockNode) {}

Ref<BackBlockNode> BackBlockNode::InsertBackBlockNode(const Ref<GameObject>& go) {
  auto node = GoUtil::CreateGo<BackBlockNode>("AppFw/Menu/Layout/BackBlockNodePF", go->Parent());
  if (!node) return nullptr;
  go->SetParent(node->GetObject());
  node->Setup(go);
  return node;
}

void BackBlockNode::Setup(Ref<GameObject> go) {
  m_targetGo = std::move(go);
  m_isSetup = true;
}

void BackBlockNode::OnUpdate() {
  // Without this flag, a node still waiting for Setup would seem to have lost its target and
  // destroy itself.
  if (!m_isSetup) return;
  if (!m_targetGo) return Owner().Destroy();
  GetComponent<Image>()->SetEnabled(m_targetGo->IsActiveSelf());
}

}  // namespace tunora::AppFw
