/*
 * Provides a start-up coroutine that ends without doing any work.
 */
#include "services/OpenAdManager.h"

namespace pinnet {

engine::Routine OpenAdManager::Initialise() { co_return; }

}  // namespace pinnet
