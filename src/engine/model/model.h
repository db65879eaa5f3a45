#pragma once

#include "engine/core/record.h"
#include "engine/graphics/mesh_renderer.h"

namespace engine {

/// Bend shifts points sideways by the square of their distance below the pivot: its value is the shift at 100 pixels.
NAMED_ENUM(ModelChannel, X, Y, Rotation, ScaleX, ScaleY, Bend, Opacity);

/// A line through points (x, y) in order of x, level beyond its ends.
using ModelCurve = std::vector<Vec2>;

struct ModelParameter {
  std::string id;
  float min = -1;
  float max = 1;
  float initial = 0;
  RECORD_FIELDS(id, min, max, initial)
};

/// Turns the value of a parameter into a channel of a node.
struct ModelBinding {
  std::string parameter;
  ModelChannel channel = ModelChannel::X;
  ModelCurve keys;
  RECORD_FIELDS(parameter, channel, keys)
};

/// Deforms itself and the nodes below it, and with a texture is a layer of the picture. Places are pixels of the
/// canvas from its top left, as in the art.
struct ModelNode {
  std::string id;
  std::string parent;
  Vec2 pivot{0, 0};
  std::vector<ModelBinding> bindings;
  int texture = -1;
  Vec4 area{0, 0, 0, 0};
  /// An earlier layer, outside which this one does not show.
  std::string clip;
  RECORD_FIELDS(id, parent, pivot, bindings, texture, area, clip)
};

struct ModelData {
  Vec2 canvas{1, 1};
  std::vector<ModelParameter> parameters;
  /// Back to front, and parents before their children.
  std::vector<ModelNode> nodes;
  RECORD_FIELDS(canvas, parameters, nodes)
};

/// Layers of textured meshes, deformed by parameters. A parameter that the model lacks reads 0 and ignores writes.
class Model {
 public:
  /// Throws when a node names a parent or clip that does not come before it.
  explicit Model(ModelData data);

  Vec2 CanvasSize() const { return m_data.canvas; }
  void SetTexture(int number, const Shared<Texture>& texture);
  void SetBaseColor(const Color& color) { m_baseColor = color; }

  /// Values are kept as they are set, and held to their ranges only when they deform the model.
  float Parameter(const std::string& id) const;
  /// Moves the value towards `value` by the fraction `weight`.
  void SetParameter(const std::string& id, float value, float weight = 1);
  void AddToParameter(const std::string& id, float value, float weight = 1);
  void ResetParameter(const std::string& id);
  void ResetParameters();
  void SaveParameters() { m_saved = m_values; }
  void RestoreParameters() { m_values = m_saved; }
  /// A part is a node with all that is below it.
  void SetPartOpacity(const std::string& id, float opacity);

  /// Deforms the layers by the parameters.
  void Update();
  /// Gives the layers to the renderer, with the canvas `height` high and centred on it.
  void Draw(MeshRenderer& renderer, float height) const;

 private:
  /// What a node's bindings come to.
  struct Deformation {
    Vec2 offset{0, 0};
    Vec2 scale{1, 1};
    float rotation = 0;
    float bend = 0;
    float opacity = 1;
  };
  struct Node {
    int parent = -1;
    float partOpacity = 1;
    Deformation deformation;
  };
  struct Layer {
    int node = 0;
    std::vector<Vec2> rest;
    MeshPart part;
  };

  void AddLayer(int node);
  Deformation Evaluate(const ModelNode& node) const;
  Vec2 Deform(int node, Vec2 point) const;

  ModelData m_data;
  std::map<std::string, ModelParameter> m_parameters;
  std::map<std::string, float> m_values;
  std::map<std::string, float> m_saved;
  std::vector<Node> m_nodes;
  std::vector<Layer> m_layers;
  Color m_baseColor{1, 1, 1, 1};
};

/// With `isSmooth` it eases from each point to the next.
float SampleCurve(const ModelCurve& curve, float x, bool isSmooth = false);

}  // namespace engine
