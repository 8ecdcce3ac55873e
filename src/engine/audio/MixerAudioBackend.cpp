/*
 * Plays sound through SDL_mixer. Each voice owns one mixer channel above the first
 * kOneShotChannels, which one-shots share, while a long file clip may go to the mixer's single
 * music stream instead. Play tries Stream first and falls back to Decode, whose cache of chunks
 * PlayOneShot and Preload use too. No callback reports the end of a sound: IsPlaying asks the
 * mixer and updates the voice when called. Sounds must be halted before their chunks are freed,
 * and chunks freed before the device closes, an order that Reset and the destructor follow.
 */
#include "engine/audio/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/audio/AudioClips.h"

namespace engine {

double MixerAudioBackend::Now() {
  return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

// Returns null with `error` set on failure. A missing OGG decoder only logs a warning, since WAV
// still works without it.
std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open(std::string& error) {
  std::unique_ptr<MixerAudioBackend> b(new MixerAudioBackend());
  if (!SDL_WasInit(SDL_INIT_AUDIO)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      error = SDL_GetError();
      return nullptr;
    }
    // Remembers that the audio subsystem was started here, so that one already started elsewhere
    // is left running at the end.
    b->quitAudioSubsystem_ = true;
  }
  if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0)
    Log::Warning(std::string("audio: no OGG decoder (") + Mix_GetError() + "), only WAV sounds will play");
  // The device's own rate, so nothing is resampled twice; 1024 frames keep the latency near 20 ms.
  if (Mix_OpenAudioDevice(48000, AUDIO_S16SYS, 2, 1024, nullptr, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE) != 0) {
    error = Mix_GetError();
    Mix_Quit();
    if (b->quitAudioSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // The cleanup is already done at this point, so these two resets make the destructor return
    // early instead of closing everything a second time.
    b->quitAudioSubsystem_ = false;
    b->rate_ = 0;
    return nullptr;
  }
  Uint16 format = 0;
  // The device may have opened at another rate than the one asked for, so the real values are read
  // back. 16-bit stereo gives 2 * 2 = 4 bytes per frame, which Decode needs to turn chunk sizes
  // into seconds.
  Mix_QuerySpec(&b->rate_, &format, &b->channels_);
  b->bytesPerFrame_ = std::max(1, static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8) * b->channels_);
  b->allocated_ = Mix_AllocateChannels(kOneShotChannels + 8);
  for (int ch = 0; ch < b->allocated_; ++ch) Mix_Volume(ch, MIX_MAX_VOLUME);
  Log::Info("audio: " + std::string(SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "?") + " device, " +
            std::to_string(b->rate_) + " Hz, " + std::to_string(b->channels_) + " channels");
  return b;
}

MixerAudioBackend::~MixerAudioBackend() {
  if (rate_ == 0) return;  // never opened
  StopStream();
  Mix_HaltChannel(-1);
  voices_.clear();
  for (auto& s : shots_) s = Shot{};
  FreeChunks();
  Mix_CloseAudio();
  Mix_Quit();
  if (quitAudioSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Counts the cached chunks in the device's format, not the size of the files; a streamed track
// adds nothing.
size_t MixerAudioBackend::DecodedBytes() const {
  size_t bytes = 0;
  for (const auto& d : decoded_)
    if (d.chunk) bytes += d.chunk->alen;
  return bytes;
}

// Does nothing harmful when no stream is open. It clears the owner's `streaming` but not its
// `playing`, which is left to the callers.
void MixerAudioBackend::StopStream() {
  if (music_) {
    Mix_HaltMusic();
    Mix_FreeMusic(music_);
  }
  music_ = nullptr;
  if (Voice* v = Get(streamVoice_)) v->streaming = false;
  streamVoice_ = 0;
}

// True means the clip has been dealt with here; false sends Play on to decode it whole. There is
// one music stream, so a second voice with a long track gets false while another voice owns it.
bool MixerAudioBackend::Stream(VoiceId voice, Voice& v, const ClipRef& clip, bool loop) {
  if (AudioClips::AsPcm(*clip) || (streamVoice_ && streamVoice_ != voice)) return false;
  const AudioClipInfo& info = AudioClips::Info(*clip);
  if (!info.ok || info.seconds < kStreamSeconds) return false;
  StopStream();
  music_ = Mix_LoadMUS(clip->file.string().c_str());
  if (!music_) return false;  // decoded whole instead, which says what is wrong with it
  streamVoice_ = voice;
  v.streaming = true;
  ApplyVolume(v);
  // Mix_PlayMusic counts passes, so 1 plays once; Mix_PlayChannel in Play counts repeats, so there
  // 0 plays once.
  if (Mix_PlayMusic(music_, loop ? -1 : 1) != 0) {
    Log::Error("sound '" + clip->path + "': cannot start it: " + Mix_GetError());
    StopStream();
    // Still true, so Play does not try again with a whole decode; `playing` stays false, as Play
    // left it.
    return true;
  }
  v.playing = true;
  v.start = Now();
  v.length = info.seconds;
  v.endAt = 0;
  return true;
}

void MixerAudioBackend::FreeChunks() {
  for (auto& d : decoded_)
    if (d.chunk) Mix_FreeChunk(d.chunk);
  decoded_.clear();
}

// Null for id 0, an id past the end and a destroyed voice, so calls with a stale id do nothing. Do
// not keep the pointer: CreateVoice can grow voices_ and Reset empties it.
MixerAudioBackend::Voice* MixerAudioBackend::Get(VoiceId voice) {
  if (voice == 0 || voice > voices_.size()) return nullptr;
  Voice& v = voices_[voice - 1];
  return v.used ? &v : nullptr;
}

// Finds clips by object, not by path, so two clip objects for one file are decoded separately. The
// result points into decoded_, which the next Decode may shrink or grow, so use it at once.
MixerAudioBackend::Decoded* MixerAudioBackend::Decode(const ClipRef& clip) {
  if (!clip) return nullptr;
  for (auto& d : decoded_)
    if (!d.clip.expired() && d.clip.lock() == clip) return &d;
  // Chunks of clips nobody holds any more: no voice or shot can be playing them.
  std::erase_if(decoded_, [](Decoded& d) {
    if (!d.clip.expired()) return false;
    if (d.chunk) Mix_FreeChunk(d.chunk);
    return true;
  });
  Decoded d;
  d.clip = clip;
  SDL_RWops* rw = nullptr;
  std::string wav;
  std::string what;
  if (const PcmAudioClip* pcm = AudioClips::AsPcm(*clip)) {
    wav = AudioClips::EncodeWav(pcm->samples.data(), pcm->samples.size(), pcm->rate, pcm->channels);
    // The mixer reads straight from `wav`, which must therefore outlive the load below; the chunk
    // then has its own converted samples.
    rw = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
    what = "sound '" + clip->path + "'";
  } else {
    rw = SDL_RWFromFile(clip->file.string().c_str(), "rb");
    what = "sound " + clip->file.string();
  }
  if (!rw) {
    Log::Error(what + ": cannot open it: " + SDL_GetError());
  } else {
    d.chunk = Mix_LoadWAV_RW(rw, 1);
    if (!d.chunk) Log::Error(what + ": cannot decode it: " + Mix_GetError());
  }
  // For example, 192000 bytes at 48000 Hz and 4 bytes per frame last 1 second.
  if (d.chunk) d.seconds = static_cast<double>(d.chunk->alen) / (static_cast<double>(rate_) * bytesPerFrame_);
  // A failed decode is cached too, with a null chunk, so its error is logged once while the clip
  // lives. Callers must check `chunk` as well as the pointer.
  decoded_.push_back(std::move(d));
  return &decoded_.back();
}

void MixerAudioBackend::Preload(const ClipRef& clip) {
  // A long track streams when played: nothing to decode ahead.
  if (clip && !AudioClips::AsPcm(*clip)) {
    const AudioClipInfo& info = AudioClips::Info(*clip);
    if (info.ok && info.seconds >= kStreamSeconds) return;
  }
  Decode(clip);
}

VoiceId MixerAudioBackend::CreateVoice(std::string label, const VoiceSettings& settings) {
  // Takes the first free slot, so ids are reused. With index 2 the id is 3 and the channel is
  // kOneShotChannels + 2.
  size_t index = 0;
  while (index < voices_.size() && voices_[index].used) ++index;
  if (index == voices_.size()) voices_.emplace_back();
  Voice& v = voices_[index];
  v = Voice{};
  v.used = true;
  v.label = std::move(label);
  v.volume = settings.volume;
  v.mute = settings.mute;
  v.loop = settings.loop;
  v.channel = kOneShotChannels + static_cast<int>(index);
  if (v.channel >= allocated_) {
    allocated_ = Mix_AllocateChannels(std::max(v.channel + 1, allocated_ * 2));
    for (int ch = kOneShotChannels; ch < allocated_; ++ch) Mix_Volume(ch, MIX_MAX_VOLUME);
  }
  ApplyVolume(v);
  return static_cast<VoiceId>(index + 1);
}

void MixerAudioBackend::DestroyVoice(VoiceId voice) {
  Voice* v = Get(voice);
  if (!v) return;
  // The stream must stop before the slot is cleared, because StopStream finds its owner through
  // that slot.
  if (v->streaming) StopStream();
  Mix_HaltChannel(v->channel);
  *v = Voice{};
  for (int ch = 0; ch < kOneShotChannels; ++ch) {
    // One-shots look up their voice by id for their volume, so any left sounding would follow the
    // next voice given this id.
    if (shots_[ch].voice == voice) {
      Mix_HaltChannel(ch);
      shots_[ch] = Shot{};
    }
  }
}

void MixerAudioBackend::ApplyVolume(const Voice& v) {
  // Volume 0.5 under a master of 0.8 gives 0.4, which is 51 of the mixer's 128 steps.
  const float level = v.mute ? 0.0f : std::clamp(v.volume, 0.0f, 1.0f) * master_;
  const int volume = static_cast<int>(std::lround(level * MIX_MAX_VOLUME));
  Mix_Volume(v.channel, volume);
  if (v.streaming) Mix_VolumeMusic(volume);
}

void MixerAudioBackend::ApplyShotVolume(int channel) {
  const Shot& s = shots_[channel];
  Voice* v = Get(s.voice);
  // Volume times scale is capped at 1 before the master applies: 0.5 at scale 3 plays at the
  // master level, not above it.
  const float level = !v || v->mute ? 0.0f : std::clamp(v->volume * s.scale, 0.0f, 1.0f) * master_;
  Mix_Volume(channel, static_cast<int>(std::lround(level * MIX_MAX_VOLUME)));
}

void MixerAudioBackend::Play(VoiceId voice, const ClipRef& clip, bool loop) {
  Voice* v = Get(voice);
  if (!v) return;
  // Halting comes before the clip is replaced, since dropping the last reference to the old clip
  // lets Decode free its chunk.
  Mix_HaltChannel(v->channel);
  if (v->streaming) StopStream();
  v->clip = clip;
  v->loop = loop;
  v->playing = false;
  if (clip && Stream(voice, *v, clip, loop)) return;
  Decoded* d = Decode(clip);
  if (!d || !d->chunk) return;
  ApplyVolume(*v);
  if (Mix_PlayChannel(v->channel, d->chunk, loop ? -1 : 0) < 0) {
    Log::Error("sound '" + clip->path + "': cannot start it: " + Mix_GetError());
    return;
  }
  v->playing = true;
  v->start = Now();
  v->length = d->seconds;
}

void MixerAudioBackend::Stop(VoiceId voice) {
  Voice* v = Get(voice);
  if (!v) return;
  if (v->streaming) StopStream();
  Mix_HaltChannel(v->channel);
  v->playing = false;
}

bool MixerAudioBackend::IsPlaying(VoiceId voice) {
  Voice* v = Get(voice);
  if (!v || !v->playing) return false;
  if (v->streaming) {
    // Carries out the end that SetLoop set for a stream. StopStream clears `streaming`, which
    // makes the next line mark the voice as stopped.
    if (v->endAt > 0 && Now() >= v->endAt) StopStream();
    if (!v->streaming || !Mix_PlayingMusic()) v->playing = false;
  } else if (!Mix_Playing(v->channel)) {
    v->playing = false;
  }
  return v->playing;
}

double MixerAudioBackend::Position(VoiceId voice) {
  Voice* v = Get(voice);
  if (!v || !IsPlaying(voice) || v->length <= 0) return 0;
  const double t = Now() - v->start;
  return v->loop ? std::fmod(t, v->length) : std::min(t, v->length);
}

void MixerAudioBackend::SetVolume(VoiceId voice, float volume) {
  Voice* v = Get(voice);
  if (!v) return;
  v->volume = volume;
  ApplyVolume(*v);
  for (int ch = 0; ch < kOneShotChannels; ++ch)
    if (shots_[ch].voice == voice) ApplyShotVolume(ch);
}

void MixerAudioBackend::SetMute(VoiceId voice, bool mute) {
  Voice* v = Get(voice);
  if (!v) return;
  v->mute = mute;
  ApplyVolume(*v);
  for (int ch = 0; ch < kOneShotChannels; ++ch)
    if (shots_[ch].voice == voice) ApplyShotVolume(ch);
}

void MixerAudioBackend::SetLoop(VoiceId voice, bool loop) {
  Voice* v = Get(voice);
  if (!v) return;
  // With a 4 second clip started 9.5 seconds ago, the third pass is 1.5 seconds in, so 2.5 seconds
  // are left to play.
  if (v->loop && !loop && IsPlaying(voice) && v->length > 0) {
    // The pass under way is the last one.
    const double left = v->length - std::fmod(Now() - v->start, v->length);
    // The stream has no timer of its own: it is stopped when next asked about past that end.
    if (v->streaming) v->endAt = Now() + left;
    else Mix_ExpireChannel(v->channel, std::max(1, static_cast<int>(std::lround(left * 1000))));
  }
  // Looping a clip already playing once takes effect at its next Play: the mixer cannot extend
  // a running pass.
  if (loop) v->endAt = 0;
  v->loop = loop;
}

void MixerAudioBackend::PlayOneShot(VoiceId voice, const ClipRef& clip, float volumeScale) {
  if (!Get(voice)) return;
  Decoded* d = Decode(clip);
  if (!d || !d->chunk) return;
  int channel = -1;
  for (int ch = 0; ch < kOneShotChannels && channel < 0; ++ch)
    if (!Mix_Playing(ch)) channel = ch;
  if (channel < 0) {
    channel = 0;  // all busy: the oldest gives way
    for (int ch = 1; ch < kOneShotChannels; ++ch)
      if (shots_[ch].start < shots_[channel].start) channel = ch;
    Mix_HaltChannel(channel);
  }
  // The record stays after the sound ends, until the channel is reused or cleared, and its start
  // time is what picks the oldest shot above.
  shots_[channel] = Shot{voice, clip, volumeScale, Now()};
  // Set before playing, so the shot does not begin at the level of the channel's previous one.
  ApplyShotVolume(channel);
  if (Mix_PlayChannel(channel, d->chunk, 0) < 0) Log::Error("sound '" + clip->path + "': cannot start it: " + Mix_GetError());
}

void MixerAudioBackend::SetMasterVolume(float volume) {
  master_ = std::clamp(volume, 0.0f, 1.0f);
  for (auto& v : voices_)
    if (v.used) ApplyVolume(v);
  for (int ch = 0; ch < kOneShotChannels; ++ch)
    if (shots_[ch].voice) ApplyShotVolume(ch);
}

void MixerAudioBackend::Reset() {
  StopStream();
  Mix_HaltChannel(-1);
  // Every id handed out so far becomes invalid, and numbering starts again at 1.
  voices_.clear();
  for (auto& s : shots_) s = Shot{};
  FreeChunks();
  master_ = 1;
}

}  // namespace engine
