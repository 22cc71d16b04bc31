#pragma once

// The one switch for all animation in the program. Tests turn it off so that every
// transition completes at once; components only read it, through duration().
namespace motion {

bool animationsEnabled();
void setAnimationsEnabled(bool enabled);

// The duration an animation should use: `ms` normally, 0 while animations are off.
int duration(int ms);

} // namespace motion
