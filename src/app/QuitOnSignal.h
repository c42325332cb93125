#pragma once

// Ends the program as at a normal exit when the session ends it (SIGTERM at log-out, SIGHUP when
// its terminal closes, SIGINT from Ctrl+C): the event loops return, the windows are destroyed
// and the bank connection closes, so the bank is left a self-contained file. The handler only
// writes a byte to a pipe; the quit itself happens on the window's thread. Nothing on platforms
// without these signals.
void QuitOnTerminationSignals();
