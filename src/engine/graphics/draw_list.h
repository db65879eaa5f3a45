#pragma once

#include "engine/graphics/material.h"

namespace engine {

class GameObject;

/// The passes that a camera runs over its finished picture; 0 is off and 1 is full strength.
struct ImageEffects {
  float bloom = 0;
  float vignette = 0;
  float aberration = 0;
  float sepia = 0;

  bool operator==(const ImageEffects&) const = default;
};

/// One picture as instructions for the graphics card, which is not needed to make them. Positions and areas are pixels
/// from the bottom left. Surface 0 is the picture, and surface N the mask of things that lie within N masks.
struct DrawList {
  struct Point {
    Vec2 position;
    Vec2 uv;
    Pixel color;  // premultiplied
    /// Added to the mipmap level. What is not drawn shrunk has SHARP, and so shows its full size even in a draw call
    /// with mipmaps, whose other meshes have SHRUNK.
    float levelBias = SHARP;

    static constexpr float SHARP = -16;
    /// Picks the sharper of the two nearest mipmaps, which keeps small icons crisp.
    static constexpr float SHRUNK = -0.5f;
  };

  /// What the triangles of one draw call share.
  struct State {
    const Texture* texture = nullptr;
    Shader shader = Shader::Normal;
    bool repeats = false;
    bool shrunk = false;  // some of it is drawn so small that it needs mipmaps
    PixelRect scissor;
    int surface = 0;
    int mask = 0;  // the surface that masks them; 0 for none
    const Texture* wipeMask = nullptr;
    Vec4 wipeUv{0, 0, 1, 1};  // the part of the texture that the wipe's mask is stretched over
    float wipeRange = 0;

    bool operator==(const State&) const = default;
  };

  struct Triangles {
    State state;
    int firstIndex = 0;
    int indexCount = 0;
    const GameObject* source = nullptr;  // what began it, for telling what costs draw calls
  };

  struct Clear {
    int surface = 0;
    PixelRect area;
    Pixel color;
  };

  struct Effect {
    PixelRect area;
    ImageEffects effects;
  };

  int width = 0;
  int height = 0;
  std::vector<Point> points;
  std::vector<uint32_t> indices;
  std::vector<std::variant<Triangles, Clear, Effect>> commands;
};

}  // namespace engine
