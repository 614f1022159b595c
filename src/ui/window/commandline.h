#pragma once
// The game's command line: --help and --version answer as command-line programs do, --check FILE
// checks a set of questions; none of them opens a window or needs a display. An unknown option
// is refused before anything of the window is loaded.
#include <QStringList>
#include <optional>

class QTextStream;

namespace CommandLine {
enum class Start { Window, Answer, Refused };
// Reads the arguments before the application object is made. Refused: an unknown option or one
// without its value, told on the error channel as the parser words it; the program ends with 1.
// Answer: the application is to run without a display and print the answer alone.
Start start(int argc, char** argv);
// For an answer: Qt's own warnings (a missing runtime folder, fonts) are not printed beside it.
void quiet();
// Handles the options; the exit code when the program ends here, nothing to start the game.
std::optional<int> run(const QStringList& arguments);
// Checks a set: its faults one a line and 1, or how many questions in how many rounds and 0.
int check(const QString& file, QTextStream& out);
}
