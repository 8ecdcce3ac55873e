#pragma once
// Registers every engine component type for templates: each module's own (animation, audio,
// drawing, the UI toolkit). The game calls it before registering its own. Idempotent.
namespace engine {
void RegisterEngineComponents();
}
