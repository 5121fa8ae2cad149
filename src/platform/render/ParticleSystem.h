#pragma once

#include <random>

#include "platform/render/ParticleEffect.h"
#include "platform/render/QuadRenderers.h"

namespace pt {

// Plays a ParticleEffect at its object, scaled by it. A particle's place follows from its age, so nothing is
// moved until it is drawn. Hiding the object clears it.
class ParticleSystem : public QuadSource {
 public:
  // Starts from the beginning. `Play`, `Stop` and `Clear` also reach the systems below this one.
  void Play();
  // Makes no more particles; the living ones finish.
  void Stop();
  void Clear();
  // Makes that many particles of the first emitter now.
  void Emit(int count);

  bool isPlaying() const { return emitting || particleCount() > 0; }
  int particleCount() const;

  // Shown by every emitter in place of its own picture.
  void SetTexture(TexturePtr texture) { replacement = std::move(texture); }
  void SetTexture(const Sprite& sprite) { SetTexture(Texture::FromSprite(sprite)); }

  void AddQuads(const View& view, QuadList& quads) override;
  bool HasQuads() const override { return particleCount() > 0; }

  std::string effect;
  // Also plays whenever the object is shown again.
  bool playOnCreate = true;
  float gravityScale = 1;
  Color tint = White;

  RECORD_FIELDS(effect, playOnCreate, gravityScale, tint)

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnLateUpdate() override;

 private:
  struct Particle {
    double birth;
    float life;
    Vec3 start;
    Vec3 velocity;
    float scale;
    float size;
    float rotation;
    float spin;
    float phase;
    Color color;
  };

  struct Stream {
    const ParticleEffect::Emitter* emitter;
    TexturePtr texture;
    std::vector<Particle> particles;
    float owed = 0;
    int burstsMade = 0;
  };

  void Begin();
  void Feed(Stream& stream, float delta);
  void Spawn(Stream& stream, int count);
  void AddParticle(const Stream& stream, const Particle& particle, const View& view, QuadList& quads) const;
  float Pick(ParticleEffect::Range range);

  std::shared_ptr<const ParticleEffect> loaded;
  std::vector<Stream> streams;
  TexturePtr replacement;
  // Its own, so that effects never disturb the game's dice.
  std::minstd_rand dice;
  double clock = 0;
  double playedAt = 0;
  bool emitting = false;
};

}  // namespace pt
