/*
 * Writes and reads 16-bit PCM WAV files. writeWav puts a fixed 44-byte header before the
 * interleaved samples, and readWav walks the chunks of a file held in memory until it finds the
 * samples, then splits them by channel. Numbers are put together byte by byte in little-endian
 * order, so the machine's own byte order does not matter.
 */
#include <algorithm>
#include <fstream>

#include "synth.hpp"

namespace synth {

namespace {
void put16(std::ostream& o, uint16_t v) {
  const char b[2] = {static_cast<char>(v & 0xff), static_cast<char>(v >> 8)};
  o.write(b, 2);
}
void put32(std::ostream& o, uint32_t v) {
  for (int i = 0; i < 4; ++i) o.put(static_cast<char>((v >> (8 * i)) & 0xff));
}
uint32_t get32(const std::vector<unsigned char>& b, size_t at) {
  // The top byte is cast first, because shifting a value of 128 or more by 24 would overflow a
  // signed int.
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}
uint16_t get16(const std::vector<unsigned char>& b, size_t at) { return static_cast<uint16_t>(b[at] | (b[at + 1] << 8)); }
}  // namespace

void writeWav(const std::filesystem::path& file, const Rendered& r) {
  const size_t frames = r.audio.size();
  const int ch = r.channels;
  std::ofstream o(file, std::ios::binary);
  if (!o) throw std::runtime_error(file.string() + ": cannot be written");
  const uint32_t dataBytes = static_cast<uint32_t>(frames * ch * 2);
  o.write("RIFF", 4);
  // Counts everything after this field: the other 36 bytes of the header and the samples.
  put32(o, 36 + dataBytes);
  o.write("WAVEfmt ", 8);
  put32(o, 16);
  put16(o, 1);
  put16(o, static_cast<uint16_t>(ch));
  put32(o, kSampleRate);
  // Bytes per second, for stereo 44100 * 2 * 2 = 176400.
  put32(o, kSampleRate * ch * 2);
  put16(o, static_cast<uint16_t>(ch * 2));
  put16(o, 16);
  o.write("data", 4);
  put32(o, dataBytes);
  // Triangular dither, seeded by the name, so the same data gives the same file.
  uint32_t rng = 2166136261u;
  for (char c : r.name) rng = (rng ^ static_cast<unsigned char>(c)) * 16777619u;
  auto uni = [&]() {
    rng ^= rng << 13;
    rng ^= rng >> 17;
    rng ^= rng << 5;
    return rng / 4294967296.0;
  };
  std::vector<char> bytes;
  bytes.reserve(dataBytes);
  for (size_t i = 0; i < frames; ++i) {
    for (int c = 0; c < ch; ++c) {
      const float v = c == 0 ? r.audio.l[i] : r.audio.r[i];
      // The difference of two uniform values lies between -1 and 1 steps and is mostly near 0,
      // which turns rounding error into even noise.
      const double d = v * 32767.0 + (uni() - uni());
      // Clamped before the cast: a sample of 1.0 plus dither can round to 32768, which would wrap
      // to -32768 and click.
      const auto s = static_cast<int16_t>(std::clamp(std::lround(d), -32767L, 32767L));
      bytes.push_back(static_cast<char>(s & 0xff));
      bytes.push_back(static_cast<char>((s >> 8) & 0xff));
    }
  }
  o.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!o) throw std::runtime_error(file.string() + ": write failed");
}

WavData readWav(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error(file.string() + ": cannot be read");
  std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto bad = [&](const std::string& why) { return std::runtime_error(file.string() + ": " + why); };
  if (b.size() < 12 || std::string(b.begin(), b.begin() + 4) != "RIFF" || std::string(b.begin() + 8, b.begin() + 12) != "WAVE")
    throw bad("not a RIFF/WAVE file");
  WavData w;
  int bits = 0;
  size_t at = 12;
  while (at + 8 <= b.size()) {
    const std::string id(b.begin() + at, b.begin() + at + 4);
    const uint32_t len = get32(b, at + 4);
    const size_t body = at + 8;
    // Checked before the body is used, so the sample loop below stays inside the buffer.
    if (body + len > b.size()) throw bad("chunk '" + id + "' runs past the end");
    if (id == "fmt ") {
      if (get16(b, body) != 1) throw bad("not PCM");
      w.channels = get16(b, body + 2);
      w.sampleRate = static_cast<int>(get32(b, body + 4));
      bits = get16(b, body + 14);
    } else if (id == "data") {
      // bits is still 0 when no format chunk came first, so that order is refused here too.
      if (bits != 16 || w.channels < 1) throw bad("expected 16-bit PCM before the data");
      // Rounds down, dropping an incomplete last frame.
      const size_t frames = len / (2 * w.channels);
      w.samples.assign(w.channels, std::vector<float>(frames));
      for (size_t i = 0; i < frames; ++i)
        for (int c = 0; c < w.channels; ++c)
          w.samples[c][i] = static_cast<int16_t>(get16(b, body + 2 * (i * w.channels + c))) / 32768.0f;
      return w;
    }
    // Chunks are padded to an even length: one of 5 bytes takes up 6.
    at = body + len + (len & 1);
  }
  throw bad("no data chunk");
}

}  // namespace synth
