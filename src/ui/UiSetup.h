#pragma once
// The screen framework's component types for templates (idempotent), and the scenario commands
// that look at it: `toast TEXT [SECONDS]` and `layers` (the shown layers, bottom first, to the
// log), `expect-top NAME` (the topmost shown layer).
namespace pinnet {

void RegisterUiComponents();

}  // namespace pinnet
