#pragma once
// Ends the program at once, with exit status 0: no handler runs after it, also none that was
// running beneath it (an F8 switch, a question's outcome waiting for its events), so no window
// of the program is shown again. Nothing is saved: the score file is written whole whenever it
// changes, and the system takes back the sound, the bus and the window with the process.
[[noreturn]] void EndProgram();
