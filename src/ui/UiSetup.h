#pragma once
// The screen framework's component types for templates (idempotent), and its scenario commands:
// `toast TEXT [SECONDS]`, `warning outfit|home` (the warning pop-up's two uses; accepting logs
// "warning accepted"), `expect-top NAME|none` (the topmost shown layer) and `layers` (the shown
// layers, bottom first, to the log).
namespace pinnet {

void RegisterUiComponents();

}  // namespace pinnet
