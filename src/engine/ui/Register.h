#pragma once
// Registers the UI toolkit's component types for templates: the event system, widgets, scroll
// views, input fields and layout. Idempotent.
namespace engine {
void RegisterUiComponents();
}
