#pragma once

// Gives memory the process no longer uses back to the system, then lets pending window
// messages run.
void TrimWorkingSet();
