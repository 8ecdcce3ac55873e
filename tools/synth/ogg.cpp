// Ogg Vorbis for music and long sounds: written through libvorbisenc, read back through
// libvorbisfile. The encoder is deterministic, so the same render gives the same bytes.
#include <vorbis/codec.h>
#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "synth.hpp"

namespace synth {

// A loop is compressed however short it is; other sounds go by their length. writeSound picks the
// extension from this answer.
bool shippedCompressed(const Rendered& r) {
  return r.loop || static_cast<double>(r.audio.size()) / kSampleRate >= kCompressFromSeconds;
}

// Writes the three header packets, feeds the audio in blocks, and drains the finished packets into
// pages after each block.
std::string encodeOgg(const Rendered& r) {
  vorbis_info vi;
  vorbis_info_init(&vi);
  if (vorbis_encode_init_vbr(&vi, r.channels, kSampleRate, kOggQuality) != 0) {
    vorbis_info_clear(&vi);
    throw std::runtime_error(r.name + ": the Vorbis encoder refuses " + std::to_string(r.channels) + " channels");
  }
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  vorbis_comment_add_tag(&vc, "TITLE", r.name.c_str());
  vorbis_dsp_state vd;
  vorbis_block vb;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block_init(&vd, &vb);
  // The stream's serial number from the name, so the file does not change between renders.
  uint32_t serial = 2166136261u;
  // An FNV-1a hash. The unsigned cast gives bytes above 127 the same value whether or not char is
  // signed.
  for (char c : r.name) serial = (serial ^ static_cast<unsigned char>(c)) * 16777619u;
  ogg_stream_state os;
  ogg_stream_init(&os, static_cast<int>(serial & 0x7fffffff));

  std::string out;
  ogg_page og;
  auto emit = [&](const ogg_page& page) {
    // The page points into memory owned by the stream, so it is copied before the next stream call
    // can reuse it.
    out.append(reinterpret_cast<const char*>(page.header), static_cast<size_t>(page.header_len));
    out.append(reinterpret_cast<const char*>(page.body), static_cast<size_t>(page.body_len));
  };
  ogg_packet header, comments, codebooks;
  vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
  // The order of the headers is fixed by Vorbis. The flush after them closes the page even if it
  // is not full, because audio has to begin on a fresh one.
  ogg_stream_packetin(&os, &header);
  ogg_stream_packetin(&os, &comments);
  ogg_stream_packetin(&os, &codebooks);
  while (ogg_stream_flush(&os, &og)) emit(og);

  // Takes out every block the analyser has ready. Packets come from the bitrate manager, hence the
  // null packet to vorbis_analysis. Only full pages are emitted here; the last partial one waits
  // for the final flush.
  auto drain = [&] {
    ogg_packet op;
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
      vorbis_analysis(&vb, nullptr);
      vorbis_bitrate_addblock(&vb);
      while (vorbis_bitrate_flushpacket(&vd, &op)) {
        ogg_stream_packetin(&os, &op);
        while (ogg_stream_pageout(&os, &og)) emit(og);
      }
    }
  };
  constexpr size_t kBlock = 4096;
  for (size_t at = 0; at < r.audio.size(); at += kBlock) {
    // The last block may be short: 10000 samples go in as 4096, 4096 and 1808.
    const size_t n = std::min(kBlock, r.audio.size() - at);
    float** buffer = vorbis_analysis_buffer(&vd, static_cast<int>(n));
    std::copy_n(r.audio.l.begin() + static_cast<std::ptrdiff_t>(at), n, buffer[0]);
    if (r.channels == 2) std::copy_n(r.audio.r.begin() + static_cast<std::ptrdiff_t>(at), n, buffer[1]);
    vorbis_analysis_wrote(&vd, static_cast<int>(n));
    drain();
  }
  // Zero samples mark the end of the stream, which releases the blocks still held back for the
  // second drain.
  vorbis_analysis_wrote(&vd, 0);
  drain();
  while (ogg_stream_flush(&os, &og)) emit(og);

  ogg_stream_clear(&os);
  // The block and the analyser refer to vi, so vi is cleared last.
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
  return out;
}

WavData readOgg(const std::filesystem::path& file) {
  OggVorbis_File vf;
  if (ov_fopen(file.string().c_str(), &vf) != 0) throw std::runtime_error(file.string() + ": not an Ogg Vorbis file");
  WavData w;
  const vorbis_info* info = ov_info(&vf, -1);
  w.channels = info->channels;
  w.sampleRate = static_cast<int>(info->rate);
  w.samples.assign(static_cast<size_t>(w.channels), {});
  int section = 0;
  for (;;) {
    float** pcm = nullptr;
    // n counts samples per channel: 0 is the end, negative is an error. pcm points at the
    // decoder's own buffer, so each chunk is copied before the next read.
    const long n = ov_read_float(&vf, &pcm, 4096, &section);
    if (n == 0) break;
    if (n < 0) {
      ov_clear(&vf);
      throw std::runtime_error(file.string() + ": damaged Vorbis data");
    }
    for (int c = 0; c < w.channels; ++c) w.samples[static_cast<size_t>(c)].insert(w.samples[static_cast<size_t>(c)].end(), pcm[c], pcm[c] + n);
  }
  ov_clear(&vf);
  return w;
}

std::filesystem::path writeSound(const std::filesystem::path& dir, const Rendered& r) {
  const bool ogg = shippedCompressed(r);
  const auto file = dir / (r.name + (ogg ? ".ogg" : ".wav"));
  if (ogg) {
    // Encoding comes before opening the file, so an encoder error does not leave an emptied file
    // behind.
    const std::string bytes = encodeOgg(r);
    std::ofstream o(file, std::ios::binary);
    if (!o) throw std::runtime_error(file.string() + ": cannot be written");
    o.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!o) throw std::runtime_error(file.string() + ": write failed");
  } else {
    writeWav(file, r);
  }
  // The other format's file of the same name would shadow or outlive this one.
  std::filesystem::remove(dir / (r.name + (ogg ? ".wav" : ".ogg")));
  return file;
}

// The .ogg wins if both exist, which is why writeSound removes the other format.
std::filesystem::path shippedSound(const std::filesystem::path& dir, const std::string& name) {
  for (const char* ext : {".ogg", ".wav"})
    if (std::filesystem::exists(dir / (name + ext))) return dir / (name + ext);
  throw std::runtime_error((dir / name).string() + ": neither .ogg nor .wav exists");
}

// Any extension other than exactly ".ogg" is read as WAV.
WavData readSound(const std::filesystem::path& file) { return file.extension() == ".ogg" ? readOgg(file) : readWav(file); }

}  // namespace synth
