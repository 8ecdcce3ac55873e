// A small offline synthesiser for the game's sound effects and music. Instruments, effects and
// songs are data (JSON); this renders them to 16-bit PCM.
#pragma once

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace synth {

constexpr int kSampleRate = 44100;

// Bad data: the message names the file and the field.
struct DataError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct Stereo {
  std::vector<float> l, r;
  size_t size() const { return l.size(); }
  void resize(size_t n) {
    l.resize(n, 0.0f);
    r.resize(n, 0.0f);
  }
};

// ---------------------------------------------------------------- building blocks

// Exponential fall from 1 at x = 0 to exactly 0 at x = 1; k = 0 is a straight line.
double fallCurve(double x, double k);

struct Envelope {
  double attack = 0.002;  // raised-cosine rise, so a note never starts with a step
  double hold = 0.0;
  double decay = 0.1;
  double sustain = 1.0;
  double release = 0.05;
  double curve = 5.0;  // steepness of decay and release
  double level(double t, double gate) const;
  double end(double gate) const;  // the level is 0 from here on
};

enum class Wave { Sine, Triangle, Saw, Square, Noise };

class Oscillator {
 public:
  Oscillator(Wave wave, double pulseWidth, uint32_t seed, double phase);
  double next(double freq);  // one sample at this frequency (Hz)
 private:
  Wave wave_;
  double pw_;
  double phase_;
  uint32_t rng_;
};

enum class FilterMode { LowPass, HighPass, BandPass };

// Trapezoidal state-variable filter: stable under fast cutoff changes.
class Svf {
 public:
  void set(double cutoffHz, double q);
  double process(double x, FilterMode mode);
 private:
  double g_ = 0, k_ = 1.414, a1_ = 0, a2_ = 0, a3_ = 0;
  double ic1_ = 0, ic2_ = 0;
};

class OnePole {
 public:
  void set(double cutoffHz);
  double lowPass(double x);
  double highPass(double x) { return x - lowPass(x); }
 private:
  double a_ = 0, z_ = 0;
};

struct ReverbSettings {
  double decay = 1.6;      // RT60, seconds
  double damp = 6000.0;    // high frequencies fade faster above this (Hz)
  double predelay = 0.015; // seconds
  double size = 1.0;       // scales the delay lines
  double lowCut = 200.0;   // keeps the low end dry and clear
};
// Feedback delay network; returns only the wet signal.
Stereo reverb(const Stereo& in, const ReverbSettings& s);

struct DelaySettings {
  double time = 0.3;      // seconds
  double feedback = 0.3;
  double damp = 4000.0;   // each repeat gets darker
  bool pingPong = true;
};
Stereo delay(const Stereo& in, const DelaySettings& s);

// Smooth look-ahead peak limiter. Circular treats the buffer as a loop, so the gain at the end
// carries over into the start.
void limit(Stereo& buf, double ceiling, double lookahead, double releaseSec, bool circular);

// Peak of the signal reconstructed at 4x the sample rate (catches peaks between samples).
double truePeak(const std::vector<float>& x);
double samplePeak(const std::vector<float>& x);
double rms(const std::vector<float>& x);
inline double toDb(double lin) { return lin > 0 ? 20.0 * std::log10(lin) : -200.0; }
inline double fromDb(double db) { return std::pow(10.0, db / 20.0); }

// ---------------------------------------------------------------- instruments

struct Sweep {  // pitch starts `from` semitones away and glides home over `time`
  double from = 0, time = 0, curve = 4;
};
struct Fm {  // sine phase modulation; index falls with time constant `decay` to `floor`
  double ratio = 1, index = 0, decay = 0, floor = 0;
  double fadeAbove = 0;  // Hz; a modulator above this is turned down, so high notes stay pure
};
struct FilterSettings {
  FilterMode mode = FilterMode::LowPass;
  double cutoff = 20000;
  double q = 0.707;
  double envOctaves = 0;       // cutoff rises this many octaves at the envelope's top
  Envelope env;
  double keyTrack = 0;         // 1 = cutoff follows the note's pitch fully
  double velocityOctaves = 0;  // harder notes are brighter
};
struct Voice {
  Wave wave = Wave::Sine;
  double level = 1;
  double semitones = 0;
  double cents = 0;
  double pan = 0;
  double pulseWidth = 0.5;
  double delay = 0;  // starts this late within the note (flams, the bursts of a clap)
  double fadeAbove = 0;  // Hz; the voice fades out over the next 4 semitones above this
  std::optional<double> fixedHz;  // ignore the note's pitch (clicks, drum bodies)
  bool randomPhase = false;
  Sweep sweep;
  Fm fm;
  std::optional<Envelope> amp;  // own envelope on top of the instrument's
  std::optional<FilterSettings> filter;
};
struct Vibrato {
  double rate = 5, cents = 0, delay = 0, fade = 0.2;
};
struct Instrument {
  std::string name;
  std::vector<Voice> voices;
  Envelope amp;
  std::optional<FilterSettings> filter;
  double highPass = 0;
  Vibrato vibrato;
  double drive = 0;  // soft saturation amount, 0 = clean
  double gain = 1;
};

struct Note {
  double time = 0;   // seconds
  double freq = 440;
  double gate = 0.1; // seconds held
  double velocity = 1;
  double pan = 0;
  double bend = 0, bendStart = 0, bendTime = 0;  // semitones, glided in after bendStart
  uint32_t seed = 1;
};

// Adds one note into `out`, scaled by gain; returns the sample just past its end.
size_t renderNote(const Instrument& ins, const Note& n, Stereo& out, double gain);
// The note alone, from its first sample; used by tests.
Stereo renderNoteAlone(const Instrument& ins, const Note& n);

// ---------------------------------------------------------------- effects and songs

struct Curve {  // piecewise linear over [0, 1]
  std::vector<std::pair<double, double>> points;
  double at(double x) const;
};

struct Scatter {  // many small random hits: applause, sparkles, coins
  std::string instrument;
  int count = 0;
  double start = 0, end = 1;
  std::vector<double> pitches;  // Hz, drawn from
  double length = 0.05;
  double velocityMin = 0.5, velocityMax = 1;
  double panMin = 0, panMax = 0;
  Curve density, level;
  uint32_t seed = 1;
};

struct EffectNote {
  std::string instrument;
  Note note;
};

struct Effect {
  std::string name;
  double repeat = 0.05;
  std::string why;
  int channels = 1;
  std::vector<EffectNote> notes;
  std::vector<Scatter> scatters;
  std::optional<ReverbSettings> reverb;
  double reverbSend = 0;
  std::optional<DelaySettings> delay;
  double delaySend = 0;
  double peakDb = -3;
  double limitDb = 0;  // push this far into the limiter before normalising
  double highPass = 0;
};

struct Chord {
  int root = 0;  // pitch class
  int bass = 0;
  std::vector<int> tones;  // semitones above root: third, fifth, ...
  int third = 4, fifth = 7, seventh = -1;
};

struct Step {  // one token of a pattern
  enum Kind { Rest, Hold, Notes, Degrees, ChordAll, Hit } kind = Rest;
  std::vector<int> midi;                // Notes
  std::vector<std::pair<int, int>> degrees;  // Degrees: degree and octave shift
  double velocity = 1;
};
struct Pattern {
  std::string name;
  std::vector<Step> steps;                       // melodic
  std::map<std::string, std::vector<Step>> lanes;  // drums: lane -> hits
};

struct DrumLane {
  std::string instrument;
  double freq = 100;
  double gain = 1;
  double pan = 0;
  double length = 0.2;
};

struct Track {
  std::string name;
  std::string instrument;  // melodic tracks
  enum Kind { Melody, ChordRelative, Drums } kind = Melody;
  double gain = 1;
  double pan = 0;
  double reverbSend = 0;
  double delaySend = 0;
  double gate = 0.9;  // fraction of the written length that is held
  int octave = 3;     // chord-relative root octave
  int center = 64;    // chord voicings gather around this MIDI note
  double spread = 0;  // random pan per note
  std::map<std::string, DrumLane> lanes;
};

struct Section {
  std::string name;
  int bars = 4;
  std::vector<std::pair<double, Chord>> chords;  // start in bars from the section start
  std::map<std::string, std::vector<std::string>> play;  // track -> patterns in order
};

struct Song {
  std::string name;
  double tempo = 104;
  int beatsPerBar = 4;
  int stepsPerBeat = 4;
  double swing = 0;
  double humanizeTime = 0, humanizeVelocity = 0;
  uint32_t seed = 1;
  ReverbSettings reverb;
  DelaySettings delay;
  double delayBeats = 0.75;
  double rmsDb = -20;
  double ceilingDb = -3;
  std::vector<Track> tracks;
  std::map<std::string, Pattern> patterns;
  std::map<std::string, Section> sections;
  std::vector<std::string> form;
  double barSeconds() const { return 60.0 / tempo * beatsPerBar; }
  int totalBars() const;
};

struct Library {
  std::map<std::string, Instrument> instruments;
  std::vector<Effect> effects;
  std::vector<Song> songs;
};

// Loading. Every error names the file and the field path.
Library loadLibrary(const std::filesystem::path& dataDir);
std::map<std::string, Instrument> loadInstruments(const std::filesystem::path& file);
std::vector<Effect> loadEffects(const std::filesystem::path& file,
                                const std::map<std::string, Instrument>& instruments);
Song loadSong(const std::filesystem::path& file, const std::map<std::string, Instrument>& instruments);
double noteToHz(const std::string& name);  // "A4" = 440; throws std::invalid_argument
int noteToMidi(const std::string& name);
Chord parseChord(const std::string& symbol);  // throws std::invalid_argument

// Rendering. The result is normalised, at 44.1 kHz, ready to write.
struct Rendered {
  std::string name;
  int channels = 1;
  Stereo audio;  // mono files use l only
  bool loop = false;
};
Rendered renderEffect(const Effect& e, const Library& lib);
// trackLevels, when given, receives each track's dry RMS level (dBFS, after normalising).
Rendered renderSong(const Song& s, const Library& lib, std::map<std::string, double>* trackLevels = nullptr);

// Sound files. WAV: 16-bit PCM. Samples in [-1, 1].
void writeWav(const std::filesystem::path& file, const Rendered& r);
struct WavData {
  int channels = 0;
  int sampleRate = 0;
  std::vector<std::vector<float>> samples;  // per channel
};
WavData readWav(const std::filesystem::path& file);  // throws std::runtime_error

// What the game ships: music and sounds of a second or more as Ogg Vorbis (they are most of the
// download), short effects as WAV (nothing to decode when a tap sounds).
constexpr double kCompressFromSeconds = 1.0;
constexpr float kOggQuality = 0.6f;  // libvorbis VBR quality, about 160 kbit/s for stereo
bool shippedCompressed(const Rendered& r);
std::string encodeOgg(const Rendered& r);  // the complete file
WavData readOgg(const std::filesystem::path& file);
// Writes dir/NAME.ogg or dir/NAME.wav as above (removing the other); the file written.
std::filesystem::path writeSound(const std::filesystem::path& dir, const Rendered& r);
// The shipped file of a sound, whichever format it has; throws when there is none.
std::filesystem::path shippedSound(const std::filesystem::path& dir, const std::string& name);
WavData readSound(const std::filesystem::path& file);  // WAV or Ogg Vorbis by the extension

}  // namespace synth
