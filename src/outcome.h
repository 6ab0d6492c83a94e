// How a step that may write ended; an interrupt held meanwhile ends the run once what must be seen is out.
#pragma once

enum class Outcome { kDone, kFailed, kInterrupted };
