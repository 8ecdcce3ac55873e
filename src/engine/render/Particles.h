#pragma once
// A small particle system for confetti, sparkles and coin impacts: bursts and a rate, lifetime,
// start speed within a spread of directions, gravity, rotation, size and colour over lifetime,
// and a list of sprites. Sizes, speeds and gravity are in the object's local units (canvas units
// under a canvas). onStopped is raised once the system has stopped emitting and its last
// particle has died.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Event.h"
#include "engine/render/Graphic.h"

namespace engine {

class Sprite;

class ParticleSystem : public DrawComponent {
 public:
  DrawKind drawKind() const override { return DrawKind::Particles; }

  struct Burst {
    float time = 0;
    int count = 10;
  };
  enum class Shape { Point, Circle, Box };
  enum class SimulationSpace { Local, World };
  enum class StopAction { None, Disable, Destroy };

  // main
  float duration = 1;
  bool loop = false;
  bool playOnAwake = true;
  float startDelay = 0;
  Vector2 startLifetime{1, 1};    // [min, max] seconds
  Vector2 startSpeed{200, 200};   // [min, max] units per second
  Vector2 startSize{24, 24};      // [min, max] units
  Vector2 startRotation{0, 0};    // [min, max] degrees
  Vector2 angularVelocity{0, 0};  // [min, max] degrees per second
  std::vector<Color> startColors{Color::White()};  // one is picked per particle
  Vector2 gravity{0, 0};          // units per second squared
  float drag = 0;                 // velocity decays as e^(-drag t): 1 keeps 37 % after a second
  int maxParticles = 300;
  SimulationSpace simulationSpace = SimulationSpace::Local;
  bool useUnscaledTime = false;
  StopAction stopAction = StopAction::None;
  // emission
  float rateOverTime = 0;
  std::vector<Burst> bursts;
  // shape: where particles start and which way they fly
  Shape shape = Shape::Point;
  float radius = 0;
  Vector2 boxSize{0, 0};
  Vector2 direction{0, 1};
  float spread = 0;  // degrees around the direction (360: every way)
  // over the lifetime (evenly spaced keys, multiplied in)
  std::vector<Color> colorOverLifetime;
  std::vector<float> sizeOverLifetime;
  std::vector<std::shared_ptr<Sprite>> sprites;  // a plain square when empty

  Event<> onStopped;

  void Play();
  // Stops emitting; with clear, the living particles go too.
  void Stop(bool clear = false);
  void Clear();
  void Restart() {
    Stop(true);
    Play();
  }
  void Emit(int count);
  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return emitting_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  Vector2 particlePosition(int i) const { return particles_.at(static_cast<size_t>(i)).position; }
  // The longest a particle lives.
  float StartLifetime() const { return std::max(startLifetime.x, startLifetime.y); }
  void SetSeed(uint32_t seed) { rng_ = seed ? seed : 1; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void Draw(const DrawContext& ctx) override;
  void Deserialize(PropertyReader& props) override;

 private:
  struct Particle {
    Vector2 position, velocity;
    float age = 0, life = 1, size = 1, rotation = 0, spin = 0;
    Color color;
    int sprite = 0;
  };
  float Random01();
  float Range(Vector2 r) { return r.x + (r.y - r.x) * Random01(); }
  void Spawn();
  Color ColorAt(float t) const;
  float SizeAt(float t) const;
  void Finish();

  std::vector<Particle> particles_;
  bool playing_ = false, emitting_ = false;
  float time_ = 0, emitAccumulator_ = 0;
  size_t nextBurst_ = 0;
  uint32_t rng_ = 1;
};

}  // namespace engine
