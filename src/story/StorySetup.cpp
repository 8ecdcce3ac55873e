/*
 * Registers the guide hand under the name that templates use.
 */
#include "story/StorySetup.h"

#include "engine/Template.h"
#include "story/GuideHand.h"

namespace pinnet {

void RegisterStoryComponents() { engine::ComponentRegistry::Register<GuideHand>("GuideHand"); }

}  // namespace pinnet
