/*
 * Answers what can be seen or touched at this moment, by walking the live scene on each call and
 * keeping nothing between calls. Objects are found by path, one segment at a time, or by the text
 * that they show; touch is decided by a raycast at an object's centre; and the drawn objects are
 * listed by following DrawOrder down through each canvas. FindTexts and IsTouchable share the same
 * centre and screen check, so an object whose centre is off the screen counts for neither.
 */
#include "tests/journeys/rig/sight.h"

#include <fmt/format.h>

#include "engine/core/scene.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/canvas_group.h"
#include "engine/graphics/draw_order.h"
#include "engine/graphics/drawable.h"
#include "engine/graphics/enabled_components.h"
#include "engine/graphics/masks.h"
#include "engine/graphics/raycast.h"
#include "engine/graphics/renderer.h"
#include "engine/platform/screen.h"
#include "engine/text/text.h"
#include "engine/widgets/selectable.h"

namespace tunora::journey::Sight {
namespace {

using Objects = std::vector<Ref<GameObject>>;

// "Row(Clone)" is cut to "Row". Without "(Clone)" the whole name is compared, so "Rowing" passes
// the first test for "Row" and fails the second.
bool HasPlainName(const GameObject& object, std::string_view plainName) {
  const std::string_view name = object.Name();
  // Most names differ from the start, and the search for "(Clone)" is left to those that do not.
  return name.starts_with(plainName) && name.substr(0, name.find("(Clone)")) == plainName;
}

/// Walks the hierarchy in place: a path is looked for many times a frame, in trees of thousands of objects, and only
/// the objects found are held.
void CollectNamed(GameObject& object, std::string_view name, Objects& found) {
  // An inactive object takes its whole subtree out of the search.
  if (!object.IsActiveSelf()) return;
  // Subtrees can overlap, as when one matching Row lies within another, so an object already found
  // is skipped; a second entry would shift the count behind "#2".
  if (HasPlainName(object, name) && std::ranges::find(found, &object) == found.end()) found.emplace_back(&object);
  for (int i = 0; i < object.ChildCount(); ++i) CollectNamed(object.Child(i), name, found);
}

Objects FindSegment(const std::vector<GameObject*>& subtrees, std::string_view segment) {
  const size_t hash = segment.find('#');
  Objects found;
  for (GameObject* subtree : subtrees) CollectNamed(*subtree, segment.substr(0, hash), found);
  if (hash == std::string_view::npos) return found;
  // Counting starts at 1 and runs through all the subtrees together: "Row#2" gives found[1], while
  // "#0" or a number past the end gives nothing. The part after '#' has to begin with a number, or
  // std::stoul throws.
  const size_t number = std::stoul(std::string(segment.substr(hash + 1)));
  return number >= 1 && number <= found.size() ? Objects{found[number - 1]} : Objects();
}

bool IsOnScreen(Vec2 point) { return Rect{{0, 0}, Screen::Size()}.Contains(point); }

bool IsVisible(const Text& text) {
  if (!text.IsEnabled() || text.Color().a == 0) return false;
  // A group of zero alpha at any level above hides the text. Whether something else covers the
  // text is not considered.
  for (Ref<GameObject> object = text.GetObject(); object; object = object->Parent()) {
    if (const auto group = object->GetComponent<CanvasGroup>(); group && group->Alpha() == 0) return false;
  }
  return IsOnScreen(CenterOf(text.Owner()));
}

/// Each object of a canvas item that draws, in the order in which the item is painted.
void CollectDrawn(const GameObject& object, const GroupState& above, Objects& drawn) {
  const GroupState groups = above.Entering(object);
  bool draws = false;
  ForEachEnabled<Drawable>(object, [&](const Drawable& drawable) {
    const auto* renderer = dynamic_cast<const Renderer*>(&drawable);
    draws = draws || !renderer || renderer->InCanvas();
  });
  const MaskBase* mask = FirstEnabled<MaskBase>(object);
  // A mask may keep its own graphic hidden; the children are still visited below.
  if (draws && groups.alpha > 0 && (!mask || mask->ShowsOwnGraphic()))
    drawn.emplace_back(const_cast<GameObject*>(&object));
  for (const GameObject* child : DrawOrder::ChildrenInItem(object)) CollectDrawn(*child, groups, drawn);
}

void CollectDrawn(const std::vector<DrawItem>& items, Objects& drawn) {
  for (const DrawItem& item : items) {
    if (item.canvas) {
      CollectDrawn(*item.object, item.groups, drawn);
    } else {
      drawn.emplace_back(const_cast<GameObject*>(item.object));
    }
  }
}

void Describe(const GameObject& object, int depth, std::string& lines) {
  if (!object.IsActiveSelf()) return;
  lines += std::string(depth, ' ') + object.Name();
  // The {:?} format quotes the text and escapes its line breaks, so that each object's text stays
  // on one line.
  if (const auto text = object.GetComponent<Text>()) lines += fmt::format(" {:?}", text->GetText());
  lines += '\n';
  for (int i = 0; i < object.ChildCount(); ++i) Describe(object.Child(i), depth + 1, lines);
}

}  // namespace

Objects FindAll(std::string_view path) {
  std::vector<GameObject*> subtrees;
  for (const Ref<GameObject>& root : Scene::AllRoots()) subtrees.push_back(root.Get());
  // For "Dialog/Row", the first round looks for Dialog from the roots down, and the second for Row
  // from the children of each match. Starting at the children keeps one object from matching two
  // segments. Once a segment finds nothing, later rounds have nothing to search and the result is
  // empty.
  while (true) {
    const size_t slash = path.find('/');
    const Objects found = FindSegment(subtrees, path.substr(0, slash));
    if (slash == std::string_view::npos) return found;
    path.remove_prefix(slash + 1);
    subtrees.clear();
    for (const Ref<GameObject>& object : found) {
      for (int i = 0; i < object->ChildCount(); ++i) subtrees.push_back(&object->Child(i));
    }
  }
}

Objects FindTexts(std::string_view part) {
  Objects found;
  for (const Ref<Text>& text : Scene::FindComponents<Text>()) {
    if (text->GetText().find(part) != std::string::npos && IsVisible(*text)) found.push_back(text->GetObject());
  }
  return found;
}

std::string TextsOf(const GameObject& object) {
  std::vector<std::string> texts;
  for (const Ref<Text>& text : object.GetComponentsInChildren<Text>()) texts.push_back(text->GetText());
  return fmt::to_string(fmt::join(texts, "\n"));
}

Vec2 CenterOf(const GameObject& object) { return ScreenRectOf(object.GetTransform()).Center(); }

Ref<GameObject> TopmostAt(Vec2 screenPoint) {
  const std::vector<GraphicHit> hits = RaycastGraphics(screenPoint);
  return hits.empty() ? nullptr : hits.front().graphic->GetObject();
}

bool IsTouchable(const GameObject& object) {
  const Vec2 center = CenterOf(object);
  const Ref<GameObject> topmost = IsOnScreen(center) ? TopmostAt(center) : nullptr;
  if (!topmost) return false;
  // The hit may be a part of the object, such as a label on a button, or may hold it, such as the
  // button around a label.
  if (topmost->IsWithin(object) || object.IsWithin(*topmost)) return true;
  // A caption that lies on its control's face, without being a child of that face.
  const auto control = topmost->GetComponentInParent<Selectable>();
  // Say a control holds Face and Caption side by side: a touch at Caption's centre may hit Face,
  // whose nearest Selectable above is the control, and Caption lies within that.
  return control && object.IsWithin(control->Owner());
}

Objects DrawnInOrder() {
  const DrawOrder order;
  Objects drawn;
  for (const Ref<Camera>& camera : Camera::All()) {
    // A camera that renders into a texture does not paint the screen itself, so it is left out.
    if (!camera->TargetTexture()) CollectDrawn(order.SeenBy(camera.Get()), drawn);
  }
  // Null stands for no camera and gives the overlays, which come last because they are painted
  // over the rest.
  CollectDrawn(order.SeenBy(nullptr), drawn);
  return drawn;
}

std::string DescribeTree() {
  std::string lines;
  for (const Ref<GameObject>& root : Scene::AllRoots()) Describe(*root, 0, lines);
  return lines;
}

}  // namespace tunora::journey::Sight
