/*
 * Checks the synthesiser from single envelopes up to the audio files the game ships. Some tests
 * build their input in memory or in a directory under the system's temp path; others read
 * PINNET_SYNTH_DATA, the JSON data, and PINNET_SYNTH_AUDIO, the rendered sounds. Effects are
 * rendered again and compared with their shipped files, so a change to the data or the renderer
 * that alters an effect's sound fails here until the file is written anew. The tests share only
 * the two name lists and step(), and do not depend on each other's order.
 */
#include <algorithm>
#include <fstream>

#include <gtest/gtest.h>

#include "synth.hpp"

namespace fs = std::filesystem;
using namespace synth;

namespace {
// Compared in order with the loaded effects, so a new effect must also be added here, at the
// position where loadLibrary returns it.
const std::vector<std::string> kEffects = {"Button", "Toggle", "Toast", "Tick", "Selection", "Clap",
                                           "Bright", "Win", "Lose", "Count", "Received"};
const std::vector<std::string> kMusic = {"Music", "Battle"};

// The index wraps: for the last sample this is the jump back to the first, which is the seam of a
// loop. x must not be empty.
double step(const std::vector<float>& x, size_t i) { return std::abs(x[(i + 1) % x.size()] - x[i]); }
}  // namespace

TEST(Synth, EnvelopesStartAndEndAtZero) {
  struct Case {
    Envelope env;
    double gate;
  };
  // The values are attack, hold, decay, sustain, release and curve, then the gate in seconds. In
  // the second case the gate ends after a fifth of the attack (0.01 of 0.05), where a raised
  // cosine has reached only about 0.095, so the release has to start from there and not from the
  // sustain level.
  const std::vector<Case> cases = {
      {{0.001, 0, 0.08, 0.0, 0.02, 5}, 1.0},   // percussive, ends with its decay
      {{0.05, 0, 0.2, 0.6, 0.4, 4}, 0.01},     // released in the middle of the attack
      {{0.01, 0.1, 0.3, 0.7, 1.5, 0}, 2.0},    // linear curve, long release
      {{0.0, 0, 0.0, 1.0, 0.0, 8}, 0.5},       // zero times are clamped to short fades
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.env.level(0.0, c.gate), 0.0);
    const double end = c.env.end(c.gate);
    // A tolerance here because rounding may leave a tiny remainder at the end point itself;
    // shortly after it the level must be exactly 0.
    EXPECT_NEAR(c.env.level(end, c.gate), 0.0, 1e-12);
    EXPECT_EQ(c.env.level(end + 0.01, c.gate), 0.0);
    double top = 0;
    // Without a look at the peak, an envelope stuck at 0 would pass all the checks above.
    for (double t = 0; t < end; t += 1e-4) top = std::max(top, c.env.level(t, c.gate));
    EXPECT_GT(top, 0.05);
  }
  // Every shipped instrument: a rendered note starts and ends silent (no click at its edges).
  const auto instruments = loadInstruments(fs::path(PINNET_SYNTH_DATA) / "instruments.json");
  ASSERT_FALSE(instruments.empty());
  for (const auto& [name, ins] : instruments) {
    Note n;
    n.freq = 440;
    n.gate = 0.25;
    const Stereo s = renderNoteAlone(ins, n);
    ASSERT_GT(s.size(), 2u) << name;
    EXPECT_EQ(s.l.front(), 0.0f) << name;
    EXPECT_NEAR(s.l.back(), 0.0f, 1e-6) << name;
    EXPECT_NEAR(s.r.back(), 0.0f, 1e-6) << name;
  }
}

TEST(Synth, LoopSeamIsContinuous) {
  // A held note and its echoes cross the loop's end; the seam must be as smooth as the rest.
  Library lib;
  Instrument pad;
  pad.name = "pad";
  pad.voices.push_back(Voice{});
  // The release of 1 s is what carries the note over the bar line: its gate ends with the bar, but
  // it goes on sounding.
  pad.amp = {0.05, 0, 0.1, 0.8, 1.0, 4};
  lib.instruments.emplace("pad", pad);
  Song s;
  s.name = "seam";
  s.tempo = 120;
  s.reverb.decay = 1.0;
  Track t;
  t.name = "pad";
  t.instrument = "pad";
  t.reverbSend = 0.5;
  t.delaySend = 0.3;
  t.gate = 1.0;
  s.tracks.push_back(t);
  Pattern p;
  p.name = "p";
  for (int i = 0; i < 16; ++i) p.steps.push_back(Step{});
  // At tempo 120 a bar lasts 60 / 120 * 4 = 2 s and a step 0.125 s, so step 12 starts 1.5 s into
  // its bar.
  p.steps[12].kind = Step::Notes;  // the last beat, held to the end of the bar
  p.steps[12].midi = {69};
  for (int i = 13; i < 16; ++i) p.steps[i].kind = Step::Hold;
  s.patterns.emplace("p", p);
  Section sec;
  sec.name = "A";
  sec.bars = 2;
  sec.chords = {{0.0, parseChord("C")}};
  sec.play["pad"] = {"p"};
  s.sections.emplace("A", sec);
  s.form = {"A"};
  const Rendered r = renderSong(s, lib);
  // Two bars of 2 s, or 176400 samples. The tail must not lengthen the buffer, or the loop would
  // fall out of time.
  ASSERT_EQ(r.audio.size(), static_cast<size_t>(std::llround(4.0 * kSampleRate)));
  for (const auto* ch : {&r.audio.l, &r.audio.r}) {
    const size_t n = ch->size();
    // The largest step within 200 samples on either side of the seam. MIDI 69 is 440 Hz, about 100
    // samples per period, so each side covers the steepest part of the wave. The first loop stops
    // before n - 1 to keep the seam itself out of its own yardstick.
    double local = 0;
    for (size_t i = n - 200; i < n - 1; ++i) local = std::max(local, step(*ch, i));
    for (size_t i = 0; i < 200; ++i) local = std::max(local, step(*ch, i));
    EXPECT_GT(std::abs((*ch)[n - 1]), 0.01);  // the note really sounds across the seam
    EXPECT_LE(step(*ch, n - 1), local * 1.05 + 1e-6);
  }
}

TEST(Synth, ShippedSoundsAreCleanAndBelowTheCeiling) {
  std::vector<std::string> all = kEffects;
  all.insert(all.end(), kMusic.begin(), kMusic.end());
  for (const std::string& name : all) {
    SCOPED_TRACE(name);
    const WavData w = readSound(shippedSound(PINNET_SYNTH_AUDIO, name));
    EXPECT_EQ(w.sampleRate, kSampleRate);
    const bool music = std::find(kMusic.begin(), kMusic.end(), name) != kMusic.end();
    if (music) {
      EXPECT_EQ(w.channels, 2);
      EXPECT_GE(w.samples[0].size(), 30u * kSampleRate);
    }
    for (const auto& ch : w.samples) {
      ASSERT_FALSE(ch.empty());
      // Measured between the samples too, since a wave can rise above its samples once it is
      // played back.
      EXPECT_LT(toDb(truePeak(ch)), -1.0);
      if (music) {
        // The seam is no bigger than an ordinary step of the track.
        std::vector<double> steps;
        for (size_t i = 0; i + 1 < ch.size(); ++i) steps.push_back(step(ch, i));
        // Only a partial sort: it puts the 99.9th percentile at this index. For 30 s of music
        // (1322999 steps) that is index 1321676, with 1322 steps after it that are at least as
        // large. A few sharp drum hits therefore cannot raise the limit for the seam.
        std::nth_element(steps.begin(), steps.begin() + steps.size() * 999 / 1000, steps.end());
        EXPECT_LE(step(ch, ch.size() - 1), steps[steps.size() * 999 / 1000]);
      } else {
        EXPECT_LT(std::abs(ch.front()), 0.01);  // starts from silence
        EXPECT_LT(std::abs(ch.back()), 0.01);   // and fades out to it
      }
    }
  }
}

TEST(Synth, ShippedEffectsAreRenderedFromTheCurrentData) {
  // Catches data edited without re-rendering (the music takes longer and is left out).
  const Library lib = loadLibrary(PINNET_SYNTH_DATA);
  std::vector<std::string> names;
  for (const Effect& e : lib.effects) names.push_back(e.name);
  EXPECT_EQ(names, kEffects);
  for (const Effect& e : lib.effects) {
    SCOPED_TRACE(e.name);
    EXPECT_GT(e.repeat, 0.0);
    const Rendered r = renderEffect(e, lib);
    const fs::path file = shippedSound(PINNET_SYNTH_AUDIO, e.name);
    // Fatal, because the comparison below is chosen by the format and would misread a file of the
    // other kind.
    ASSERT_EQ(file.extension() == ".ogg", shippedCompressed(r)) << "shipped in the other format";
    if (shippedCompressed(r)) {
      // The encoder is deterministic: the current render encodes to exactly the shipped bytes.
      std::ifstream in(file, std::ios::binary);
      // The extra parentheses keep this from being parsed as a function declaration.
      const std::string shipped((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      // EXPECT_TRUE on the comparison, as EXPECT_EQ would print both binary files when they
      // differ.
      EXPECT_TRUE(shipped == encodeOgg(r)) << "re-render it: pinnet_synth --data assets/synth --out assets/audio " << e.name;
      continue;
    }
    const WavData w = readWav(file);
    ASSERT_EQ(w.channels, r.channels);
    ASSERT_EQ(w.samples[0].size(), r.audio.size());
    double worst = 0;
    for (int c = 0; c < r.channels; ++c) {
      const auto& src = c == 0 ? r.audio.l : r.audio.r;
      for (size_t i = 0; i < src.size(); ++i) worst = std::max(worst, std::abs((double)src[i] - w.samples[c][i]));
    }
    // In units of 1/32768, dither adds less than 1, rounding at most 0.5, and writing with 32767
    // but reading with 32768 at most 1: together under 2.5.
    EXPECT_LT(worst, 4.0 / 32768.0);  // dither and rounding only
  }
}

TEST(Synth, OggKeepsTheLengthTheChannelsAndTheSound) {
  // A second and a half of a gliding stereo tone, through the encoder and back.
  Rendered r;
  r.name = "glide";
  r.channels = 2;
  const size_t n = kSampleRate * 3 / 2;
  r.audio.l.resize(n);
  r.audio.r.resize(n);
  for (size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    // The phase is (440 + 200 t) t, so the pitch heard is its derivative, 440 + 400 t: from 440 Hz
    // up to 1040 Hz at the end.
    r.audio.l[i] = static_cast<float>(0.5 * std::sin(2 * M_PI * (440 + 200 * t) * t));
    // Different in pitch and level from the left, so swapped or mixed channels fail the error
    // check below.
    r.audio.r[i] = static_cast<float>(0.3 * std::sin(2 * M_PI * 660 * t));
  }
  EXPECT_TRUE(shippedCompressed(r));
  const fs::path dir = fs::temp_directory_path() / "pinnet-synth-ogg-test";
  fs::create_directories(dir);
  // The temporary stream closes at the end of the statement, so the file is on disk before
  // writeSound runs.
  std::ofstream(dir / "glide.wav") << "stale";
  const fs::path file = writeSound(dir, r);
  EXPECT_EQ(file.extension(), ".ogg");
  EXPECT_FALSE(fs::exists(dir / "glide.wav")) << "the other format goes";
  const WavData w = readSound(file);
  // Removed before the ASSERTs, which leave the test at once when they fail.
  fs::remove_all(dir);
  ASSERT_EQ(w.channels, 2);
  EXPECT_EQ(w.sampleRate, kSampleRate);
  ASSERT_EQ(w.samples[0].size(), n) << "exactly as long, so loops stay seamless";
  for (int c = 0; c < 2; ++c) {
    const auto& src = c == 0 ? r.audio.l : r.audio.r;
    double signal = 0, error = 0;
    for (size_t i = 0; i < n; ++i) {
      signal += src[i] * src[i];
      error += std::pow(src[i] - w.samples[c][i], 2);
    }
    // 25 dB means the error has less than 1/316 of the signal's energy. The samples are compared
    // one to one, so a shift in time would also count as error.
    EXPECT_GT(10 * std::log10(signal / error), 25.0) << "channel " << c;
  }
}

TEST(Synth, MalformedDataNamesTheFileAndField) {
  struct Case {
    std::string kind, text;
    std::vector<std::string> expect;
  };
  const std::string voice = R"("voices": [{"wave": "sine"}])";
  const std::string ins = R"({"pop": {"voices": [{"wave": "sine"}], "amp": {}}})";
  // The pattern has 15 steps before %s, and a bar needs 4 * 4 = 16. An empty replacement thus
  // leaves it one short, while "." completes it and lets the bad chord be the only error.
  const std::string song = R"({"tempo": 100, "tracks": {"lead": {"instrument": "pop"}},
    "patterns": {"m": "C5 - - - . . . . . . . . . . . %s"},
    "sections": {"A": {"bars": 1, "chords": "%c", "play": {"lead": "m"}}}, "form": ["A"]})";
  auto songWith = [&](const std::string& last, const std::string& chord) {
    std::string s = song;
    s.replace(s.find("%s"), 2, last);
    s.replace(s.find("%c"), 2, chord);
    return s;
  };
  // Each case is the loader to call, the text of the file, and the pieces its message must
  // contain.
  const std::vector<Case> cases = {
      {"instruments", R"({"pop": {)" + voice + R"(, "amp": {"attack": "fast"}}})", {"pop.amp.attack", "must be a number"}},
      {"instruments", R"({"pop": {"voices": [{"wave": "sinus"}], "amp": {}}})", {"pop.voices[0].wave", "sinus"}},
      {"instruments", R"({"pop": {)" + voice + R"(, "amp": {"atack": 0.1}}})", {"pop.amp.atack", "unknown field"}},
      {"instruments", R"({"pop": {)" + voice + "}}", {"pop.amp", "missing"}},
      {"instruments", R"({"pop": {)" + voice + R"(, "amp": {"sustain": 2}}})", {"pop.amp.sustain", "out of range"}},
      {"instruments", "{\"pop\": {\n  \"voices\": [", {"line 2", "not valid JSON"}},
      {"effects", R"({"Tap": {"repeat": 0.1, "why": "x", "notes": [{"instrument": "pop", "pitch": "H5", "length": 0.1}]}})",
       {"Tap.notes[0].pitch", "H5"}},
      {"effects", R"({"Tap": {"repeat": 0.1, "why": "x", "notes": [{"instrument": "plop", "pitch": "C5", "length": 0.1}]}})",
       {"Tap.notes[0].instrument", "plop"}},
      {"effects", R"({"Tap": {"why": "x", "notes": [{"instrument": "pop", "pitch": "C5", "length": 0.1}]}})",
       {"Tap.repeat", "missing"}},
      {"song", songWith("", "C"), {"patterns.m", "15 steps"}},
      {"song", songWith(".", "Cmaj13"), {"sections.A.chords", "Cmaj13"}},
  };
  const fs::path dir = fs::temp_directory_path() / "pinnet_synth_tests";
  fs::create_directories(dir);
  const fs::path insFile = dir / "instruments.json";
  std::ofstream(insFile) << ins;
  // Valid instruments, so that the effect and song cases fail on their own mistake and not on a
  // missing "pop".
  const auto instruments = loadInstruments(insFile);
  for (const Case& c : cases) {
    const fs::path file = dir / (c.kind == "song" ? "Broken.json" : c.kind == "effects" ? "effects.json" : "bad_instruments.json");
    std::ofstream(file) << c.text;
    try {
      if (c.kind == "instruments") loadInstruments(file);
      if (c.kind == "effects") loadEffects(file, instruments);
      if (c.kind == "song") loadSong(file, instruments);
      // Reached only when the loader accepted the bad text. An exception other than DataError is
      // not caught below and fails the test as well.
      ADD_FAILURE() << "no error for " << c.text;
    } catch (const DataError& e) {
      const std::string msg = e.what();
      EXPECT_NE(msg.find(file.string()), std::string::npos) << msg;
      for (const auto& part : c.expect) EXPECT_NE(msg.find(part), std::string::npos) << msg << "\n  lacks: " << part;
    }
  }
  fs::remove_all(dir);
}
