#pragma once
// A weighted draw: candidates with weights, drawn in proportion to their weights from the shared
// random source. The bot uses it for its outfit pattern.
#include <cmath>
#include <utility>
#include <vector>

#include "engine/Random.h"

namespace pinnet {

template <class T>
class WeightedRandom {
 public:
  // A candidate already present keeps its first weight. A weight that is not above 0 (or not a
  // number) adds nothing: such a candidate could never be drawn fairly.
  void Add(const T& result, float ratio) {
    if (!(ratio > 0) || !std::isfinite(ratio)) return;
    for (const auto& candidate : weightedRandom_)
      if (candidate.first == result) return;
    weightedRandom_.emplace_back(result, ratio);
    dropRate_ += ratio;
  }

  // T's default value when there is no candidate.
  T Result() const {
    if (weightedRandom_.empty()) return T{};
    return Pick(engine::Random::Range(0.0f, dropRate_));
  }

  // The candidate whose share of [0, DropRate()] holds `r`, walking in the order of adding:
  // with 40, 30, 30 [0, 40] is the first, (40, 70] the second, (70, 100] the third. A draw that
  // rounding pushes past the last share is the last candidate, never a value nobody added.
  T Pick(float r) const {
    if (weightedRandom_.empty()) return T{};
    for (const auto& [candidate, weight] : weightedRandom_) {
      if (r <= weight) return candidate;
      r -= weight;
    }
    return weightedRandom_.back().first;
  }

  float DropRate() const { return dropRate_; }
  size_t Count() const { return weightedRandom_.size(); }

 private:
  float dropRate_ = 0;
  std::vector<std::pair<T, float>> weightedRandom_;  // in the order they were added
};

}  // namespace pinnet
