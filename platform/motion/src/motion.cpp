/*
 * Holds the animation switch in an atomic, initially on; while off, duration(200) returns 0
 * instead of 200.
 */
#include "motion/motion.h"

#include <atomic>

namespace motion {
namespace {
std::atomic<bool> g_enabled{true};
}

bool animationsEnabled() { return g_enabled.load(std::memory_order_relaxed); }
void setAnimationsEnabled(bool enabled) { g_enabled.store(enabled, std::memory_order_relaxed); }
int duration(int ms) { return animationsEnabled() ? ms : 0; }

} // namespace motion
