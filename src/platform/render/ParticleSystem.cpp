/*
 * Plays effects by storing what each particle had at birth and working out its place from its age
 * when it is drawn. Each late update advances the clock, drops the particles whose life is over
 * and, while emitting, feeds one stream per emitter. Drawing then turns the living particles into
 * quads. World particles are fixed in the world at birth, while local ones stay in the object's
 * space until drawing and so follow it.
 */
#include "platform/render/ParticleSystem.h"

#include <numbers>

#include "platform/base/Log.h"
#include "platform/render/QuadList.h"
#include "platform/render/View.h"
#include "platform/scene/ComponentRegistry.h"

namespace pt {
namespace {

// Counted per stream, so an effect with three emitters can hold 1200.
constexpr size_t MostParticles = 400;
constexpr float FullTurn = 2 * std::numbers::pi_v<float>;

ProcessState<unsigned> systemsMade;

// Evenly spaced values, read at a fraction of the way along them.
float ValueAt(const std::vector<float>& curve, float fraction) {
  if (curve.empty()) return 1;
  // With {1, 1, 1, 0} and a fraction of 0.75 this is 2.25, a quarter of the way from the third
  // value to the fourth, which gives 0.75. At a fraction of 1 the next index is held to the last
  // one.
  const float at = Clamp01(fraction) * static_cast<float>(curve.size() - 1);
  const auto index = static_cast<size_t>(at);
  return glm::mix(curve[index], curve[std::min(index + 1, curve.size() - 1)], at - static_cast<float>(index));
}

// Where a particle starts and which way it sets off, from three numbers between 0 and 1.
Ray Launch(const ParticleEffect::Emitter& emitter, Vec3 roll) {
  using Shape = ParticleEffect::Shape;
  const Vec3 outwards{std::cos(roll.x * FullTurn), 0, std::sin(roll.x * FullTurn)};
  switch (emitter.shape) {
    case Shape::cone: {
      // The square root keeps launches from crowding the axis, since the area around it grows with
      // the square of the distance. The cube root for the sphere does the same for volume.
      const float tilt = glm::radians(emitter.angle) * std::sqrt(roll.y);
      return {outwards * (emitter.radius * std::sqrt(roll.z)),
              outwards * std::sin(tilt) + WorldUp * std::cos(tilt)};
    }
    case Shape::disc: return {outwards * (emitter.radius * std::sqrt(roll.y)), WorldUp};
    case Shape::ring: return {outwards * emitter.radius, outwards};
    case Shape::box: return {(roll - 0.5f) * emitter.box, WorldUp};
    default: {
      // An even spread of heights covers a sphere's surface evenly. A point uses the same
      // directions but starts at the centre.
      const float height = roll.y * 2 - 1;
      const Vec3 direction = outwards * std::sqrt(1 - height * height) + WorldUp * height;
      return {direction * (emitter.shape == Shape::sphere ? emitter.radius * std::cbrt(roll.z) : 0),
              direction};
    }
  }
}

}  // namespace

REGISTER_COMPONENT(ParticleSystem);

void ParticleSystem::OnEnable() {
  QuadSource::OnEnable();
  // The effect and its streams outlast hiding, so showing the object again must not add the
  // streams twice.
  if (!loaded && !effect.empty()) {
    loaded = ParticleEffect::Load(effect);
    if (!loaded) return Log::Error("There is no particle effect " + effect);
    // A stream points into the loaded effect, which must therefore live as long as the streams do.
    for (const auto& emitter : loaded->emitters) streams.push_back({&emitter});
    // The running count changes the seed, so that copies of one effect made in turn roll different
    // numbers.
    dice.seed(++*systemsMade * 2654435761U);
  }
  if (playOnCreate) Begin();
}

void ParticleSystem::OnDisable() {
  QuadSource::OnDisable();
  emitting = false;
  for (Stream& stream : streams) stream.particles.clear();
}

void ParticleSystem::Begin() {
  emitting = loaded && isActiveAndEnabled();
  // Living particles and the fraction still owed are kept; the delay, duration and bursts count
  // afresh from here.
  playedAt = clock;
  for (Stream& stream : streams) stream.burstsMade = 0;
}

void ParticleSystem::Play() {
  for (const auto& system : GetComponentsInChildren<ParticleSystem>()) system->Begin();
}

void ParticleSystem::Stop() {
  for (const auto& system : GetComponentsInChildren<ParticleSystem>()) system->emitting = false;
}

void ParticleSystem::Clear() {
  for (const auto& system : GetComponentsInChildren<ParticleSystem>()) {
    for (Stream& stream : system->streams) stream.particles.clear();
  }
}

void ParticleSystem::Emit(int count) {
  if (!streams.empty() && isActiveAndEnabled()) Spawn(streams.front(), count);
}

int ParticleSystem::particleCount() const {
  size_t count = 0;
  for (const Stream& stream : streams) count += stream.particles.size();
  return static_cast<int>(count);
}

void ParticleSystem::OnLateUpdate() {
  clock += Time::Delta();
  bool anyToCome = false;
  for (Stream& stream : streams) {
    // Dropping the dead first makes room under the limit for those that Feed adds.
    std::erase_if(stream.particles,
                  [&](const Particle& particle) { return clock - particle.birth >= particle.life; });
    if (!emitting) continue;
    Feed(stream, Time::Delta());
    // A delay of 1 and a duration of 2 keep the system emitting for 3 seconds. One unfinished
    // stream is enough to keep it going, and a loop goes on until it is stopped or hidden.
    anyToCome |= loaded->loop || clock - playedAt < stream.emitter->delay + loaded->duration;
  }
  emitting = anyToCome;
}

void ParticleSystem::Feed(Stream& stream, float delta) {
  const double running = clock - playedAt - stream.emitter->delay;
  if (running < 0) return;
  // A loop of 2 seconds that has run for 4.5 is due its third burst. Without a loop there is just
  // the first.
  const int burstsDue =
      loaded->loop && loaded->duration > 0 ? static_cast<int>(running / loaded->duration) + 1 : 1;
  if (std::exchange(stream.burstsMade, burstsDue) < burstsDue) Spawn(stream, stream.emitter->burst);
  if (!loaded->loop && running > loaded->duration) return;
  // At 30 a second, a frame of 0.02 seconds owes 0.6 and makes nothing; the next brings it to 1.2,
  // makes one and carries 0.2 over.
  stream.owed += stream.emitter->rate * delta;
  Spawn(stream, static_cast<int>(stream.owed));
  stream.owed -= std::floor(stream.owed);
}

float ParticleSystem::Pick(ParticleEffect::Range range) {
  return glm::mix(range.least, range.most, static_cast<float>(dice() % 10000) / 10000);
}

void ParticleSystem::Spawn(Stream& stream, int count) {
  const auto& emitter = *stream.emitter;
  for (; count > 0 && stream.particles.size() < MostParticles; --count) {
    const Mat4 place = emitter.local ? Mat4(1) : object().worldMatrix();
    const Ray launch = Launch(emitter, {Pick({0, 1}), Pick({0, 1}), Pick({0, 1})});
    // The fourth part is 1 for the start, so the matrix moves it, and 0 for the velocity, which is
    // only turned and scaled. A local emitter stores a scale of 1 here, and the object's scale
    // comes in when it is drawn.
    stream.particles.push_back(
        {.birth = clock,
         .life = Pick(emitter.life),
         .start = place * Vec4(launch.origin + emitter.offset, 1),
         .velocity = place * Vec4(launch.direction * Pick(emitter.speed), 0),
         .scale = glm::length(place[1]),
         .size = Pick(emitter.size),
         .rotation = Pick(emitter.rotation),
         .spin = Pick(emitter.spin),
         .phase = Pick({0, FullTurn}),
         .color = emitter.colors.empty() ? White : emitter.colors[dice() % emitter.colors.size()]});
  }
}

void ParticleSystem::AddQuads(const View& view, QuadList& quads) {
  for (Stream& stream : streams) {
    if (stream.particles.empty()) continue;
    const auto& emitter = *stream.emitter;
    if (!stream.texture)
      stream.texture =
          emitter.texture.empty() ? EffectSprite(emitter.sprite) : Texture::Load(emitter.texture);
    for (const Particle& particle : stream.particles) AddParticle(stream, particle, view, quads);
  }
}

void ParticleSystem::AddParticle(const Stream& stream, const Particle& particle, const View& view,
                                 QuadList& quads) const {
  const auto& emitter = *stream.emitter;
  const auto age = static_cast<float>(clock - particle.birth);
  const float drag = emitter.drag;
  // With drag, speed decays as exp(-drag * age), and these are its exact sums over time. At drag 1
  // and age 1 a particle has gone 0.63 of its velocity instead of 1, and fallen 0.37 instead of
  // 0.5.
  const float coasted = drag > 0 ? (1 - std::exp(-drag * age)) / drag : age;
  const float fallen = drag > 0 ? (age - coasted) / drag : age * age / 2;
  const Vec3 drift{std::sin(age * 2.1f + particle.phase), 0, std::cos(age * 1.7f + particle.phase * 3)};
  // Wander grows over the first second, so that a particle still sets off from its launch point.
  Vec3 at = particle.start + particle.velocity * coasted +
            (drift * (emitter.wander * Clamp01(age)) - WorldUp * (emitter.gravity * gravityScale * fallen)) *
                particle.scale;
  float radius = particle.size * particle.scale * ValueAt(emitter.sizeOverLife, age / particle.life) / 2;
  if (emitter.local) {
    at = object().TransformPoint(at);
    radius *= object().worldScale().y;
  }
  // A turned square reaches 1.41 times its radius at the corners, so 1.5 covers it at any angle.
  if (!view.Sees(at, radius * 1.5f)) return;

  const float turn = glm::radians(particle.rotation + particle.spin * age);
  const Vec2 spun = Vec2(std::cos(turn), std::sin(turn)) * radius;
  const Vec3 right = emitter.flat ? WorldRight : view.right;
  const Vec3 up = emitter.flat ? WorldForward : view.up;
  Color color = particle.color * tint;
  color.a *= ValueAt(emitter.alphaOverLife, age / particle.life);
  quads.Add(replacement ? replacement : stream.texture, at, right * spun.x + up * spun.y,
            up * spun.x - right * spun.y, color, emitter.additive);
}

}  // namespace pt
