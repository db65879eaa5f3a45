/*
 * Keeps a list of live particles and advances it once a late update. Begin starts a round by
 * setting the round time and m_owed, the count of particles due; Advance then moves the living
 * particles, turns m_owed into whole new ones through Emit, and closes the round when its time is
 * up. Draw turns the list into a single mesh. The public controls act on a whole Family of systems
 * and mostly just set flags, which the next late update acts on.
 */
#include "engine/graphics/particle_system.h"

#include "engine/core/frame_loop.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/graphics/painter.h"

namespace engine {
namespace {

// Seconds simulated by each step of the catch-up in OnLateUpdate.
constexpr float PREWARM_STEP = 0.05f;
// Lower bound that keeps a duration or lifetime of 0 from becoming a divisor.
constexpr float SHORTEST_DURATION = 0.01f;

uint32_t s_systemsMade = 0;

// Starting the count over lets systems made after a shutdown get the same seeds as before, in the
// same order.
const FrameHook RESET_HOOK(FramePhase::ShutDown, [] { s_systemsMade = 0; });

template <class T>
T Sample(const std::vector<T>& keys, float progress, T otherwise) {
  if (keys.empty()) return otherwise;
  const float place = Clamp01(progress) * static_cast<float>(keys.size() - 1);
  const auto before = static_cast<size_t>(place);
  return Lerp(keys[before], keys[std::min(before + 1, keys.size() - 1)], place - static_cast<float>(before));
}

Vec2 Direction(float degrees) { return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))}; }

Bitmap PaintSoftDot() {
  constexpr int SIDE = 32;
  Bitmap dot(SIDE, SIDE);
  for (int y = 0; y < SIDE; ++y) {
    for (int x = 0; x < SIDE; ++x) {
      // Adding 0.5 measures from pixel centres, so the dot is symmetrical: column 0 lies at -0.97
      // and column 31 at 0.97. Alpha is full up to 0.2 from the centre, 127 at 0.6 and zero from 1
      // outwards, which empties the corners.
      const float fromCentre = glm::length((Vec2(x, y) + 0.5f) / (SIDE / 2.f) - 1.f);
      dot.At(x, y) = {255, 255, 255, static_cast<uint8_t>(255 * (1 - glm::smoothstep(0.2f, 1.f, fromCentre)))};
    }
  }
  return dot;
}

const Texture& SoftDot() {
  // Built on the first call and then shared by the systems that have no texture.
  static const Texture dot(PaintSoftDot());
  return dot;
}

}  // namespace

DESCRIBE(ParticleSystem) {
  FIELD("sprite", m_sprite);
  INNER_FIELD("duration", m_settings.duration);
  INNER_FIELD("loop", m_settings.loop);
  INNER_FIELD("play_on_enable", m_settings.playOnEnable);
  INNER_FIELD("prewarm", m_settings.prewarm);
  INNER_FIELD("world_space", m_settings.worldSpace);
  INNER_FIELD("rate", m_settings.rate);
  INNER_FIELD("burst", m_settings.burst);
  INNER_FIELD("max_particles", m_settings.maxParticles);
  INNER_FIELD("area", m_settings.area);
  INNER_FIELD("radius", m_settings.radius);
  INNER_FIELD("direction", m_settings.direction);
  INNER_FIELD("lifetime", m_settings.lifetime);
  INNER_FIELD("speed", m_settings.speed);
  INNER_FIELD("size", m_settings.size);
  INNER_FIELD("rotation", m_settings.rotation);
  INNER_FIELD("spin", m_settings.spin);
  INNER_FIELD("gravity", m_settings.gravity);
  INNER_FIELD("drag", m_settings.drag);
  INNER_FIELD("start_colors", m_settings.startColors);
  FIELD("other_start_colors", m_otherStartColors);
  INNER_FIELD("color_over_life", m_settings.colorOverLife);
  INNER_FIELD("size_over_life", m_settings.sizeOverLife);
  ACTIONS(Play, Pause, Stop, Clear, Restart);
}

ParticleSystem::ParticleSystem() {
  // Seeding from the count makes a system's particles repeat from run to run if systems are made
  // in the same order. The seed_seq spreads the numbers, since a minstd_rand seeded directly with
  // neighbouring values starts out with nearly equal results.
  std::seed_seq seed{++s_systemsMade};
  m_random.seed(seed);
  m_inCanvas = true;
}

// Filling m_otherStartColors also changes how startColors is read: by the progress of the round
// instead of at random, see PickStartColor.
void ParticleSystem::SetStartColor(Gradient minimum, Gradient maximum) {
  m_settings.startColors = std::move(minimum);
  m_otherStartColors = std::move(maximum);
}

void ParticleSystem::Play() {
  for (const Ref<ParticleSystem>& system : Family()) {
    // A paused system just resumes, with its round time and owed particles as they were. One that
    // is already emitting is left alone, so a repeated Play does not start its round again.
    const bool wasPaused = std::exchange(system->m_paused, false);
    if (!wasPaused && !system->m_emitting) system->Begin();
  }
}

void ParticleSystem::Pause() {
  for (const Ref<ParticleSystem>& system : Family()) system->m_paused = true;
}

void ParticleSystem::Stop() {
  // Clearing m_paused as well lets the remaining particles of a paused system move on and die out.
  for (const Ref<ParticleSystem>& system : Family()) system->m_emitting = system->m_paused = false;
}

void ParticleSystem::Clear() {
  for (const Ref<ParticleSystem>& system : Family()) system->m_particles.clear();
}

void ParticleSystem::Restart() {
  // Stop has to come before Play, which would otherwise resume a paused system or skip an emitting
  // one without calling Begin.
  Stop();
  Clear();
  Play();
}

void ParticleSystem::Draw(Painter& painter) const {
  const Rect uv = m_sprite ? m_sprite->Uv() : Mesh::WHOLE_TEXTURE;
  const float aspect = m_sprite ? m_sprite->Size().y / m_sprite->Size().x : 1;
  const Affine toWorld = Affine::Flatten(GetTransform().LocalToWorld());

  Mesh mesh;
  for (const Particle& particle : m_particles) {
    // Emit keeps lifetime above 0, and MoveParticles removes particles that have reached it, so
    // this runs from 0 up to 1.
    const float progress = particle.age / particle.lifetime;
    // The full width of the quad as a turned vector; up is at right angles to it. Size is
    // therefore the width, and the height follows the sprite: size 16 with a 32 by 64 sprite draws
    // 16 by 32.
    const Vec2 across = Direction(particle.rotation) * particle.size * Sample(m_settings.sizeOverLife, progress, 1.f);
    const Vec2 up = Vec2(-across.y, across.x) * aspect;
    const engine::Color color = m_color * particle.color * Sample(m_settings.colorOverLife, progress, Color::WHITE);
    // In world space a particle keeps the transform it was born with; otherwise it follows the
    // object as it is now.
    const Affine& space = m_settings.worldSpace ? particle.birthplace : toWorld;
    const auto corner = [&](float x, float y) {
      return Vertex{space(particle.position + across * (x - 0.5f) + up * (y - 0.5f)), uv.PointAt({x, y}), color};
    };
    mesh.AddFan(std::array{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)});
  }
  const Texture* texture = m_sprite ? m_sprite->GetTexture().Get() : m_material.texture.Get();
  // The corners have already been taken to world space above, so the object's own place must not
  // be applied again.
  painter.PlaceInWorld();
  painter.Draw(mesh, texture ? texture : &SoftDot(), m_material);
}

void ParticleSystem::OnEnable() {
  // Play can already have begun a system while its object was inactive, since Family then includes
  // inactive ones.
  if (m_settings.playOnEnable && !m_emitting) Begin();
}

void ParticleSystem::OnDisable() {
  m_particles.clear();
  m_emitting = m_paused = false;
}

void ParticleSystem::OnLateUpdate() {
  if (!IsPlaying()) return;
  // Not in Begin: an effect is usually activated first and put in its place afterwards.
  if (std::exchange(m_needsPrewarm, false)) {
    // Simulating the longest lifetime is enough, as anything emitted earlier would be gone by now.
    // A lifetime of 1 takes about 20 steps.
    for (float time = 0; time < m_settings.lifetime.y; time += PREWARM_STEP) Advance(PREWARM_STEP);
  }
  Advance(Time::Delta());
}

std::vector<Ref<ParticleSystem>> ParticleSystem::Family() {
  // Under an inactive object a search for active systems would find nothing, not even this one.
  return GetComponentsInChildren<ParticleSystem>(Owner().IsActiveInHierarchy() ? Search::ActiveOnly
                                                                               : Search::IncludeInactive);
}

void ParticleSystem::Begin() {
  m_emitting = true;
  // Carried out by the next OnLateUpdate that finds the system playing.
  m_needsPrewarm = m_settings.prewarm && m_settings.loop;
  m_time = 0;
  // The burst is simply owed from the start, so the first Advance emits it together with what the
  // rate has earned.
  m_owed = static_cast<float>(m_settings.burst);
}

// Moves first and emits afterwards, so new particles are drawn once where they were born. The
// fraction left in m_owed carries over: at rate 10, a step of 0.25 s earns 2.5, emits 2 and keeps
// 0.5, and the next one emits 3.
void ParticleSystem::Advance(float seconds) {
  MoveParticles(seconds);
  if (!m_emitting) return;
  m_owed += m_settings.rate * seconds;
  const float due = std::floor(m_owed);
  m_owed -= due;
  Emit(static_cast<int>(due));

  m_time += seconds;
  if (m_time < m_settings.duration) return;
  // Keeps the overshoot so that rounds do not drift: a time of 1.02 with duration 1 goes on from
  // 0.02. The lower bound avoids fmod by 0, which gives NaN.
  m_time = std::fmod(m_time, std::max(m_settings.duration, SHORTEST_DURATION));
  m_emitting = m_settings.loop;
  // Emitted by the next Advance if the system loops. If not, emission has ended and Begin
  // overwrites the amount.
  m_owed += static_cast<float>(m_settings.burst);
}

void ParticleSystem::MoveParticles(float seconds) {
  // An exponential makes drag independent of the frame rate: two steps of 0.05 s slow a particle
  // as much as one of 0.1 s.
  const float slowing = std::exp(-m_settings.drag * seconds);
  for (Particle& particle : m_particles) {
    particle.age += seconds;
    particle.velocity = (particle.velocity + m_settings.gravity * seconds) * slowing;
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
  }
  std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

// Particles beyond the maximum are lost, not postponed, because Advance has already taken them off
// m_owed. With 498 of 500 alive and 5 due, 2 are made.
void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count && ParticleCount() < m_settings.maxParticles; ++i) {
    const Vec2 direction = Direction(Pick(m_settings.direction));
    const Vec2 inBox{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})};
    // The braces evaluate their values from top to bottom, so the order of the fields fixes which
    // random number each one gets. Reordering them changes the look of existing effects.
    m_particles.push_back({.birthplace = Affine::Flatten(GetTransform().LocalToWorld()),
                           .position = inBox * m_settings.area + direction * Pick(m_settings.radius),
                           .velocity = direction * Pick(m_settings.speed),
                           .age = 0,
                           .lifetime = std::max(Pick(m_settings.lifetime), SHORTEST_DURATION),
                           .size = Pick(m_settings.size),
                           .rotation = Pick(m_settings.rotation),
                           .spin = Pick(m_settings.spin),
                           .color = PickStartColor()});
  }
}

// With one gradient, chance is the place on it. With two, both are read at the progress of the
// round and chance mixes them: 0.5 s into a duration of 2 reads both at 0.25.
Color ParticleSystem::PickStartColor() {
  const float chance = Pick({0, 1});
  if (!m_otherStartColors) return Sample(m_settings.startColors, chance, Color::WHITE);
  const float progress = m_time / std::max(m_settings.duration, SHORTEST_DURATION);
  return Lerp(Sample(m_settings.startColors, progress, Color::WHITE),
              Sample(*m_otherStartColors, progress, Color::WHITE), chance);
}

float ParticleSystem::Pick(Vec2 range) { return Lerp(range.x, range.y, std::generate_canonical<float, 24>(m_random)); }

}  // namespace engine
