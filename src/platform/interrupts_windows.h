// What the Windows console learns of the save's hold on interrupts.
#pragma once

// True when an interrupt came during the save in a window that closes at
// exit, and so ends the run once the window's key is pressed.
bool interruptWaitsForTheKey();
