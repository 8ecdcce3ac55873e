/*
 * Simulates and draws a pool of short-lived particles. Play starts a clock that Update advances;
 * bursts and a steady rate turn elapsed time into Spawn calls, and Update then ages, moves and
 * compacts the survivors for Draw to turn into rotated pictures. Once emission has ended and the
 * pool is empty, Update calls Finish, which raises the event and applies the stop action. Random
 * choices at spawn come from one generator per system, so a fixed seed gives a repeatable effect
 * only while the order of draws stays the same.
 */
#include "engine/render/Particles.h"

#include <cmath>

#include "engine/Assets.h"
#include "engine/Template.h"
#include "engine/Time.h"

namespace engine {

namespace {
// Stepped by each Awake, so systems woken one after another start from different states.
uint32_t g_seeds = 0x9E3779B9u;

float Len(float a, float b) { return std::sqrt(a * a + b * b); }

// Accepts a single number as a fixed range: 5 becomes [5, 5], and Range then returns 5 whatever is
// drawn. An absent key leaves `out` at its default.
bool ReadRange(PropertyReader& p, const char* key, Vector2& out) {
  const Json* v = p.Raw(key);
  if (!v) return false;
  if (v->is_number()) {
    out = {v->get<float>(), v->get<float>()};
    return true;
  }
  return p.Read(key, out);
}
}  // namespace

float ParticleSystem::Random01() {
  // xorshift32: the system's own draws, so effects never move the game's shared generator.
  rng_ ^= rng_ << 13;
  rng_ ^= rng_ >> 17;
  rng_ ^= rng_ << 5;
  // The top 24 bits fit a float exactly, so the result runs from 0 up to but not including 1.
  return (rng_ >> 8) * (1.0f / 16777216.0f);
}

void ParticleSystem::Awake() {
  g_seeds = g_seeds * 1664525u + 1013904223u;
  // Xorshift never leaves zero, so the low bit is forced on. A seed set before Awake is
  // overwritten here.
  rng_ = g_seeds | 1u;
  particles_.reserve(static_cast<size_t>(std::max(0, maxParticles)));
}

void ParticleSystem::OnEnable() {
  if (playOnAwake) Play();
}

// Drops everything without Finish, so neither onStopped nor the stop action runs.
void ParticleSystem::OnDisable() {
  particles_.clear();
  playing_ = emitting_ = false;
}

void ParticleSystem::Play() {
  // Calling Play while still emitting leaves the clock alone. After a Stop that kept the
  // particles, it starts a new run beside those still alive.
  if (!playing_ || !emitting_) {
    time_ = -startDelay;
    emitAccumulator_ = 0;
    nextBurst_ = 0;
  }
  playing_ = true;
  emitting_ = true;
  if (particles_.capacity() < static_cast<size_t>(maxParticles)) particles_.reserve(static_cast<size_t>(maxParticles));
}

// Without `clear`, the system keeps playing until Update sees the last particle die; with it,
// Finish runs at once.
void ParticleSystem::Stop(bool clear) {
  emitting_ = false;
  if (clear) particles_.clear();
  if (clear && playing_) Finish();
}

void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::Finish() {
  // Both flags drop before the event, so its handlers already see a stopped system.
  playing_ = false;
  emitting_ = false;
  onStopped.Raise();
  if (stopAction == StopAction::Disable) gameObject()->SetActive(false);
  else if (stopAction == StopAction::Destroy) Destroy(gameObject());
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) Spawn();
}

void ParticleSystem::Spawn() {
  // A full pool discards the request; it is not made up for later.
  if (static_cast<int>(particles_.size()) >= maxParticles) return;
  Particle p;
  Vector2 pos{0, 0};
  if (shape == Shape::Circle && radius > 0) {
    // The square root spreads points evenly over the disc: a draw of 0.25 gives half the radius,
    // and that inner circle holds a quarter of the area.
    float a = Random01() * 2 * kPi, r = radius * std::sqrt(Random01());
    pos = {std::cos(a) * r, std::sin(a) * r};
  } else if (shape == Shape::Box) {
    pos = {(Random01() - 0.5f) * boxSize.x, (Random01() - 0.5f) * boxSize.y};
  }
  float base = std::atan2(direction.y, direction.x);
  // The spread is centred on the direction: 90 degrees turns a particle by at most 45 either way.
  float ang = base + (Random01() - 0.5f) * spread * kDeg2Rad;
  float speed = Range(startSpeed);
  Vector2 vel{std::cos(ang) * speed, std::sin(ang) * speed};
  // Converted once at birth, so particles already in flight do not follow the object when it
  // moves.
  if (simulationSpace == SimulationSpace::World) {
    Affine2 m = transform().WorldMatrix();
    pos = m.Apply(pos);
    vel = m.ApplyVector(vel);
  }
  p.position = pos;
  p.velocity = vel;
  // The floor keeps Draw's division of age by life away from zero.
  p.life = std::max(0.01f, Range(startLifetime));
  p.size = Range(startSize);
  p.rotation = Range(startRotation);
  p.spin = Range(angularVelocity);
  p.color = startColors.empty() ? Color::White() : startColors[std::min(startColors.size() - 1, static_cast<size_t>(Random01() * startColors.size()))];
  p.sprite = sprites.empty() ? 0 : static_cast<int>(std::min(sprites.size() - 1, static_cast<size_t>(Random01() * sprites.size())));
  particles_.push_back(p);
}

// With three keys, t = 0.75 gives x = 1.5: halfway between keys 1 and 2. At t = 1 the index is
// held at the last pair, so i + 1 stays in range and the last key comes out whole.
Color ParticleSystem::ColorAt(float t) const {
  if (colorOverLifetime.empty()) return Color::White();
  if (colorOverLifetime.size() == 1) return colorOverLifetime[0];
  float x = Clamp01(t) * (colorOverLifetime.size() - 1);
  size_t i = std::min(colorOverLifetime.size() - 2, static_cast<size_t>(x));
  return Color::Lerp(colorOverLifetime[i], colorOverLifetime[i + 1], x - i);
}

float ParticleSystem::SizeAt(float t) const {
  if (sizeOverLifetime.empty()) return 1;
  if (sizeOverLifetime.size() == 1) return sizeOverLifetime[0];
  float x = Clamp01(t) * (sizeOverLifetime.size() - 1);
  size_t i = std::min(sizeOverLifetime.size() - 2, static_cast<size_t>(x));
  return Lerp(sizeOverLifetime[i], sizeOverLifetime[i + 1], x - i);
}

void ParticleSystem::Update() {
  if (!playing_) return;
  float dt = useUnscaledTime ? Time::unscaledDeltaTime : Time::deltaTime;
  if (dt <= 0) return;
  if (emitting_) {
    float before = time_;
    time_ += dt;
    if (time_ >= 0) {
      // Time spent in the start delay earns no particles: going from -0.1 to 0.2 counts 0.2
      // seconds.
      float from = std::max(0.0f, before);
      for (; nextBurst_ < bursts.size() && bursts[nextBurst_].time <= time_; ++nextBurst_) Emit(bursts[nextBurst_].count);
      if (rateOverTime > 0) {
        // Fractions carry over between frames: at 20 per second and 0.016 s a frame, 0.32 accrues
        // each time, and the fourth frame spawns one and keeps 0.28.
        emitAccumulator_ += rateOverTime * (time_ - from);
        int n = static_cast<int>(emitAccumulator_);
        emitAccumulator_ -= n;
        Emit(n);
      }
      if (time_ >= duration) {
        if (loop && duration > 0) {
          // The overshoot carries into the next round: 1.05 with a duration of 1 becomes 0.05, and
          // bursts due by then fire in this same frame.
          time_ = std::fmod(time_, duration);
          nextBurst_ = 0;
          for (; nextBurst_ < bursts.size() && bursts[nextBurst_].time <= time_; ++nextBurst_) Emit(bursts[nextBurst_].count);
        } else {
          emitting_ = false;
        }
      }
    }
  }
  Vector2 g = gravity;
  // World particles need gravity in world units, taken from the object's present rotation and
  // scale.
  if (simulationSpace == SimulationSpace::World) g = transform().WorldMatrix().ApplyVector(gravity);
  // A rate, not a share: any drag slows a particle down smoothly, and none stops it dead.
  float keep = drag > 0 ? std::exp(-drag * dt) : 1;
  // Survivors are packed towards the front in place; w never passes i, so nothing unread is
  // overwritten and drawing order is kept.
  size_t w = 0;
  for (size_t i = 0; i < particles_.size(); ++i) {
    Particle p = particles_[i];
    p.age += dt;
    if (p.age >= p.life) continue;
    p.velocity = (p.velocity + g * dt) * keep;
    p.position += p.velocity * dt;
    p.rotation += p.spin * dt;
    particles_[w++] = p;
  }
  particles_.resize(w);
  // Kept last because Finish may disable or destroy the object.
  if (!emitting_ && particles_.empty()) Finish();
}

void ParticleSystem::Draw(const DrawContext& ctx) {
  if (particles_.empty()) return;
  const Affine2& m = simulationSpace == SimulationSpace::World ? ctx.worldToPixel : ctx.toPixel;
  float scale = std::max(Len(m.a, m.b), Len(m.c, m.d));
  // Pictures are rasterised once per sprite at the largest size a particle reaches.
  float maxSize = std::max(startSize.x, startSize.y);
  float maxFactor = 1;
  for (float f : sizeOverLifetime) maxFactor = std::max(maxFactor, f);
  // Doubling steps limit how many sizes are rasterised: 24 units at scale 2 need 48 pixels and use
  // 64.
  int bucket = 16;
  while (bucket < maxSize * maxFactor * scale && bucket < 1024) bucket *= 2;
  SpriteImage imgs[16];
  float aspect[16];
  // The local arrays hold 16 pictures; a particle with a higher sprite index wraps round below, 17
  // becoming 1.
  size_t nsprites = std::min<size_t>(16, sprites.size());
  for (size_t i = 0; i < nsprites; ++i) {
    const Sprite& s = *sprites[i];
    aspect[i] = s.width > 0 ? s.height / s.width : 1;
    imgs[i] = Renderer::GetSprite(s, bucket, std::max(1, static_cast<int>(std::lround(bucket * aspect[i]))), nullptr);
  }
  SDL_Texture* white = Renderer::WhiteTexture();
  for (const Particle& p : particles_) {
    float t = p.age / p.life;
    Color c = p.color * ColorAt(t);
    c.a *= ctx.alpha;
    if (c.a <= 0.002f) continue;
    float size = p.size * SizeAt(t) * scale;
    if (size < 0.25f) continue;
    size_t si = nsprites ? static_cast<size_t>(p.sprite) % nsprites : 0;
    float hw = size / 2, hh = (nsprites ? aspect[si] : 1) * size / 2;
    Vector2 c0 = m.Apply(p.position);
    SDL_Texture* tex = nsprites ? imgs[si].texture : white;
    // GetSprite returns no texture when a picture fails, or in a prepass that only notes it as
    // missing.
    if (!tex) continue;
    // A turned rectangle in pixels: SDL turns it itself (clockwise on the screen, so the
    // particle's counter-clockwise rotation is negated).
    Renderer::DrawRotated(tex, c0, hw * 2, hh * 2, -p.rotation, c);
  }
}

void ParticleSystem::Deserialize(PropertyReader& p) {
  p.Read("duration", duration);
  p.Read("loop", loop);
  p.Read("playOnAwake", playOnAwake);
  p.Read("startDelay", startDelay);
  ReadRange(p, "startLifetime", startLifetime);
  ReadRange(p, "startSpeed", startSpeed);
  ReadRange(p, "startSize", startSize);
  ReadRange(p, "startRotation", startRotation);
  ReadRange(p, "angularVelocity", angularVelocity);
  if (const Json* cs = p.Raw("startColors"); cs && cs->is_array()) {
    startColors.clear();
    for (auto& c : *cs) {
      Color col;
      if (ParseColor(c, col)) startColors.push_back(col);
      else p.Fail("startColors", "bad colour " + c.dump());
    }
  }
  Color one;
  // Read after the list, so a single startColor replaces startColors when both are given.
  if (p.Read("startColor", one)) startColors = {one};
  p.Read("gravity", gravity);
  p.Read("drag", drag);
  p.Read("maxParticles", maxParticles);
  int v = static_cast<int>(simulationSpace);
  // These numbers must match the order of the enum's values, as must those for stopAction and
  // shape.
  if (p.ReadEnum("simulationSpace", v, {{"local", 0}, {"world", 1}})) simulationSpace = static_cast<SimulationSpace>(v);
  p.Read("useUnscaledTime", useUnscaledTime);
  v = static_cast<int>(stopAction);
  if (p.ReadEnum("stopAction", v, {{"none", 0}, {"disable", 1}, {"destroy", 2}})) stopAction = static_cast<StopAction>(v);
  p.Read("rateOverTime", rateOverTime);
  if (const Json* bs = p.Raw("bursts"); bs && bs->is_array()) {
    bursts.clear();
    for (auto& b : *bs) {
      Burst burst;
      if (b.is_object()) {
        // A missing or non-numeric field keeps the Burst default: time 0, count 10.
        if (b.contains("time") && b["time"].is_number()) burst.time = b["time"].get<float>();
        if (b.contains("count") && b["count"].is_number()) burst.count = b["count"].get<int>();
      } else if (b.is_array() && b.size() == 2 && b[0].is_number() && b[1].is_number()) {
        burst.time = b[0].get<float>();
        burst.count = b[1].get<int>();
      } else {
        p.Fail("bursts", "expected {\"time\": t, \"count\": n} or [t, n], got " + b.dump());
        continue;
      }
      bursts.push_back(burst);
    }
    // Update walks the bursts with one cursor and stops at the first not yet due, so they must be
    // in time order.
    std::sort(bursts.begin(), bursts.end(), [](const Burst& a, const Burst& b) { return a.time < b.time; });
  }
  v = static_cast<int>(shape);
  if (p.ReadEnum("shape", v, {{"point", 0}, {"circle", 1}, {"box", 2}})) shape = static_cast<Shape>(v);
  p.Read("radius", radius);
  p.Read("boxSize", boxSize);
  p.Read("direction", direction);
  p.Read("spread", spread);
  if (const Json* cs = p.Raw("colorOverLifetime"); cs && cs->is_array()) {
    colorOverLifetime.clear();
    for (auto& c : *cs) {
      Color col;
      if (ParseColor(c, col)) colorOverLifetime.push_back(col);
      else p.Fail("colorOverLifetime", "bad colour " + c.dump());
    }
  }
  p.Read("sizeOverLifetime", sizeOverLifetime);
  std::vector<std::string> paths;
  if (p.Read("sprites", paths)) {
    sprites.clear();
    for (auto& path : paths) {
      if (auto s = LoadSprite(path)) sprites.push_back(s);
      else p.Fail("sprites", "no picture at '" + path + "'");
    }
  }
  particles_.reserve(static_cast<size_t>(std::max(0, maxParticles)));
}

}  // namespace engine
