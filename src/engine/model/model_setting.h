#pragma once

#include "engine/core/record.h"

namespace engine {

/// A ".model.json" file: the files of a model, relative to its own folder, and how the model starts.
struct ModelSetting {
  struct Expression {
    std::string name;
    std::string file;
    RECORD_FIELDS(name, file)
  };
  struct Motion {
    std::string group;
    float fade_in = 0.3f;
    float fade_out = 0.3f;
    std::string sound;
    RECORD_FIELDS(group, fade_in, fade_out, sound)
  };
  struct Value {
    std::string id;
    float value = 0;
    RECORD_FIELDS(id, value)
  };

  std::string model;
  std::vector<std::string> textures;
  std::vector<Expression> expressions;
  std::vector<Motion> motions;
  std::string physics;
  std::string pose;
  std::vector<Value> parameters;
  std::vector<Value> part_opacities;
  RECORD_FIELDS(model, textures, expressions, motions, physics, pose, parameters, part_opacities)
};

}  // namespace engine
