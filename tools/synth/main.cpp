// pinnet_synth --data assets/synth --out assets/audio [NAME...]
// Renders the game's sound effects and music from their data into the files the game ships:
// Ogg Vorbis for music and long sounds, 16-bit WAV for short effects.
#include <cstdio>
#include <iostream>
#include <set>

#include "synth.hpp"

namespace {
// Returns 2 rather than printing and exiting, so main can pass it straight on and a bad command
// line differs from the 1 used for failures.
int usage() {
  std::cerr << "usage: pinnet_synth --data DIR --out DIR [--levels] [NAME...]\n"
               "  renders every effect and music track of DIR (or only the named ones) to DIR/NAME.ogg\n"
               "  (music and sounds of a second or more) or DIR/NAME.wav;\n"
               "  --levels also prints the level of each track of a song, for balancing the mix\n";
  return 2;
}

// Works on linear levels and converts to dB only when printing. Peaks take the louder channel,
// while rms averages the power of the two: 0.3 left and 0.1 right give sqrt(0.5 * (0.09 + 0.01)) =
// 0.224. The right channel is read only for stereo, because mono renders leave it empty.
void report(const synth::Rendered& r, const std::filesystem::path& file) {
  const double seconds = static_cast<double>(r.audio.size()) / synth::kSampleRate;
  double peak = synth::samplePeak(r.audio.l), tp = synth::truePeak(r.audio.l), level = synth::rms(r.audio.l);
  if (r.channels == 2) {
    peak = std::max(peak, synth::samplePeak(r.audio.r));
    tp = std::max(tp, synth::truePeak(r.audio.r));
    level = std::sqrt(0.5 * (level * level + std::pow(synth::rms(r.audio.r), 2)));
  }
  std::printf("%-10s %7.3f s  %s  peak %6.2f dBFS  true peak %6.2f dBFS  rms %6.2f dBFS  -> %s\n", r.name.c_str(),
              seconds, r.channels == 2 ? "stereo" : "mono  ", synth::toDb(peak), synth::toDb(tp), synth::toDb(level),
              file.string().c_str());
}
}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path data, out;
  std::set<std::string> wanted;
  bool levels = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // An option given last without its value fails the i + 1 test and falls through to the "--"
    // branch, which prints the usage.
    if (a == "--data" && i + 1 < argc) {
      data = argv[++i];
    } else if (a == "--out" && i + 1 < argc) {
      out = argv[++i];
    } else if (a == "--levels") {
      levels = true;
    } else if (a.rfind("--", 0) == 0) {
      return usage();
    } else {
      wanted.insert(a);
    }
  }
  if (data.empty() || out.empty()) return usage();
  try {
    const synth::Library lib = synth::loadLibrary(data);
    std::set<std::string> known;
    for (const auto& e : lib.effects) known.insert(e.name);
    for (const auto& s : lib.songs) known.insert(s.name);
    // Checks all the names before the output directory is created, so a misspelt one writes
    // nothing.
    for (const auto& w : wanted)
      if (!known.count(w)) {
        std::cerr << "pinnet_synth: no effect or music named \"" << w << "\" in " << data.string() << "\n";
        return 1;
      }
    std::filesystem::create_directories(out);
    // The file is written while report's arguments are evaluated, so a line appears only for a
    // sound that was stored.
    auto emit = [&](const synth::Rendered& r) { report(r, synth::writeSound(out, r)); };
    for (const auto& e : lib.effects)
      if (wanted.empty() || wanted.count(e.name)) emit(synth::renderEffect(e, lib));
    for (const auto& s : lib.songs)
      if (wanted.empty() || wanted.count(s.name)) {
        // Stays empty without --levels, so the loop below then prints nothing.
        std::map<std::string, double> trackLevels;
        emit(synth::renderSong(s, lib, levels ? &trackLevels : nullptr));
        for (const auto& [track, db] : trackLevels) std::printf("    %-8s rms %6.2f dBFS\n", track.c_str(), db);
      }
  } catch (const std::exception& e) {
    // The first failure ends the run; files written before it stay.
    std::cerr << "pinnet_synth: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
