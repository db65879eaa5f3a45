/*
 * Paints the scenes into draw lists and hands each finished list to a sink. PaintFrame sets the
 * order of a whole frame, while the sink decides what becomes of it: the GPU draws it, a capture
 * redirects it into a texture, or its commands are counted or listed. Painting itself goes from
 * camera to sorted items, and within a canvas down the tree of objects.
 */
#include "engine/graphics/rendering.h"

#include "engine/core/transform.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/camera_effects.h"
#include "engine/graphics/draw_order.h"
#include "engine/graphics/enabled_components.h"
#include "engine/graphics/gl/gpu.h"
#include "engine/graphics/masks.h"
#include "engine/graphics/painter.h"
#include "engine/graphics/quick_png.h"
#include "engine/graphics/renderer.h"
#include "engine/platform/screen.h"
#include "engine/platform/window.h"

namespace engine {
namespace {

/// Receives each picture of a frame, with the texture that it is for; none for the screen.
using PictureSink = std::function<void(const DrawList& picture, const Texture* target)>;

// Paints an object, then its children on top. The mask is pushed after the object's own graphics,
// so it clips just the children, and popped once they are done; every Push needs its Pop, or the
// mask would spill over to siblings.
void PaintCanvasObject(Painter& painter, const GameObject& object, const GroupState& above) {
  const GroupState groups = above.Entering(object);
  const Mat4& localToWorld = object.GetTransform().LocalToWorld();
  const MaskBase* mask = FirstEnabled<MaskBase>(object);
  if (groups.alpha > 0 && (!mask || mask->ShowsOwnGraphic())) {
    ForEachEnabled<Drawable>(object, [&](const Drawable& drawable) {
      const auto* renderer = dynamic_cast<const Renderer*>(&drawable);
      // A renderer that stays out of the canvas is skipped in this walk; PaintItems handles
      // renderers that are items of their own.
      if (renderer && !renderer->InCanvas()) return;
      // Set again for each drawable, because drawing can change the place, as ParticleSystem does
      // with PlaceInWorld.
      painter.Place(localToWorld, groups.alpha);
      painter.SetSource(&object);
      drawable.Draw(painter);
    });
  }
  if (mask) {
    // Alpha 1, so that a faded group does not weaken the shape of the mask.
    painter.Place(localToWorld, 1);
    painter.SetSource(&object);
    mask->Push(painter);
  }
  for (const GameObject* child : DrawOrder::ChildrenInItem(object)) PaintCanvasObject(painter, *child, groups);
  if (mask) painter.Pop();
}

void PaintItems(Painter& painter, const std::vector<DrawItem>& items) {
  for (const DrawItem& item : items) {
    if (item.canvas) {
      PaintCanvasObject(painter, *item.object, item.groups);
    } else {
      painter.Place(item.object->GetTransform().LocalToWorld(), 1);
      painter.SetSource(item.object);
      item.renderer->Draw(painter);
    }
  }
}

void PaintCamera(Painter& painter, const DrawOrder& order, const Camera& camera) {
  painter.SetView(camera.WorldToScreenMatrix(), camera.PixelViewport());
  // Nothing lies behind the screen, so it stays opaque.
  if (camera.Clears())
    painter.Clear(camera.TargetTexture() ? camera.BackgroundColor() : camera.BackgroundColor().WithAlpha(1));
  PaintItems(painter, order.SeenBy(&camera));
  // The effects on the camera's object are gathered into one set and applied after its items, so
  // that they work on the painted picture.
  ImageEffects effects;
  ForEachEnabled<CameraEffect>(camera.Owner(), [&](const CameraEffect& effect) { effect.AddTo(effects); });
  painter.ApplyEffects(effects);
}

// The camera must have a target texture. Its picture gets a painter, and so a draw list, of its
// own, in the texture's size.
void PaintTexture(const DrawOrder& order, const Camera& camera, const PictureSink& sink) {
  const RenderTexture& target = *camera.TargetTexture();
  Painter painter(target.Width(), target.Height());
  PaintCamera(painter, order, camera);
  sink(painter.List(), &target);
}

void PaintFrame(const PictureSink& sink) {
  const DrawOrder order;
  const std::vector<Ref<Camera>> cameras = Camera::All();
  // Textures are painted first so that objects on the screen can show this frame's picture of
  // them.
  for (const Ref<Camera>& camera : cameras) {
    if (camera->TargetTexture()) PaintTexture(order, *camera, sink);
  }
  Painter painter(Screen::Width(), Screen::Height());
  // Shows wherever no camera clears or paints.
  painter.Clear(Color::BLACK);
  for (const Ref<Camera>& camera : cameras) {
    if (!camera->TargetTexture()) PaintCamera(painter, order, *camera);
  }
  // Overlays are laid out in screen units, so they need no view and may use the whole screen,
  // whatever viewport the last camera had.
  painter.SetView(Mat4(1), {{0, 0}, Screen::Size()});
  PaintItems(painter, order.SeenBy(nullptr));
  sink(painter.List(), nullptr);
}

void DrawPicture(const DrawList& picture, const Texture* target) {
  // The context is asked for here and not while painting, which is why counting and listing work
  // without one.
  Window::EnsureContext().GetGpu().Draw(picture, target);
}

}  // namespace

void Rendering::DrawToWindow() { PaintFrame(&DrawPicture); }

void Rendering::DrawToTexture(const Camera& camera) { PaintTexture(DrawOrder(), camera, &DrawPicture); }

Bitmap Rendering::Capture() {
  const RenderTexture frame(Screen::Width(), Screen::Height());
  // Only the screen's picture, which has no target, is redirected into the frame; cameras with a
  // texture still draw into theirs.
  PaintFrame([&](const DrawList& picture, const Texture* target) { DrawPicture(picture, target ? target : &frame); });
  return frame.ReadPixels();
}

void Rendering::CaptureToPng(const std::filesystem::path& file) {
  const std::vector<uint8_t> png = EncodeQuickPng(Capture());
  // A bare file name has no parent, and there is no folder to make.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  std::ofstream stream(file, std::ios::binary);
  // Flushing brings out write errors before the check below; left to the destructor, they would go
  // unnoticed. A file that did not open fails the same check.
  stream.write(reinterpret_cast<const char*>(png.data()), std::ssize(png)).flush();
  if (!stream) throw std::runtime_error("Cannot write " + file.string());
}

int Rendering::CountDrawCalls() {
  int calls = 0;
  PaintFrame([&](const DrawList& picture, const Texture*) {
    // Everything but a clear counts as one: a clear, 3 batches of triangles and an effect make 4.
    for (const auto& command : picture.commands) calls += std::holds_alternative<DrawList::Clear>(command) ? 0 : 1;
  });
  return calls;
}

// Skips clears, as CountDrawCalls does, but picks out the other kinds by name. A new kind of
// command would be counted there and missing here until it gets a branch.
std::vector<Rendering::DrawCall> Rendering::ListDrawCalls() {
  std::vector<DrawCall> calls;
  PaintFrame([&](const DrawList& picture, const Texture* target) {
    for (const auto& command : picture.commands) {
      if (const auto* triangles = std::get_if<DrawList::Triangles>(&command)) {
        const DrawList::State& state = triangles->state;
        calls.push_back({.source = triangles->source ? triangles->source->Path() : "",
                         .texture = state.texture->Name(),
                         .textureWidth = state.texture->Width(),
                         .textureHeight = state.texture->Height(),
                         .shader = state.shader,
                         .isShrunk = state.shrunk,
                         .repeats = state.repeats,
                         .isMask = state.surface > 0,
                         .isMasked = state.mask > 0,
                         .intoTexture = target != nullptr});
      } else if (std::holds_alternative<DrawList::Effect>(command)) {
        calls.push_back({.source = "(image effects)", .intoTexture = target != nullptr});
      }
    }
  });
  return calls;
}

}  // namespace engine
