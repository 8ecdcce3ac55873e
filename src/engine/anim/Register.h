#pragma once
// Registers the animation component types for templates: "Animator", "Animation". Idempotent.
namespace engine {
void RegisterAnimComponents();
}
