#pragma once

#include <random>

#include "engine/graphics/affine.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite.h"

namespace engine {

/// Colours at even steps from 0 to 1; white when there are none.
using Gradient = std::vector<Color>;

/// Emits, moves and draws small sprites. Below a canvas it is drawn with the canvas unless told otherwise.
class ParticleSystem : public Renderer {
  COMPONENT(ParticleSystem, Renderer);

 public:
  /// Lengths are the object's units, times are seconds, angles are degrees anticlockwise from the right.
  /// Each Vec2 but the area and the gravity is a range that every particle draws a value from.
  struct Settings {
    float duration = 1;
    bool loop = true;
    bool playOnEnable = true;
    bool prewarm = false;     // starts as if it had been running for a long time
    bool worldSpace = false;  // particles stay behind when the object moves
    float rate = 10;          // for each second
    int burst = 0;            // at the start of each round
    int maxParticles = 500;
    Vec2 area{0, 0};    // they start anywhere in a box of this size...
    Vec2 radius{0, 0};  // ...and this far along their direction
    Vec2 direction{0, 360};
    Vec2 lifetime{1, 1};
    Vec2 speed{100, 100};
    Vec2 size{16, 16};
    Vec2 rotation{0, 0};
    Vec2 spin{0, 0};
    Vec2 gravity{0, 0};
    float drag = 0;
    Gradient startColors;  // each particle takes one colour from it
    Gradient colorOverLife;
    std::vector<float> sizeOverLife;  // factors at even steps
  };

  ParticleSystem();

  Settings& GetSettings() { return m_settings; }
  /// Without a sprite, particles show the material's texture, or else a soft dot.
  void SetSprite(Shared<Sprite> sprite) { m_sprite = std::move(sprite); }
  /// Each particle starts with a random mix of the two, taken at the progress of the round.
  void SetStartColor(Gradient minimum, Gradient maximum);

  /// These act on the systems below the object too. Play resumes, or starts a system that is not emitting.
  void Play();
  void Pause();
  /// Ends the emission; the particles live on.
  void Stop();
  void Clear();
  /// From time 0, without the particles that there are.
  void Restart();

  bool IsPlaying() const { return !m_paused && IsAlive(); }
  bool IsPaused() const { return m_paused; }
  bool IsAlive() const { return m_emitting || !m_particles.empty(); }
  int ParticleCount() const { return static_cast<int>(m_particles.size()); }

  void Draw(Painter& painter) const override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnLateUpdate() override;

 private:
  struct Particle {
    Affine birthplace;  // the space that the rest is in, for a system that leaves its particles behind
    Vec2 position;
    Vec2 velocity;
    float age;
    float lifetime;
    float size;
    float rotation;
    float spin;
    engine::Color color;
  };

  std::vector<Ref<ParticleSystem>> Family();
  void Begin();
  void Advance(float seconds);
  void MoveParticles(float seconds);
  void Emit(int count);
  engine::Color PickStartColor();
  float Pick(Vec2 range);

  Settings m_settings;
  Shared<Sprite> m_sprite;
  std::optional<Gradient> m_otherStartColors;

  std::vector<Particle> m_particles;
  std::minstd_rand m_random;  // its own, so that decoration never changes the game's random numbers
  bool m_emitting = false;
  bool m_paused = false;
  bool m_needsPrewarm = false;
  float m_time = 0;
  float m_owed = 0;  // the fraction of a particle that the rate has earned
};

}  // namespace engine
