#pragma once

#include "content/tool/value.h"
#include "engine/animation/animation_data.h"

namespace tunora::content {

/// What the compiler of clips asks of the program and of the layout around a clip. Paths start at the animated node;
/// a clip that is built on its own has none, and any path will do. Each check throws a SourceError.
class AnimationHost {
 public:
  struct Field {
    /// As the program spells them.
    std::string component;
    std::string name;
    engine::ValueKind kind;
  };

  virtual ~AnimationHost() = default;

  /// The contents of the *.clip.yaml file of that name.
  virtual Value LoadClip(const Value& name) = 0;
  virtual void CheckPath(const std::string& path, const Location& where) = 0;
  virtual void CheckBehaviour(const Value& name) = 0;
  /// Fails unless the node has the component, or one derived from it, and that has the field.
  virtual Field FindField(const engine::TrackAddress& address, const Location& where) = 0;
  /// A value of the field, as a layout would have it.
  virtual engine::Json CompileValue(const Field& field, const Value& value) = 0;
  /// Fails unless a component of the node has the operation, and the argument (null for none) suits it.
  virtual engine::Json CompileArgument(const std::string& path, const std::string& action, const Value& argument) = 0;
};

/// From the short form of docs/animation.md.
engine::ClipData CompileClip(const Value& source, AnimationHost& host);
engine::AnimatorData CompileAnimator(const Value& source, AnimationHost& host);

}  // namespace tunora::content
