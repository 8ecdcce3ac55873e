#pragma once
// Registers the animation and audio component types ("Animator", "Animation", "AudioSource",
// "AudioListener") and the audio reset hook. Idempotent.
namespace engine {
void RegisterAnimationAndAudio();
}
