/*
 * Two back ends that make no sound: one keeps voices and one-shots as timed records, the other
 * builds on it and logs what happens as events. Nothing runs between calls, so a clip's end is
 * found by Settle, which compares start and length with the engine clock and reports voices
 * through Ended. Queries about playing settle first, and the recorder sees to it that ends already
 * due are logged before a change it records. Lengths come from AudioClips::Info.
 */
#include <cmath>
#include <cstdio>

#include "engine/Time.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClips.h"

namespace engine {

// ---------------------------------------------------------------- null

// Frame times add up with rounding; a clip counts as over within this much of its length, the
// same tolerance the routine waits use.
constexpr double kSlack = 1e-7;

// Time stands still here unless the engine's clock moves, so ends depend on that clock and not on
// a device.
double NullAudioBackend::Now() { return Time::realtimeSinceStartup; }

NullAudioBackend::Voice* NullAudioBackend::Get(VoiceId voice) {
  if (voice == 0 || voice > voices_.size()) return nullptr;
  Voice& v = voices_[voice - 1];
  return v.used ? &v : nullptr;
}

// The cast is sound because the other overload changes nothing; it keeps the id check in one
// place.
const NullAudioBackend::Voice* NullAudioBackend::Get(VoiceId voice) const {
  return const_cast<NullAudioBackend*>(this)->Get(voice);
}

// Picks the lowest free slot like the mixer back end, so the same calls yield the same ids on
// both.
VoiceId NullAudioBackend::CreateVoice(std::string label, const VoiceSettings& settings) {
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
  return static_cast<VoiceId>(index + 1);
}

void NullAudioBackend::DestroyVoice(VoiceId voice) {
  if (Voice* v = Get(voice)) *v = Voice{};
  // Left behind, these would be counted for the next voice that gets this id.
  std::erase_if(oneShots_, [voice](const OneShot& o) { return o.voice == voice; });
}

void NullAudioBackend::Play(VoiceId voice, const ClipRef& clip, bool loop) {
  Voice* v = Get(voice);
  if (!v) return;
  v->clip = clip;
  v->loop = loop;
  // `loop` is the setting, `looping` is what the pass under way does. They part when SetLoop turns
  // looping on during a single pass.
  v->looping = loop;
  v->playing = clip != nullptr;
  v->start = Now();
  // An unreadable file has length 0: the voice counts as playing until the next Settle ends it.
  v->length = clip ? AudioClips::Info(*clip).seconds : 0;
}

void NullAudioBackend::Stop(VoiceId voice) {
  if (Voice* v = Get(voice)) v->playing = false;
}

// Ends are reported in slot order, not by time: if slot 0 ran out at 1.8 and slot 1 at 1.5, a call
// at 2.0 reports slot 0 first.
void NullAudioBackend::Settle() {
  const double now = Now();
  for (size_t i = 0; i < voices_.size(); ++i) {
    Voice& v = voices_[i];
    if (!v.used || !v.playing) continue;
    // A clip without length ends even when looping. The slack lets 0.49999999 s count as the end
    // of a 0.5 s clip.
    if (v.length <= 0 || (!v.looping && now - v.start >= v.length - kSlack)) {
      v.playing = false;
      // Reports when the clip ran out, not when this was noticed: started at 1.0 with length 0.5,
      // it ended at 1.5 even if now is 1.516.
      Ended(static_cast<VoiceId>(i + 1), v, v.start + v.length);
    }
  }
  // One-shots vanish without a call to Ended, so they leave no end event.
  std::erase_if(oneShots_, [now](const OneShot& o) { return now - o.start >= o.length - kSlack; });
}

bool NullAudioBackend::IsPlaying(VoiceId voice) {
  Settle();
  const Voice* v = Get(voice);
  return v && v->playing;
}

double NullAudioBackend::Position(VoiceId voice) {
  Settle();
  const Voice* v = Get(voice);
  if (!v || !v->playing || v->length <= 0) return 0;
  // The slack carries a time just short of a loop's end into the next pass, so it reads as about 0
  // and not as the full length.
  const double t = Now() - v->start + kSlack;
  return v->looping ? std::fmod(t, v->length) : std::min(t, v->length);
}

void NullAudioBackend::SetVolume(VoiceId voice, float volume) {
  if (Voice* v = Get(voice)) v->volume = volume;
}

void NullAudioBackend::SetMute(VoiceId voice, bool mute) {
  if (Voice* v = Get(voice)) v->mute = mute;
}

void NullAudioBackend::SetLoop(VoiceId voice, bool loop) {
  Voice* v = Get(voice);
  if (!v) return;
  // Settling does not resize voices_, so `v` stays valid.
  Settle();
  if (v->playing && v->looping && !loop && v->length > 0) {
    // The pass under way is the last one.
    const double passes = std::floor((Now() - v->start + kSlack) / v->length);
    // Moves the start to that of the current pass, so that Settle finds the right end: a 2 s loop
    // begun at 10 and released at 15 has done 2 passes, restarts at 14 and ends at 16.
    v->start += passes * v->length;
    v->looping = false;
  }
  // Looping a clip already playing once takes effect at its next Play, as on the device.
  v->loop = loop;
}

// The volume scale has no effect on timing and is ignored; the recorder logs it.
void NullAudioBackend::PlayOneShot(VoiceId voice, const ClipRef& clip, float) {
  if (!Get(voice) || !clip) return;
  Settle();
  oneShots_.push_back({voice, clip, Now(), AudioClips::Info(*clip).seconds});
}

int NullAudioBackend::OneShotsPlaying(VoiceId voice) {
  Settle();
  int n = 0;
  for (auto& o : oneShots_)
    if (o.voice == voice) ++n;
  return n;
}

void NullAudioBackend::Reset() {
  voices_.clear();
  oneShots_.clear();
  master_ = 1;
}

// ---------------------------------------------------------------- recording

const char* ToString(AudioEvent::Kind kind) {
  switch (kind) {
    case AudioEvent::Kind::Play: return "play";
    case AudioEvent::Kind::Stop: return "stop";
    case AudioEvent::Kind::End: return "end";
    case AudioEvent::Kind::OneShot: return "one-shot";
    case AudioEvent::Kind::Volume: return "volume";
    case AudioEvent::Kind::Mute: return "mute";
    case AudioEvent::Kind::Loop: return "loop";
    case AudioEvent::Kind::Master: return "master";
  }
  return "?";
}

std::string AudioEvent::ToString() const {
  char buf[160];
  // Only short fields go through the fixed buffer. Labels and clip names can have any length, so
  // they are appended to the string.
  std::snprintf(buf, sizeof buf, "frame %lld t=%.3f %s", static_cast<long long>(frame), time, engine::ToString(kind));
  std::string s = buf;
  if (voice) s += " voice " + std::to_string(voice) + " '" + source + "'";
  if (!clip.empty()) s += " clip '" + clip + "'";
  std::snprintf(buf, sizeof buf, " volume %.3f%s%s master %.3f", volume, loop ? " loop" : "", mute ? " muted" : "", master);
  return s + buf;
}

// Call it after the change, since it copies the voice's present state. A given clip replaces the
// voice's own, and a negative volume means use the voice's.
void RecordingAudioBackend::Record(AudioEvent::Kind kind, VoiceId voice, const ClipRef& clip, float volume) {
  AudioEvent e;
  e.kind = kind;
  e.voice = voice;
  if (const Voice* v = Get(voice)) {
    e.source = v->label;
    e.volume = v->volume;
    e.loop = v->loop;
    e.mute = v->mute;
    if (v->clip) e.clip = v->clip->path;
  }
  if (clip) e.clip = clip->path;
  if (volume >= 0) e.volume = volume;
  e.master = master_;
  e.frame = Time::frameCount;
  e.time = Now();
  events_.push_back(std::move(e));
}

VoiceId RecordingAudioBackend::CreateVoice(std::string label, const VoiceSettings& settings) {
  return NullAudioBackend::CreateVoice(std::move(label), settings);
}

void RecordingAudioBackend::Play(VoiceId voice, const ClipRef& clip, bool loop) {
  // Settles before the old clip is overwritten, or its end would go unlogged. Playing over a clip
  // still running logs no stop.
  Settle();
  NullAudioBackend::Play(voice, clip, loop);
  if (Get(voice)) Record(AudioEvent::Kind::Play, voice);
}

void RecordingAudioBackend::Stop(VoiceId voice) {
  Settle();
  const Voice* v = Get(voice);
  if (!v) return;
  const bool was = v->playing;
  NullAudioBackend::Stop(voice);
  // A clip that ran out by itself has just been logged as an end, so no stop follows it.
  if (was) Record(AudioEvent::Kind::Stop, voice);
}

void RecordingAudioBackend::SetVolume(VoiceId voice, float volume) {
  const Voice* v = Get(voice);
  // Setting the same value again logs nothing, so code that does it each frame does not flood the
  // list.
  if (!v || v->volume == volume) return;
  // An end that is already due must be logged with the old volume.
  Settle();
  NullAudioBackend::SetVolume(voice, volume);
  Record(AudioEvent::Kind::Volume, voice);
}

void RecordingAudioBackend::SetMute(VoiceId voice, bool mute) {
  const Voice* v = Get(voice);
  if (!v || v->mute == mute) return;
  Settle();
  NullAudioBackend::SetMute(voice, mute);
  Record(AudioEvent::Kind::Mute, voice);
}

void RecordingAudioBackend::SetLoop(VoiceId voice, bool loop) {
  const Voice* v = Get(voice);
  if (!v || v->loop == loop) return;
  // No Settle is needed here, as the base method settles before it changes the setting.
  NullAudioBackend::SetLoop(voice, loop);
  Record(AudioEvent::Kind::Loop, voice);
}

void RecordingAudioBackend::PlayOneShot(VoiceId voice, const ClipRef& clip, float volumeScale) {
  const Voice* v = Get(voice);
  if (!v || !clip) return;
  NullAudioBackend::PlayOneShot(voice, clip, volumeScale);
  // Logs the plain product, without the clamp the mixer applies: 0.5 * 0.8 is 0.4, and 0.8 * 2 is
  // 1.6.
  Record(AudioEvent::Kind::OneShot, voice, clip, v->volume * volumeScale);
}

void RecordingAudioBackend::SetMasterVolume(float volume) {
  if (volume == master_) return;
  Settle();
  NullAudioBackend::SetMasterVolume(volume);
  // Voice 0 marks an event that belongs to no voice; the new master level goes in as its volume
  // too.
  Record(AudioEvent::Kind::Master, 0, nullptr, volume);
}

void RecordingAudioBackend::Reset() {
  NullAudioBackend::Reset();
  events_.clear();
}

// Does not use Record, which would stamp the present time. The frame is still the one in which the
// end was noticed.
void RecordingAudioBackend::Ended(VoiceId voice, const Voice& v, double when) {
  AudioEvent e;
  e.kind = AudioEvent::Kind::End;
  e.voice = voice;
  e.source = v.label;
  if (v.clip) e.clip = v.clip->path;
  e.volume = v.volume;
  e.loop = v.loop;
  e.mute = v.mute;
  e.master = master_;
  e.frame = Time::frameCount;
  e.time = when;
  events_.push_back(std::move(e));
}

// Settles so that ends due by now are in the list. The reference is to the live list, which later
// calls extend.
const std::vector<AudioEvent>& RecordingAudioBackend::events() {
  Settle();
  return events_;
}

// An empty clip name or voice 0 matches everything. The copies stay valid when more events arrive.
std::vector<AudioEvent> RecordingAudioBackend::Find(AudioEvent::Kind kind, std::string_view clip, VoiceId voice) {
  std::vector<AudioEvent> out;
  for (auto& e : events())
    if (e.kind == kind && (clip.empty() || e.clip == clip) && (voice == 0 || e.voice == voice)) out.push_back(e);
  return out;
}

int RecordingAudioBackend::Count(AudioEvent::Kind kind, std::string_view clip, VoiceId voice) {
  return static_cast<int>(Find(kind, clip, voice).size());
}

// Points into the live list, so any call that logs an event, even a query that settles, can
// invalidate it. Null when there is none.
const AudioEvent* RecordingAudioBackend::Last(AudioEvent::Kind kind) {
  const auto& all = events();
  for (auto it = all.rbegin(); it != all.rend(); ++it)
    if (it->kind == kind) return &*it;
  return nullptr;
}

std::string RecordingAudioBackend::Describe() {
  std::string s;
  for (auto& e : events()) s += e.ToString() + "\n";
  return s.empty() ? "(no audio events)\n" : s;
}

// This and the three getters below read stored state without settling. A clip is still named after
// it has ended, and an unknown voice gives an empty or zero answer.
std::string RecordingAudioBackend::ClipOf(VoiceId voice) const {
  const Voice* v = Get(voice);
  return v && v->clip ? v->clip->path : std::string();
}
float RecordingAudioBackend::VolumeOf(VoiceId voice) const {
  const Voice* v = Get(voice);
  return v ? v->volume : 0;
}
bool RecordingAudioBackend::MutedOf(VoiceId voice) const {
  const Voice* v = Get(voice);
  return v && v->mute;
}
bool RecordingAudioBackend::LoopOf(VoiceId voice) const {
  const Voice* v = Get(voice);
  return v && v->loop;
}

float RecordingAudioBackend::AudibleVolume(VoiceId voice) {
  // Also turns away unknown ids, so `v` below is not null. One-shots are not considered.
  if (!IsPlaying(voice)) return 0;
  const Voice* v = Get(voice);
  return v->mute ? 0 : v->volume * master_;
}

// Labels need not be unique: the lowest slot wins. 0 when no voice has the label.
VoiceId RecordingAudioBackend::VoiceNamed(std::string_view label) const {
  for (size_t i = 0; i < voices_.size(); ++i)
    if (voices_[i].used && voices_[i].label == label) return static_cast<VoiceId>(i + 1);
  return 0;
}

}  // namespace engine
