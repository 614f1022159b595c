#pragma once
// The game's command line: --help and --version answer as command-line programs do, --check FILE
// checks a set of questions; none of them opens a window or needs a display.
#include <QStringList>
#include <optional>

class QTextStream;

namespace CommandLine {
// Whether the arguments ask for one of these answers. Call before the application object is
// made: the application then runs without a display.
bool answersWithoutWindow(int argc, char** argv);
// Handles the options; the exit code when the program ends here, nothing to start the game.
std::optional<int> run(const QStringList& arguments);
// Checks a set: its faults one a line and 1, or how many questions in how many rounds and 0.
int check(const QString& file, QTextStream& out);
}
