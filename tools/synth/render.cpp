/*
 * Turns instruments, notes, effects and songs into finished sample buffers. Everything audible
 * passes through renderNote, which adds one note to a stereo buffer and grows it when needed. An
 * effect collects its notes dry, then adds echoes and reverb, trims the tail and sets the peak. A
 * song renders each track into its own buffer, feeds the master and the two send buses from it,
 * folds the tail back onto the start and sets the loudness. Random values come from seeded
 * generators, so the order of the draws is part of the result: one extra draw changes those after
 * it.
 */
#include <algorithm>
#include <numbers>

#include "synth.hpp"

namespace synth {

namespace {
constexpr double kPi = std::numbers::pi;

// splitmix64: the same numbers on every platform, so renders are reproducible.
struct Rng {
  // Advances on each draw, so a copied Rng would repeat the same numbers.
  uint64_t s;
  explicit Rng(uint64_t seed) : s(seed * 0x9e3779b97f4a7c15ull + 0x632be59bd9b4e019ull) {}
  uint64_t bits() {
    uint64_t z = (s += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
  }
  // Keeps the top 53 bits, as many as a double holds exactly, so the result is at least 0 and
  // always below 1.
  double unit() { return (bits() >> 11) * (1.0 / 9007199254740992.0); }
  double range(double a, double b) { return a + (b - a) * unit(); }
};

// Equal-power pan, unity at the centre.
std::pair<double, double> panGains(double pan) {
  // Maps -1..1 to a quarter circle. Pan 0 gives 1 on both sides, pan 1 gives 0 and 1.414; the
  // squares sum to 2 throughout.
  const double a = (std::clamp(pan, -1.0, 1.0) + 1.0) * kPi / 4.0;
  return {std::cos(a) * std::numbers::sqrt2, std::sin(a) * std::numbers::sqrt2};
}

double midiToHz(double m) { return 440.0 * std::pow(2.0, (m - 69.0) / 12.0); }

// Velocity and envelope add up in octaves before scaling the cutoff, so velocity 1 leaves it
// alone. With cutoff 1000, velocityOctaves 2 and velocity 0.5, the shift is one octave down, to
// 500. A keyTrack of 1 makes the cutoff follow the pitch in full.
double filterCutoff(const FilterSettings& f, double t, double gate, double freq, double velocity) {
  double oct = f.velocityOctaves * (velocity - 1.0);
  if (f.envOctaves != 0) oct += f.envOctaves * f.env.level(t, gate);
  double c = f.cutoff * std::pow(2.0, oct);
  if (f.keyTrack != 0) c *= std::pow(freq / 261.63, f.keyTrack);
  return c;
}

// What one voice carries from sample to sample while a note is rendered. v points into the
// instrument, which has to outlive the run. The phases count cycles, not radians.
struct VoiceRun {
  const Voice* v;
  Oscillator osc;
  double modPhase = 0, carPhase = 0;
  Svf filter;
  double gl = 1, gr = 1;
};

void addScaled(Stereo& dst, const Stereo& src, double g) {
  // Grows the target but never shrinks it, so a shorter source leaves the rest of the mix as it
  // was.
  if (dst.size() < src.size()) dst.resize(src.size());
  for (size_t i = 0; i < src.size(); ++i) {
    dst.l[i] += static_cast<float>(src.l[i] * g);
    dst.r[i] += static_cast<float>(src.r[i] * g);
  }
}

void highPass(Stereo& b, double hz) {
  if (hz <= 0) return;
  for (int pass = 0; pass < 2; ++pass) {
    // Each pass starts with fresh filter state, so the second filters the whole result of the
    // first.
    OnePole l, r;
    l.set(hz);
    r.set(hz);
    for (size_t i = 0; i < b.size(); ++i) {
      b.l[i] = static_cast<float>(l.highPass(b.l[i]));
      b.r[i] = static_cast<float>(r.highPass(b.r[i]));
    }
  }
}

double stereoTruePeak(const Stereo& b) { return std::max(truePeak(b.l), truePeak(b.r)); }

void scale(Stereo& b, double g) {
  for (size_t i = 0; i < b.size(); ++i) {
    b.l[i] = static_cast<float>(b.l[i] * g);
    b.r[i] = static_cast<float>(b.r[i] * g);
  }
}

// Drive into the limiter by limitDb, then set the true peak to exactly peakDb.
void normalisePeak(Stereo& b, double peakDb, double limitDb, bool circular) {
  double tp = stereoTruePeak(b);
  // Silence has no peak to scale and would divide by zero.
  if (tp <= 0) return;
  if (limitDb > 0) {
    // With peakDb -1 and limitDb 6 the peak enters the limiter at +5 dBFS and is held near -1. It
    // is then measured again, because limiting changes the peak that the final scale relies on.
    scale(b, fromDb(peakDb + limitDb) / tp);
    limit(b, fromDb(peakDb), 0.004, 0.12, circular);
    tp = stereoTruePeak(b);
  }
  scale(b, fromDb(peakDb) / tp);
}

// Estimates how long echoes and reverb ring on after the last note. Echoes are counted until
// feedback has brought them below 1e-4: feedback 0.5 gives ceil(13.3 + 1) = 15 repeats, so 3.75 s
// at a delay of 0.25 s. The clamp keeps the logarithm away from zero, and thus the count finite.
double tailSeconds(const std::optional<ReverbSettings>& rv, const std::optional<DelaySettings>& dl) {
  double t = 0.05;
  if (rv) t += rv->predelay + rv->decay * 1.6;
  if (dl && dl->feedback > 0)
    t += dl->time * std::ceil(std::log(1e-4) / std::log(std::clamp(dl->feedback, 0.01, 0.95)) + 1);
  else if (dl)
    t += dl->time;
  return t;
}
}  // namespace

// Linear between points, which must be sorted by x, and constant beyond the ends. No points means
// a constant 1. Where two points share an x, the first one's value holds at that x and the
// second's applies just after, which allows a sudden step.
double Curve::at(double x) const {
  if (points.empty()) return 1.0;
  if (x <= points.front().first) return points.front().second;
  for (size_t i = 1; i < points.size(); ++i) {
    if (x <= points[i].first) {
      const auto [x0, y0] = points[i - 1];
      const auto [x1, y1] = points[i];
      return x1 > x0 ? y0 + (y1 - y0) * (x - x0) / (x1 - x0) : y1;
    }
  }
  return points.back().second;
}

// Adds to out instead of overwriting it, so notes can overlap in one buffer. The length comes from
// the amplitude envelope's end, not from the gate alone. Returns the index just past the note's
// last sample.
size_t renderNote(const Instrument& ins, const Note& n, Stereo& out, double gain) {
  const double endT = ins.amp.end(n.gate);
  const size_t start = static_cast<size_t>(std::llround(std::max(0.0, n.time) * kSampleRate));
  const size_t len = static_cast<size_t>(std::ceil(endT * kSampleRate)) + 1;
  if (out.size() < start + len) out.resize(start + len);

  std::vector<VoiceRun> voices;
  voices.reserve(ins.voices.size());
  bool stereo = false;
  Rng rng(n.seed);
  for (const Voice& v : ins.voices) {
    // Setting the lowest bit keeps the oscillator seed from being zero. It is drawn for each voice
    // whether or not the phase is random.
    const uint32_t seed = static_cast<uint32_t>(rng.bits()) | 1u;
    const double phase = v.randomPhase ? rng.unit() : 0.0;
    VoiceRun r{&v, Oscillator(v.wave, v.pulseWidth, seed, phase), 0.0, 0.0, Svf{}, 1.0, 1.0};
    r.carPhase = phase;
    std::tie(r.gl, r.gr) = panGains(v.pan);
    // A delayed voice may start between two of the 16-sample updates below, so its filter needs a
    // valid setting beforehand.
    if (v.filter) r.filter.set(filterCutoff(*v.filter, 0.0, n.gate, v.fixedHz ? *v.fixedHz : n.freq, n.velocity), v.filter->q);
    // While no voice is panned, both sides are identical and the right channel can copy the left
    // after each stage. The note's own pan does not count, as it is applied at the very end.
    stereo = stereo || v.pan != 0;
    voices.push_back(r);
  }
  Svf fl, fr;
  OnePole hl, hr;
  hl.set(std::max(ins.highPass, 1.0));
  hr.set(std::max(ins.highPass, 1.0));
  const auto [pl, pr] = panGains(n.pan);
  // Velocity acts on loudness with power 1.5, so 0.5 gives 0.354. The max keeps a negative
  // velocity from turning into NaN.
  const double amp = gain * ins.gain * std::pow(std::max(n.velocity, 0.0), 1.5);
  const double drive = ins.drive;
  // Scales the tanh curve so that an input of 1 still comes out as 1 at any drive.
  const double driveNorm = drive > 0 ? 1.0 / std::tanh(drive) : 1.0;

  for (size_t i = 0; i < len; ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double env = ins.amp.level(t, n.gate);
    // Filter settings are recomputed only every 16th sample, since each one costs several pow
    // calls.
    const bool update = (i & 15) == 0;
    double vib = 0;
    if (ins.vibrato.cents != 0 && t > ins.vibrato.delay) {
      const double ramp = std::min(1.0, (t - ins.vibrato.delay) / std::max(ins.vibrato.fade, 1e-3));
      vib = ins.vibrato.cents / 100.0 * ramp * std::sin(2 * kPi * ins.vibrato.rate * (t - ins.vibrato.delay));
    }
    double bend = 0;
    if (n.bend != 0 && t > n.bendStart) {
      const double x = std::min(1.0, (t - n.bendStart) / std::max(n.bendTime, 1e-3));
      // Smoothstep: the bend starts and ends with zero slope, and is at half its semitones midway.
      bend = n.bend * x * x * (3 - 2 * x);
    }
    double sl = 0, sr = 0;
    for (VoiceRun& r : voices) {
      const Voice& v = *r.v;
      if (t < v.delay) continue;
      const double tv = t - v.delay;
      double semis = v.semitones + v.cents / 100.0;
      if (v.sweep.time > 0) semis += v.sweep.from * fallCurve(tv / v.sweep.time, v.sweep.curve);
      double f = v.fixedHz ? *v.fixedHz : n.freq;
      // Voices with a fixed frequency ignore vibrato and bend, but keep their own tuning and
      // sweep.
      if (!v.fixedHz) semis += vib + bend;
      f *= std::pow(2.0, semis / 12.0);
      double s;
      if (v.wave == Wave::Sine && (v.fm.index > 0 || v.fm.floor > 0)) {
        double idx = v.fm.decay > 0 ? v.fm.floor + (v.fm.index - v.fm.floor) * std::exp(-tv / v.fm.decay)
                                     : v.fm.index;
        // Weakens the modulation once the modulator passes fadeAbove, which holds back high
        // sidebands. At twice that frequency the index falls to a quarter.
        if (v.fm.fadeAbove > 0) idx *= std::pow(std::min(1.0, v.fm.fadeAbove / (f * v.fm.ratio)), 2.0);
        s = std::sin(2 * kPi * r.carPhase + idx * std::sin(2 * kPi * r.modPhase));
        r.carPhase += f / kSampleRate;
        r.modPhase += f * v.fm.ratio / kSampleRate;
        // Wrapping to one cycle keeps the phases precise over long notes.
        r.carPhase -= std::floor(r.carPhase);
        r.modPhase -= std::floor(r.modPhase);
      } else {
        s = r.osc.next(f);
      }
      if (v.filter) {
        if (update) r.filter.set(filterCutoff(*v.filter, tv, n.gate, f, n.velocity), v.filter->q);
        s = r.filter.process(s, v.filter->mode);
      }
      if (v.amp) s *= v.amp->level(tv, n.gate);
      s *= v.level;
      // Fades to silence over a third of an octave: with fadeAbove 6000 a voice is gone by about
      // 7560 Hz.
      if (v.fadeAbove > 0 && f > v.fadeAbove) s *= std::max(0.0, 1.0 - 3.0 * std::log2(f / v.fadeAbove));
      sl += s * r.gl;
      sr += s * r.gr;
    }
    if (ins.filter) {
      if (update) {
        const double c = filterCutoff(*ins.filter, t, n.gate, n.freq, n.velocity);
        fl.set(c, ins.filter->q);
        if (stereo) fr.set(c, ins.filter->q);
      }
      sl = fl.process(sl, ins.filter->mode);
      sr = stereo ? fr.process(sr, ins.filter->mode) : sl;
    }
    if (drive > 0) {
      sl = std::tanh(drive * sl) * driveNorm;
      sr = stereo ? std::tanh(drive * sr) * driveNorm : sl;
    }
    if (ins.highPass > 0) {
      sl = hl.highPass(sl);
      sr = stereo ? hr.highPass(sr) : sl;
    }
    out.l[start + i] += static_cast<float>(sl * env * amp * pl);
    out.r[start + i] += static_cast<float>(sr * env * amp * pr);
  }
  return start + len;
}

Stereo renderNoteAlone(const Instrument& ins, const Note& n) {
  // Only the copy moves to time zero; its seed stays, so it sounds as it would in place.
  Note m = n;
  m.time = 0;
  Stereo out;
  const size_t end = renderNote(ins, m, out, 1.0);
  out.l.resize(end);
  out.r.resize(end);
  return out;
}

Rendered renderEffect(const Effect& e, const Library& lib) {
  Stereo dry;
  for (const EffectNote& en : e.notes) renderNote(lib.instruments.at(en.instrument), en.note, dry, 1.0);
  for (const Scatter& sc : e.scatters) {
    const Instrument& ins = lib.instruments.at(sc.instrument);
    Rng rng(sc.seed);
    double peakDensity = 0;
    for (auto& p : sc.density.points) peakDensity = std::max(peakDensity, p.second);
    if (sc.density.points.empty()) peakDensity = 1;
    for (int k = 0; k < sc.count; ++k) {
      double x = 0;
      // Rejection sampling: a time is kept with probability density / peakDensity, so one at half
      // the peak survives half the draws. After 1000 misses the last draw is used, which bounds
      // the loop.
      for (int tries = 0; tries < 1000; ++tries) {  // draw times with the density's shape
        x = rng.unit();
        if (rng.unit() * peakDensity <= sc.density.at(x)) break;
      }
      Note n;
      n.time = sc.start + x * (sc.end - sc.start);
      n.freq = sc.pitches.empty() ? 440.0 : sc.pitches[static_cast<size_t>(rng.unit() * sc.pitches.size()) % sc.pitches.size()];
      n.gate = sc.length;
      n.velocity = rng.range(sc.velocityMin, sc.velocityMax) * sc.level.at(x);
      n.pan = rng.range(sc.panMin, sc.panMax);
      n.seed = static_cast<uint32_t>(rng.bits());
      renderNote(ins, n, dry, 1.0);
    }
  }
  // Makes room for the tail before the effects run, or echoes and reverb would be cut at the last
  // note.
  dry.resize(dry.size() + static_cast<size_t>(tailSeconds(e.reverb, e.delay) * kSampleRate));
  Stereo mix = dry;
  if (e.delay && e.delaySend > 0) {
    Stereo in = dry;
    scale(in, e.delaySend);
    addScaled(mix, delay(in, *e.delay), 1.0);
  }
  if (e.reverb && e.reverbSend > 0) {
    // Taken from mix, not dry, so the echoes are reverberated too.
    Stereo in = mix;
    scale(in, e.reverbSend);
    addScaled(mix, reverb(in, *e.reverb), 1.0);
  }
  highPass(mix, e.highPass);
  if (e.channels == 1) {
    for (size_t i = 0; i < mix.size(); ++i) mix.l[i] = mix.r[i] = 0.5f * (mix.l[i] + mix.r[i]);
  }
  // Trim the inaudible end of the tail and close it with a short fade.
  const double peak = std::max(samplePeak(mix.l), samplePeak(mix.r));
  const double floor = peak * fromDb(-66);
  size_t last = 0;
  for (size_t i = 0; i < mix.size(); ++i)
    if (std::abs(mix.l[i]) > floor || std::abs(mix.r[i]) > floor) last = i;
  // Keeps 10 ms after the last sample above the floor. The fade is up to 20 ms, so it also covers
  // about 10 ms before that sample, but never more than a fifth of the sound.
  const size_t n = std::min(mix.size(), last + static_cast<size_t>(0.01 * kSampleRate));
  mix.l.resize(n);
  mix.r.resize(n);
  const size_t fade = std::min<size_t>(n / 5, static_cast<size_t>(0.02 * kSampleRate));
  for (size_t i = 0; i < fade; ++i) {
    // i counts back from the end, so the very last sample gets gain 0.
    const double g = 0.5 - 0.5 * std::cos(kPi * static_cast<double>(i) / fade);
    mix.l[n - 1 - i] = static_cast<float>(mix.l[n - 1 - i] * g);
    mix.r[n - 1 - i] = static_cast<float>(mix.r[n - 1 - i] * g);
  }
  normalisePeak(mix, e.peakDb, e.limitDb, false);
  Rendered r;
  r.name = e.name;
  r.channels = e.channels;
  r.audio = std::move(mix);
  // Both channels are equal by now, and an empty right one is what mono means to the code that
  // reports the result.
  if (r.channels == 1) r.audio.r.clear();
  return r;
}

int Song::totalBars() const {
  int bars = 0;
  // A section counts once for each time it appears in the form: A, A, B with 4, 4 and 8 bars makes
  // 16.
  for (const auto& name : form) bars += sections.at(name).bars;
  return bars;
}

namespace {
// Returns the last chord that starts at or before bar. Chords must be sorted and not empty; before
// the first start, the first chord applies. The 1e-9 absorbs rounding when a step falls exactly on
// a change.
const Chord& chordAt(const Section& sec, double bar) {
  const Chord* c = &sec.chords.front().second;
  for (const auto& [start, chord] : sec.chords)
    if (start <= bar + 1e-9) c = &chord;
  return *c;
}

int degreeToMidi(const Chord& c, int degree, int octaveShift, int trackOctave) {
  const int root = 12 * (trackOctave + 1) + c.root;
  int m = root;
  switch (degree) {
    case 0: {  // the bass note (the slash bass when there is one)
      // Takes the nearest bass note, at most six semitones either way: a root of 0 with bass 7
      // gives -5, so the bass goes below the root rather than above it.
      int d = ((c.bass - c.root) % 12 + 12) % 12;
      if (d > 6) d -= 12;
      m = root + d;
      break;
    }
    case 1: m = root; break;
    case 2: m = root + 2; break;
    case 3: m = root + c.third; break;
    case 4: m = root + 5; break;
    case 5: m = root + c.fifth; break;
    case 6: m = root + 9; break;
    case 7: m = root + (c.seventh >= 0 ? c.seventh : 12); break;
    case 8: m = root + 12; break;
    case 9: m = root + 14; break;
    case 10: m = root + 12 + c.third; break;
    case 12: m = root + 12 + c.fifth; break;
    default: m = root; break;
  }
  return m + 12 * octaveShift;
}

// Puts each chord tone in the octave from center - 6 to center + 5, so successive chords stay in
// one register whatever their root. For center 60, a C major triad becomes 55, 60, 64. Tones of
// the same pitch class appear once.
std::vector<int> voicing(const Chord& c, int center) {
  std::vector<int> out;
  for (int tone : c.tones) {
    const int pc = (c.root + tone) % 12;
    int m = center - 6 + ((pc - (center - 6)) % 12 + 12) % 12;
    if (std::find(out.begin(), out.end(), m) == out.end()) out.push_back(m);
  }
  std::sort(out.begin(), out.end());
  return out;
}
}  // namespace

Rendered renderSong(const Song& s, const Library& lib, std::map<std::string, double>* trackLevels) {
  const int barSteps = s.beatsPerBar * s.stepsPerBeat;
  const double stepDur = 60.0 / s.tempo / s.stepsPerBeat;
  const double loopSec = s.totalBars() * s.barSeconds();
  // The loop is rounded to whole samples once, here; notes are placed in seconds, so rounding does
  // not build up from bar to bar.
  const size_t L = static_cast<size_t>(std::llround(loopSec * kSampleRate));
  DelaySettings dl = s.delay;
  dl.time = s.delayBeats * 60.0 / s.tempo;
  const double tail = tailSeconds(s.reverb, dl) + 3.0;
  const size_t total = L + static_cast<size_t>(tail * kSampleRate);

  Stereo master, reverbIn, delayIn;
  master.resize(total);
  reverbIn.resize(total);
  delayIn.resize(total);
  Rng rng(s.seed);

  for (const Track& tr : s.tracks) {
    Stereo buf;
    buf.resize(total);
    auto play = [&](const Instrument& ins, Note n, double gain) {
      // Every note draws time, velocity, pan and seed in this order, even when a range is zero.
      // The generator is shared by all tracks, so adding a note alters the variation of the notes
      // rendered after it.
      n.time += rng.range(-s.humanizeTime, s.humanizeTime);
      if (n.time < 0) n.time += loopSec;  // early notes at the top belong to the loop's end
      n.velocity *= 1.0 + rng.range(-s.humanizeVelocity, s.humanizeVelocity);
      n.pan = std::clamp(n.pan + rng.range(-tr.spread, tr.spread), -1.0, 1.0);
      n.seed = static_cast<uint32_t>(rng.bits());
      renderNote(ins, n, buf, gain);
    };
    int barOffset = 0;
    for (const std::string& secName : s.form) {
      const Section& sec = s.sections.at(secName);
      const int sectionSteps = sec.bars * barSteps;
      auto it = sec.play.find(tr.name);
      if (it != sec.play.end() && !it->second.empty()) {
        auto stepTime = [&](int step) {
          // Swing delays the odd steps only. At 120 BPM with 4 steps per beat a step lasts 0.125
          // s, so swing 0.2 puts step 1 at 0.150 s instead.
          return (barOffset * barSteps + step) * stepDur + (step % 2 == 1 ? s.swing * stepDur : 0.0);
        };
        if (tr.kind == Track::Drums) {
          std::map<std::string, std::vector<const Step*>> lanes;
          int filled = 0;
          while (filled < sectionSteps) {
            for (const std::string& pn : it->second) {
              const Pattern& p = s.patterns.at(pn);
              int len = 0;
              for (const auto& [lane, steps] : p.lanes) {
                auto& v = lanes[lane];
                // Pads a lane that earlier patterns did not use, so its steps start at the right
                // place. A lane first seen in the second pattern of 16 steps gets 16 empty
                // entries.
                v.resize(filled, nullptr);
                for (const Step& st : steps) v.push_back(&st);
                len = static_cast<int>(steps.size());
              }
              if (p.lanes.empty()) len = barSteps;  // an empty pattern is a bar of rest
              filled += len;
            }
          }
          for (const auto& [laneName, steps] : lanes) {
            const DrumLane& lane = tr.lanes.at(laneName);
            const Instrument& ins = lib.instruments.at(lane.instrument);
            for (int k = 0; k < sectionSteps && k < (int)steps.size(); ++k) {
              if (!steps[k] || steps[k]->kind != Step::Hit) continue;
              Note n;
              n.time = stepTime(k);
              n.freq = lane.freq;
              n.gate = lane.length;
              n.velocity = steps[k]->velocity;
              n.pan = lane.pan + tr.pan;
              play(ins, n, tr.gain * lane.gain);
            }
          }
        } else {
          std::vector<const Step*> steps;
          // Repeats the pattern list until the section is covered. It may overshoot; the loop
          // below stops at the section's end.
          while ((int)steps.size() < sectionSteps)
            for (const std::string& pn : it->second)
              for (const Step& st : s.patterns.at(pn).steps) steps.push_back(&st);
          const Instrument& ins = lib.instruments.at(tr.instrument);
          for (int k = 0; k < sectionSteps; ++k) {
            const Step& st = *steps[k];
            if (st.kind == Step::Rest || st.kind == Step::Hold || st.kind == Step::Hit) continue;
            int held = 1;
            while (k + held < sectionSteps && steps[k + held]->kind == Step::Hold) ++held;
            const Chord& chord = chordAt(sec, static_cast<double>(k) / barSteps);
            std::vector<int> midi;
            if (st.kind == Step::Notes) midi = st.midi;
            if (st.kind == Step::Degrees)
              for (auto [deg, oct] : st.degrees) midi.push_back(degreeToMidi(chord, deg, oct, tr.octave));
            if (st.kind == Step::ChordAll) midi = voicing(chord, tr.center);
            for (int m : midi) {
              Note n;
              n.time = stepTime(k);
              n.freq = midiToHz(m);
              // At least 20 ms, so a very short step still sounds.
              n.gate = std::max(0.02, held * stepDur * tr.gate);
              n.velocity = st.velocity;
              n.pan = tr.pan;
              play(ins, n, tr.gain);
            }
          }
        }
      }
      barOffset += sec.bars;
    }
    // Kept linear for now, because the master gain is not known until all tracks are mixed.
    if (trackLevels) (*trackLevels)[tr.name] = std::sqrt(0.5 * (std::pow(rms(buf.l), 2) + std::pow(rms(buf.r), 2)));
    addScaled(master, buf, 1.0);
    if (tr.reverbSend > 0) addScaled(reverbIn, buf, tr.reverbSend);
    if (tr.delaySend > 0) addScaled(delayIn, buf, tr.delaySend);
  }
  const Stereo echoes = delay(delayIn, dl);
  addScaled(master, echoes, 1.0);
  // The echoes go into the reverb at half level, so this has to come before the reverb is
  // rendered.
  addScaled(reverbIn, echoes, 0.5);
  addScaled(master, reverb(reverbIn, s.reverb), 1.0);
  highPass(master, 25.0);

  // Everything so far is time-invariant, so folding the tail onto the top gives exactly what
  // the loop sounds like on its second and every later pass: the seam is continuous.
  for (size_t i = L; i < master.size(); ++i) {
    // The modulo also handles a tail longer than the loop, which wraps round more than once.
    master.l[i % L] += master.l[i];
    master.r[i % L] += master.r[i];
  }
  master.l.resize(L);
  master.r.resize(L);

  // Measured after the fold, so the target level applies to the loop as it is heard.
  const double level = std::sqrt(0.5 * (std::pow(rms(master.l), 2) + std::pow(rms(master.r), 2)));
  if (level > 0) scale(master, fromDb(s.rmsDb) / level);
  if (trackLevels)
    for (auto& [name, v] : *trackLevels) v = toDb(v * fromDb(s.rmsDb) / level);
  // Circular, so that the gain at the end of the loop runs on into its start. Limiting depends on
  // level, so it has to follow the fold.
  limit(master, fromDb(s.ceilingDb), 0.005, 0.15, true);
  const double tp = stereoTruePeak(master);
  // Lets the true peak pass the ceiling by 0.5 dB before scaling down: a ceiling of -1 allows up
  // to -0.5. Quieter mixes keep their level.
  if (tp > fromDb(s.ceilingDb + 0.5)) scale(master, fromDb(s.ceilingDb + 0.5) / tp);

  Rendered r;
  r.name = s.name;
  r.channels = 2;
  r.audio = std::move(master);
  r.loop = true;
  return r;
}

}  // namespace synth
