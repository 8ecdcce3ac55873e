#pragma once
// What an animation's alpha and colour tracks drive: graphics (their colour) and canvas groups
// (their alpha). Implemented by the drawing components.
#include "engine/Math.h"

namespace engine {

class TintTarget {
 public:
  virtual ~TintTarget() = default;
  virtual Color GetTint() const = 0;
  virtual void SetTint(Color c) = 0;
  virtual float GetAlpha() const { return GetTint().a; }
  virtual void SetAlpha(float a) { SetTint(GetTint().WithAlpha(a)); }
};

}  // namespace engine
