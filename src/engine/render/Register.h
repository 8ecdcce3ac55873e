#pragma once
// Registers the drawing component types for templates: cameras, canvases and what shapes
// drawing below them, graphics, particles. Idempotent.
namespace engine {
void RegisterRenderComponents();
}
