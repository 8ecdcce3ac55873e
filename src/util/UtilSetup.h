#pragma once
namespace pinnet {

// The helpers' component types for templates: the audio manager, the particle callback.
void RegisterUtilComponents();

}  // namespace pinnet
