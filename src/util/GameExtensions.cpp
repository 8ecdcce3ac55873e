/*
 * Delays tasks through routines on an owner component, shortens large amounts, and does the
 * transform, mask and scroll arithmetic. In each pair of overloads one is thin: it fills in a
 * default or unpacks an engine object and passes on to the other. The only state kept here is the
 * shuffle generator, seeded on first use and dropped by a world reset hook, so that the next
 * shuffle seeds it anew.
 */
#include "util/GameExtensions.h"

#include <chrono>
#include <cmath>
#include <optional>

#include "engine/FloatText.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "util/GameHelper.h"

namespace pinnet {

namespace {

// Empty until ShuffleGenerator seeds it, and again after a world reset. The static initialiser
// registers the hook just once, on the first call.
std::optional<std::mt19937>& Generator() {
  static std::optional<std::mt19937> gen;
  static bool hooked = [] {
    // A clean world draws the same shuffles again under the same seed.
    engine::World::AddResetHook("GameExtensions.Shuffle", [] { gen.reset(); });
    return true;
  }();
  (void)hooked;
  return gen;
}

std::string FixedText(double value, int precision) {
  // The largest double has 309 digits before the point, so any finite amount written without
  // decimals fits.
  char buffer[400];
  auto w = engine::WriteFloat(buffer, buffer + sizeof buffer, value, engine::FloatFormat::Fixed, precision);
  if (!w.end) return "0";
  return std::string(buffer, w.end);
}

}  // namespace

engine::RoutineHandle GameExtensions::Schedule(engine::Component* owner, float seconds, std::function<void()> task) {
  return Schedule(owner, seconds, false, std::move(task));
}

engine::RoutineHandle GameExtensions::Schedule(engine::Component* owner, float seconds, bool unscaledTime,
                                               std::function<void()> task) {
  // With no owner there is nothing to run the routine on: the task is dropped and the handle is
  // empty.
  if (!owner) return {};
  return owner->StartRoutine(GameHelper::DoTask(seconds, unscaledTime, std::move(task)));
}

std::string GameExtensions::ToCurrencyFormats(double number) { return ToCurrencyFormats(number, currencyFormats); }

std::string GameExtensions::ToCurrencyFormats(double number, std::span<const std::string_view> customFormats) {
  if (number >= 1000 && customFormats.size() >= 2) {
    double scale = 1;
    // For 2345678, k = 1 gives 2345.678, which is not below 1000; k = 2 gives 2.345678, times 100
    // is rounded to 235, hence 2.35 and "M". With the five default suffixes an amount from 1e15 up
    // finds no match and is written whole below, as negative amounts are.
    for (size_t k = 1; k < customFormats.size(); ++k) {
      scale *= 1000;
      double value = number / scale;
      if (value < 1000) {
        double digits = value < 100 ? 100 : 10;
        // nearbyint rounds halves to even in the default rounding mode.
        double rounded = std::nearbyint(value * digits) / digits;
        return FixedText(rounded, -1) + std::string(customFormats[k]);
      }
    }
  }
  double whole = std::round(number);  // halves away from zero
  if (whole == 0) whole = 0;          // no "-0"
  return FixedText(whole, 0);
}

std::mt19937& GameExtensions::ShuffleGenerator() {
  auto& gen = Generator();
  if (!gen) {
    std::optional<uint32_t> seed = engine::Random::FixedSeed();
    uint32_t base = seed ? *seed : static_cast<uint32_t>(std::chrono::system_clock::now().time_since_epoch().count());
    // Mixed with a constant so that it never runs in step with the shared generator.
    std::seed_seq seq{base, 0x53687566u};
    gen.emplace(seq);
  }
  return *gen;
}

void GameExtensions::Reset(engine::RectTransform& transform, engine::Space space) {
  if (space == engine::Space::Self) {
    transform.SetLocalPosition({0, 0, 0});
    transform.localEulerAngles = {0, 0, 0};
    transform.localScale = {1, 1, 1};
  } else if (space == engine::Space::World) {
    transform.SetPosition({0, 0, 0});
    transform.SetEulerAngles({0, 0, 0});
    engine::Vector3 world = transform.lossyScale();
    engine::Vector3& local = transform.localScale;
    // Dividing the local scale by the world scale cancels what the parents contribute: local 2
    // under a parent scale of 3 is 6 in the world, and 2 / 6 = 1/3 brings it to 1. A world scale
    // of about zero can't be divided by, so that axis keeps its value.
    auto unit = [](float l, float w) { return std::fabs(w) < 1e-12f ? l : l / w; };
    local = {unit(local.x, world.x), unit(local.y, world.y), unit(local.z, world.z)};
  }
}

void GameExtensions::SetCullingMask(engine::Camera& camera, int layer, int value) {
  SetCullingMask(camera.cullingMask, layer, value);
}

void GameExtensions::SetCullingMask(uint32_t& cullingMask, int layer, int value) {
  // Shifting a 32-bit value by a negative count or by 32 and more is undefined, so the range is
  // checked before the shift.
  if (layer < 0 || layer > 31) return;
  uint32_t bit = 1u << layer;
  if (value == 1) cullingMask |= bit;
  else if (value == 0) cullingMask &= ~bit;
  else cullingMask ^= bit;
}

engine::Vector2 GameExtensions::GetSnapPositionIntoView(engine::ScrollRect& scrollRect, const engine::RectTransform& target) {
  engine::LayoutSystem::Run();
  const engine::RectTransform* content = scrollRect.content();
  if (!content) return {0, 0};
  return GetSnapPositionIntoView(*content, *scrollRect.viewport(), target);
}

engine::Vector2 GameExtensions::GetSnapPositionIntoView(const engine::RectTransform& content, const engine::RectTransform& viewport,
                                                        const engine::RectTransform& target) {
  // The target's position in the content's own space; negated below, it is the shift that brings
  // the target back. A target at x = 300 with the viewport at local x = 0 gives -300.
  engine::Vector2 p = content.InverseTransformPoint(target.position().xy());
  engine::Vector3 v = viewport.localPosition();
  engine::Vector2 contentSize = content.size(), viewSize = viewport.size();
  float x = contentSize.x > viewSize.x ? -(p.x + v.x) : 0;
  float y = contentSize.y > viewSize.y ? -(p.y + v.y) : 0;
  return {x, y};
}

}  // namespace pinnet
