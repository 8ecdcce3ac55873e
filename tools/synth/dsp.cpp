/*
 * Provides the signal processing for the synthesizer: envelopes, oscillators, filters, reverb,
 * echo, limiting and level measurement. The oscillator and filters work one sample at a time and
 * carry state between calls, so each signal needs its own object and the filters need set() before
 * they are used. Reverb, delay and limiter work on whole stereo buffers. The first two return only
 * the effect signal, as long as their input, so a tail needs silence at the end of the input; the
 * limiter changes its buffer in place.
 */
#include <algorithm>
#include <array>
#include <deque>
#include <numbers>

#include "synth.hpp"

namespace synth {

namespace {
constexpr double kPi = std::numbers::pi;
// Floors in seconds for attack and release. They keep the divisions below from dividing by zero
// and stop a note from starting or ending with a hard click.
constexpr double kMinAttack = 0.0002;
constexpr double kMinRelease = 0.003;

// Residuals of a band-limited step (height 2) and of a band-limited slope change (2 per sample).
double blep(double t, double dt) {
  // The phase t runs from 0 to 1 and dt is its step per sample, so only the sample on either side
  // of the jump is changed. For a saw at t = 0 this gives -1, and -1 - (-1) = 0 is the middle of
  // the jump.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}
// Does for corners what blep does for jumps: it is 1/3 right at the corner and fades to 0 one
// sample away on both sides.
double blamp(double t, double dt) {
  if (t < dt) {
    t = t / dt - 1.0;
    return -t * t * t / 3.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt + 1.0;
    return t * t * t / 3.0;
  }
  return 0.0;
}
double frac(double x) { return x - std::floor(x); }
}  // namespace

double fallCurve(double x, double k) {
  if (x <= 0) return 1.0;
  if (x >= 1) return 0.0;
  // For tiny k the formula below would approach 0 / 0; its limit is the straight line.
  if (k < 1e-6) return 1.0 - x;
  const double e = std::exp(-k);
  // Rescaled so that it runs exactly from 1 to 0. With k = 4 it is already down to about 0.12 at x
  // = 0.5.
  return (std::exp(-k * x) - e) / (1.0 - e);
}

double Envelope::level(double t, double gate) const {
  const double a = std::max(attack, kMinAttack);
  auto held = [&](double u) {
    if (u <= 0) return 0.0;
    if (u < a) return 0.5 - 0.5 * std::cos(kPi * u / a);
    u -= a;
    if (u < hold) return 1.0;
    u -= hold;
    if (u < decay) return sustain + (1.0 - sustain) * fallCurve(u / decay, curve);
    return sustain;
  };
  if (t <= gate) return held(t);
  // The release starts from the level reached at the gate, not from the sustain. With an attack of
  // 0.1 and a gate of 0.05 the level is 0.5, and it falls from there without a jump.
  return held(gate) * fallCurve((t - gate) / std::max(release, kMinRelease), curve);
}

double Envelope::end(double gate) const {
  const double body = std::max(attack, kMinAttack) + hold + decay;
  // With no sustain the note is silent once the decay is over, so holding it longer adds nothing
  // to render.
  if (sustain <= 0 && gate >= body) return body;
  return gate + std::max(release, kMinRelease);
}

// A zero seed is replaced because the xorshift noise would stay at zero for good.
Oscillator::Oscillator(Wave wave, double pulseWidth, uint32_t seed, double phase)
    : wave_(wave), pw_(std::clamp(pulseWidth, 0.05, 0.95)), phase_(frac(phase)), rng_(seed ? seed : 0x9e3779b9u) {}

double Oscillator::next(double freq) {
  // The limit of 0.45 keeps the pitch below half the sample rate and means that one subtraction is
  // enough to wrap the phase.
  const double dt = std::clamp(freq / kSampleRate, 0.0, 0.45);
  const double p = phase_;
  double v = 0;
  switch (wave_) {
    case Wave::Sine: v = std::sin(2.0 * kPi * p); break;
    case Wave::Saw: v = 2.0 * p - 1.0 - blep(p, dt); break;
    case Wave::Square:
      v = p < pw_ ? 1.0 : -1.0;
      // The wave jumps up at 0 and down at the pulse width. The second term shifts the phase so
      // that the downward jump lies at 0: with width 0.25 and p = 0.25, frac(1.0) is 0.
      v += blep(p, dt) - blep(frac(p + 1.0 - pw_), dt);
      break;
    case Wave::Triangle:
      v = 1.0 - 4.0 * std::abs(p - 0.5);
      v += 4.0 * dt * (blamp(p, dt) - blamp(frac(p + 0.5), dt));
      break;
    case Wave::Noise:
      rng_ ^= rng_ << 13;
      rng_ ^= rng_ >> 17;
      rng_ ^= rng_ << 5;
      v = rng_ / 2147483648.0 - 1.0;
      break;
  }
  phase_ += dt;
  if (phase_ >= 1.0) phase_ -= 1.0;
  return v;
}

void Svf::set(double cutoffHz, double q) {
  // The cutoff must stay below half the sample rate, where the tangent goes to infinity. The
  // filter's memory is left alone, so the cutoff can be changed while a sound runs.
  const double fc = std::clamp(cutoffHz, 10.0, 0.47 * kSampleRate);
  g_ = std::tan(kPi * fc / kSampleRate);
  k_ = 1.0 / std::max(q, 0.3);
  a1_ = 1.0 / (1.0 + g_ * (g_ + k_));
  a2_ = g_ * a1_;
  a3_ = g_ * a2_;
}

// One pass yields the three outputs: v1 is the band-pass, v2 the low-pass, and the high-pass is
// what remains of the input.
double Svf::process(double x, FilterMode mode) {
  const double v3 = x - ic2_;
  const double v1 = a1_ * ic1_ + a2_ * v3;
  const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
  ic1_ = 2.0 * v1 - ic1_;
  ic2_ = 2.0 * v2 - ic2_;
  switch (mode) {
    case FilterMode::LowPass: return v2;
    case FilterMode::BandPass: return v1;
    case FilterMode::HighPass: return x - k_ * v1 - v2;
  }
  return v2;
}

void OnePole::set(double cutoffHz) { a_ = std::exp(-2.0 * kPi * cutoffHz / kSampleRate); }
double OnePole::lowPass(double x) {
  z_ = x * (1.0 - a_) + z_ * a_;
  return z_;
}

namespace {
// Passes all frequencies equally loud but smears them in time, which thickens the echoes fed to
// the reverb lines.
class Allpass {
 public:
  Allpass(size_t len, double g) : buf_(std::max<size_t>(len, 1), 0.0), g_(g) {}
  double process(double x) {
    const double d = buf_[i_];
    const double y = -g_ * x + d;
    buf_[i_] = x + g_ * y;
    i_ = (i_ + 1) % buf_.size();
    return y;
  }
 private:
  std::vector<double> buf_;
  double g_;
  size_t i_ = 0;
};
}  // namespace

// Sends the input through a pre-delay, a low cut and four allpasses per side into eight feedback
// delay lines. Their lengths differ so that the echoes do not pile up at the same moments.
Stereo reverb(const Stereo& in, const ReverbSettings& s) {
  constexpr int N = 8;
  static constexpr std::array<int, N> base = {1447, 1559, 1721, 1877, 2029, 2203, 2351, 2531};
  static constexpr std::array<double, N> signL = {1, -1, 1, -1, 1, -1, 1, -1};
  static constexpr std::array<double, N> signR = {1, 1, -1, -1, 1, 1, -1, -1};
  const size_t n = in.size();
  Stereo out;
  out.resize(n);
  std::array<std::vector<double>, N> line;
  std::array<size_t, N> pos{};
  std::array<double, N> gain{};
  std::array<OnePole, N> damp;
  for (int i = 0; i < N; ++i) {
    const size_t len = std::max<size_t>(64, static_cast<size_t>(base[i] * s.size));
    line[i].assign(len, 0.0);
    // Sets each line's loss per pass so that the sound falls by 60 dB in decay seconds whatever
    // the line's length. A line a tenth of the decay long gets 10^-0.3, about 0.5 per pass.
    gain[i] = std::pow(10.0, -3.0 * len / (std::max(s.decay, 0.05) * kSampleRate));
    damp[i].set(s.damp);
  }
  std::array<Allpass, 4> diffL = {Allpass(142, 0.6), Allpass(107, 0.6), Allpass(379, 0.6), Allpass(277, 0.6)};
  std::array<Allpass, 4> diffR = {Allpass(151, 0.6), Allpass(113, 0.6), Allpass(397, 0.6), Allpass(263, 0.6)};
  OnePole cutL, cutR;
  cutL.set(s.lowCut);
  cutR.set(s.lowCut);
  const size_t pre = static_cast<size_t>(std::max(0.0, s.predelay) * kSampleRate);
  for (size_t t = 0; t < n; ++t) {
    double xl = t >= pre ? in.l[t - pre] : 0.0;
    double xr = t >= pre ? in.r[t - pre] : 0.0;
    xl = cutL.highPass(xl);
    xr = cutR.highPass(xr);
    for (auto& a : diffL) xl = a.process(xl);
    for (auto& a : diffR) xr = a.process(xr);
    std::array<double, N> y;
    double sum = 0, ol = 0, orr = 0;
    for (int i = 0; i < N; ++i) {
      const double o = line[i][pos[i]];
      ol += signL[i] * o;
      orr += signR[i] * o;
      y[i] = damp[i].lowPass(o) * gain[i];
      sum += y[i];
    }
    sum *= 2.0 / N;  // Householder reflection: lossless mixing between the lines
    for (int i = 0; i < N; ++i) {
      // Even lines are fed from the left and odd ones from the right; the mixing then spreads both
      // across the lines.
      line[i][pos[i]] = y[i] - sum + ((i & 1) ? xr : xl);
      pos[i] = (pos[i] + 1) % line[i].size();
    }
    out.l[t] = static_cast<float>(ol * 0.25);
    out.r[t] = static_cast<float>(orr * 0.25);
  }
  return out;
}

Stereo delay(const Stereo& in, const DelaySettings& s) {
  const size_t n = in.size();
  Stereo out;
  out.resize(n);
  const size_t len = std::max<size_t>(1, static_cast<size_t>(s.time * kSampleRate));
  std::vector<double> bl(len, 0.0), br(len, 0.0);
  OnePole dl, dr;
  dl.set(s.damp);
  dr.set(s.damp);
  size_t i = 0;
  for (size_t t = 0; t < n; ++t) {
    // The slot is read before it is overwritten, so it holds what was stored len samples ago.
    const double tl = bl[i], tr = br[i];
    if (s.pingPong) {
      // Both inputs enter on the left, and each side feeds the other, so the echoes alternate
      // left, right, left.
      bl[i] = dl.lowPass(0.5 * (in.l[t] + in.r[t]) + tr * s.feedback);
      br[i] = dr.lowPass(tl * s.feedback);
    } else {
      bl[i] = dl.lowPass(in.l[t] + tl * s.feedback);
      br[i] = dr.lowPass(in.r[t] + tr * s.feedback);
    }
    out.l[t] = static_cast<float>(tl);
    out.r[t] = static_cast<float>(tr);
    i = (i + 1) % len;
  }
  return out;
}

// Finds the gain each sample needs, takes the minimum over the look-ahead, lets it recover slowly
// and smooths the result. Circular mode treats the buffer as a loop, so the end also looks ahead
// into the start.
void limit(Stereo& buf, double ceiling, double lookahead, double releaseSec, bool circular) {
  const size_t n = buf.size();
  if (n == 0) return;
  const size_t la = std::max<size_t>(1, static_cast<size_t>(lookahead * kSampleRate));
  auto idx = [&](long long i) -> size_t {
    if (circular) return static_cast<size_t>(((i % (long long)n) + (long long)n) % (long long)n);
    return static_cast<size_t>(std::clamp<long long>(i, 0, (long long)n - 1));
  };
  std::vector<double> need(n);
  for (size_t i = 0; i < n; ++i) {
    const double p = std::max(std::abs(buf.l[i]), std::abs(buf.r[i]));
    need[i] = p > ceiling ? ceiling / p : 1.0;
  }
  // held[i] = the smallest gain needed anywhere in [i, i + la]
  std::vector<double> held(n);
  // Holds positions whose gains rise from front to back, so the front is the window's minimum and
  // each position enters and leaves once.
  std::deque<long long> q;
  const long long first = 0, last = (long long)n - 1 + (long long)la;
  long long next = first;
  for (long long i = 0; i < (long long)n; ++i) {
    while (next <= std::min(last, i + (long long)la)) {
      if (circular || next < (long long)n) {
        while (!q.empty() && need[idx(q.back())] >= need[idx(next)]) q.pop_back();
        q.push_back(next);
      }
      ++next;
    }
    while (!q.empty() && q.front() < i) q.pop_front();
    held[i] = q.empty() ? 1.0 : need[idx(q.front())];
  }
  // Immediate drop, exponential recovery; a loop runs twice so its start sees its own end.
  const double rel = 1.0 - std::exp(-1.0 / (std::max(releaseSec, 0.001) * kSampleRate));
  std::vector<double> g(n);
  double state = 1.0;
  for (int pass = 0; pass < (circular ? 2 : 1); ++pass) {
    for (size_t i = 0; i < n; ++i) {
      state = std::min(held[i], state + (1.0 - state) * rel);
      g[i] = state;
    }
  }
  // A box average over the look-ahead turns the steps into ramps and never exceeds the need.
  auto gAt = [&](long long j) { return (circular || j >= 0) ? g[idx(j)] : g[0]; };
  double acc = 0;
  for (long long j = -(long long)la; j < 0; ++j) acc += gAt(j);
  for (size_t i = 0; i < n; ++i) {
    // The sum now covers the la gains ending at i. Each of them looked ahead far enough to include
    // sample i, so their average cannot be above what that sample needs.
    acc += g[i] - gAt((long long)i - (long long)la);
    const double gain = std::min(1.0, acc / la);
    buf.l[i] = static_cast<float>(buf.l[i] * gain);
    buf.r[i] = static_cast<float>(buf.r[i] * gain);
  }
}

double samplePeak(const std::vector<float>& x) {
  double p = 0;
  for (float v : x) p = std::max(p, (double)std::abs(v));
  return p;
}

// Estimates the peak between samples by interpolating at 1/4, 1/2 and 3/4 of each gap with a
// windowed sinc. These offsets are never whole numbers, so the division by t cannot meet zero.
double truePeak(const std::vector<float>& x) {
  constexpr int half = 16;
  constexpr int phases = 3;
  std::array<std::array<double, 2 * half>, phases> h;
  for (int p = 0; p < phases; ++p) {
    const double frac = (p + 1) / 4.0;
    for (int k = -half + 1; k <= half; ++k) {
      const double t = frac - k;
      const double sinc = std::sin(kPi * t) / (kPi * t);
      const double w = 0.42 + 0.5 * std::cos(kPi * t / half) + 0.08 * std::cos(2 * kPi * t / half);
      h[p][k + half - 1] = sinc * w;
    }
  }
  double peak = samplePeak(x);
  const long long n = (long long)x.size();
  for (long long i = 0; i < n; ++i) {
    // Only look between samples that are already loud; quiet stretches cannot hold the peak.
    if (std::abs(x[i]) < 0.5 * peak && (i + 1 >= n || std::abs(x[i + 1]) < 0.5 * peak)) continue;
    for (int p = 0; p < phases; ++p) {
      double y = 0;
      for (int k = -half + 1; k <= half; ++k) {
        const long long j = i + k;
        // Samples beyond the ends count as silence.
        if (j >= 0 && j < n) y += x[j] * h[p][k + half - 1];
      }
      peak = std::max(peak, std::abs(y));
    }
  }
  return peak;
}

double rms(const std::vector<float>& x) {
  if (x.empty()) return 0;
  double s = 0;
  for (float v : x) s += (double)v * v;
  return std::sqrt(s / x.size());
}

}  // namespace synth
