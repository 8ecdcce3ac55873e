#pragma once
// Registers the audio component types for templates ("AudioSource", "AudioListener") and the
// reset hook that silences a fresh world. Idempotent.
namespace engine {
void RegisterAudioComponents();
}
