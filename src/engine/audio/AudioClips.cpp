/*
 * Makes clips from raw samples, tells them apart from file clips, reports the length, rate and
 * channels of either kind, and packs samples into WAV bytes. An in-memory clip enters its address
 * in a shared set when constructed, and AsPcm looks there instead of asking the object for its
 * type. Info answers such a clip from its own fields; a file clip goes to Probe, which reads
 * headers without decoding, and the result stays in a shared map until ClearCache.
 */
#include "engine/audio/AudioClips.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>
#include <unordered_set>

#include "engine/Log.h"

namespace engine {
namespace {

std::unordered_set<const AudioClip*>& PcmClips() {
  static std::unordered_set<const AudioClip*> set;
  return set;
}

// Keyed by file path, failed probes included. Elements of an unordered_map stay put when it grows,
// so Info can hand out references to them.
std::unordered_map<std::string, AudioClipInfo>& InfoCache() {
  static std::unordered_map<std::string, AudioClipInfo> cache;
  return cache;
}

// Little-endian, built byte by byte so host order and alignment don't matter: 44 AC 00 00 gives
// 44100. The top byte is widened to unsigned first because shifting a large one as an int would
// run into the sign bit.
uint32_t U32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }
uint16_t U16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
int64_t I64(const unsigned char* p) {
  uint64_t v = 0;
  for (int i = 7; i >= 0; --i) v = (v << 8) | p[i];
  return static_cast<int64_t>(v);
}

struct File {
  SDL_RWops* rw = nullptr;
  explicit File(const std::string& path) : rw(SDL_RWFromFile(path.c_str(), "rb")) {}
  ~File() {
    if (rw) SDL_RWclose(rw);
  }
  int64_t size() const { return SDL_RWsize(rw); }
  // Seeks from the start on each call, so reads may come in any order. A short read counts as
  // failure.
  bool ReadAt(int64_t at, void* out, size_t n) {
    if (SDL_RWseek(rw, at, RW_SEEK_SET) < 0) return false;
    return SDL_RWread(rw, out, 1, n) == n;
  }
};

AudioClipInfo ProbeWav(File& f) {
  AudioClipInfo info;
  unsigned char h[12];
  const int64_t size = f.size();
  if (!f.ReadAt(0, h, 12) || std::memcmp(h, "RIFF", 4) != 0 || std::memcmp(h + 8, "WAVE", 4) != 0) {
    info.error = "not a RIFF/WAVE file";
    return info;
  }
  uint32_t byteRate = 0;
  int64_t at = 12;
  while (at + 8 <= size) {
    unsigned char c[8];
    if (!f.ReadAt(at, c, 8)) break;
    const uint32_t len = U32(c + 4);
    if (std::memcmp(c, "fmt ", 4) == 0) {
      unsigned char fmt[16];
      // Longer format chunks are accepted: the first 16 bytes hold what is needed, and the step by
      // len skips the rest.
      if (len < 16 || !f.ReadAt(at + 8, fmt, 16)) {
        info.error = "its format chunk is too short";
        return info;
      }
      info.channels = U16(fmt + 2);
      info.rate = static_cast<int>(U32(fmt + 4));
      byteRate = U32(fmt + 8);
    } else if (std::memcmp(c, "data", 4) == 0) {
      if (!byteRate || !info.rate || !info.channels) {
        info.error = "its data comes before a usable format chunk";
        return info;
      }
      // A writer that streamed the file may leave the length open: take what is there.
      const int64_t available = size - (at + 8);
      const int64_t bytes = std::min<int64_t>(len, available);
      // The byte rate already includes channels and sample width: 176400 bytes at 88200 per second
      // last 2 s.
      info.seconds = static_cast<double>(bytes) / byteRate;
      info.ok = true;
      return info;
    }
    // Chunks start on even offsets, so an odd length has a pad byte after it: a 5-byte chunk takes
    // 8 + 5 + 1 = 14 bytes.
    at += 8 + len + (len & 1);
  }
  info.error = "it has no data chunk";
  return info;
}

AudioClipInfo ProbeOgg(File& f) {
  AudioClipInfo info;
  const int64_t size = f.size();
  unsigned char head[512];
  const size_t headLen = static_cast<size_t>(std::min<int64_t>(size, sizeof head));
  if (!f.ReadAt(0, head, headLen) || headLen < 28 || std::memcmp(head, "OggS", 4) != 0) {
    info.error = "not an Ogg file";
    return info;
  }
  const uint32_t serial = U32(head + 14);
  const size_t segments = head[26];
  // A page has 27 fixed bytes, then a table of `segments` bytes, then its data. With one segment
  // the stream header starts at 28.
  const size_t body = 27 + segments;
  int64_t preSkip = 0;
  int granuleRate = 0;
  if (body + 16 <= headLen && head[body] == 1 && std::memcmp(head + body + 1, "vorbis", 6) == 0) {
    info.channels = head[body + 11];
    info.rate = static_cast<int>(U32(head + body + 12));
    granuleRate = info.rate;
  } else if (body + 19 <= headLen && std::memcmp(head + body, "OpusHead", 8) == 0) {
    info.channels = head[body + 9];
    preSkip = U16(head + body + 10);
    // Opus counts its positions at 48 kHz whatever rate the source had.
    info.rate = 48000;
    granuleRate = 48000;
  } else {
    info.error = "its first stream is neither Vorbis nor Opus";
    return info;
  }
  if (granuleRate <= 0 || info.channels <= 0) {
    info.error = "its stream header gives no rate or channels";
    return info;
  }
  // The last page of the stream carries the total sample count.
  const int64_t tailStart = std::max<int64_t>(0, size - 65536);
  // An Ogg page is at most 65307 bytes, so this much tail reaches back to the start of the last
  // one. Smaller files are read whole.
  std::vector<unsigned char> tail(static_cast<size_t>(size - tailStart));
  if (!f.ReadAt(tailStart, tail.data(), tail.size())) {
    info.error = "cannot read its end";
    return info;
  }
  // Starts 27 bytes before the end so that a whole page header fits. Pages of other streams are
  // passed over, and so are those with position -1, on which no packet ends.
  for (int64_t i = static_cast<int64_t>(tail.size()) - 27; i >= 0; --i) {
    const unsigned char* p = tail.data() + i;
    if (std::memcmp(p, "OggS", 4) != 0 || U32(p + 14) != serial) continue;
    const int64_t granule = I64(p + 6);
    if (granule < 0) continue;
    // Opus positions include the pre-skip samples that a decoder drops: (480312 - 312) / 48000 =
    // 10 s.
    info.seconds = std::max<int64_t>(0, granule - preSkip) / static_cast<double>(granuleRate);
    info.ok = true;
    return info;
  }
  info.error = "it has no final page";
  return info;
}

AudioClipInfo Probe(const std::string& path) {
  File f(path);
  if (!f.rw) {
    AudioClipInfo info;
    info.error = std::string("cannot open it: ") + SDL_GetError();
    return info;
  }
  unsigned char magic[4] = {0, 0, 0, 0};
  // The content decides, not the extension. If this read fails, the zeros cannot match and
  // ProbeWav reports the error.
  f.ReadAt(0, magic, 4);
  if (std::memcmp(magic, "OggS", 4) == 0) return ProbeOgg(f);
  return ProbeWav(f);
}

}  // namespace

// The destructor must take the address out again: a file clip allocated there later would
// otherwise be cast to PcmAudioClip by AsPcm.
PcmAudioClip::PcmAudioClip() { PcmClips().insert(this); }
PcmAudioClip::~PcmAudioClip() { PcmClips().erase(this); }
double PcmAudioClip::seconds() const {
  return rate > 0 && channels > 0 ? static_cast<double>(samples.size() / static_cast<size_t>(channels)) / rate : 0;
}

namespace AudioClips {

std::shared_ptr<AudioClip> FromPcm(std::vector<int16_t> samples, int rate, int channels, std::string name) {
  if (rate < 8000 || rate > 192000 || channels < 1 || channels > 8) {
    Log::Error("sound '" + name + "': " + std::to_string(rate) + " Hz with " + std::to_string(channels) +
               " channels cannot be played (8000 to 192000 Hz, 1 to 8 channels)");
    return nullptr;
  }
  // The channel check above has ruled out a division by zero. An empty vector passes and makes a
  // clip of length 0.
  if (samples.size() % static_cast<size_t>(channels) != 0) {
    Log::Error("sound '" + name + "': " + std::to_string(samples.size()) + " samples are not whole frames of " +
               std::to_string(channels) + " channels");
    return nullptr;
  }
  auto clip = std::make_shared<PcmAudioClip>();
  clip->path = std::move(name);
  clip->samples = std::move(samples);
  clip->rate = rate;
  clip->channels = channels;
  return clip;
}

std::shared_ptr<AudioClip> FromPcm(const std::vector<float>& samples, int rate, int channels, std::string name) {
  std::vector<int16_t> s(samples.size());
  for (size_t i = 0; i < samples.size(); ++i) {
    // NaN would pass through clamp unchanged, so anything not finite becomes silence first.
    float v = std::isfinite(samples[i]) ? std::clamp(samples[i], -1.0f, 1.0f) : 0.0f;
    // Scaling by 32767 keeps both ends in range: -1 becomes -32767, and 0.5 becomes 16384.
    s[i] = static_cast<int16_t>(std::lround(v * 32767.0f));
  }
  return FromPcm(std::move(s), rate, channels, std::move(name));
}

const PcmAudioClip* AsPcm(const AudioClip& clip) {
  return PcmClips().count(&clip) ? static_cast<const PcmAudioClip*>(&clip) : nullptr;
}

// For PCM clips the reference is to one shared object that the next PCM query overwrites; for file
// clips it holds until ClearCache. Copy the result to keep it.
const AudioClipInfo& Info(const AudioClip& clip) {
  if (const PcmAudioClip* pcm = AsPcm(clip)) {
    // Made in memory: nothing to cache, but a stable place to answer from.
    static AudioClipInfo scratch;
    scratch = {true, pcm->seconds(), pcm->rate, pcm->channels, {}};
    return scratch;
  }
  const std::string key = clip.file.string();
  auto it = InfoCache().find(key);
  if (it != InfoCache().end()) return it->second;
  // A failure is stored as well, so a bad file is probed and logged once, not at each query.
  AudioClipInfo info = Probe(key);
  if (!info.ok) Log::Error("sound " + key + ": " + info.error);
  return InfoCache().emplace(key, std::move(info)).first->second;
}

// `count` is samples over all channels, not frames.
std::string EncodeWav(const int16_t* samples, size_t count, int rate, int channels) {
  const uint32_t dataBytes = static_cast<uint32_t>(count * 2);
  std::string out(44 + dataBytes, '\0');
  auto put32 = [&](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) out[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  auto put16 = [&](size_t at, uint16_t v) {
    out[at] = static_cast<char>(v & 0xFF);
    out[at + 1] = static_cast<char>(v >> 8);
  };
  std::memcpy(&out[0], "RIFF", 4);
  // The RIFF size leaves out the first 8 bytes: 44 + dataBytes - 8.
  put32(4, 36 + dataBytes);
  std::memcpy(&out[8], "WAVEfmt ", 8);
  put32(16, 16);
  put16(20, 1);  // PCM
  put16(22, static_cast<uint16_t>(channels));
  put32(24, static_cast<uint32_t>(rate));
  put32(28, static_cast<uint32_t>(rate * channels * 2));
  put16(32, static_cast<uint16_t>(channels * 2));
  put16(34, 16);
  std::memcpy(&out[36], "data", 4);
  put32(40, dataBytes);
  for (size_t i = 0; i < count; ++i) put16(44 + i * 2, static_cast<uint16_t>(samples[i]));
  return out;
}

void ClearCache() { InfoCache().clear(); }

}  // namespace AudioClips
}  // namespace engine
