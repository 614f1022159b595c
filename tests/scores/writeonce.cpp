// Sets one entry of a profile file once, as the game does, for tests that run it as another user
// or with a limit on the size of the files it may write (then the write fails, it is not killed).
#include "profile.h"
#include <csignal>

int main(int argc, char** argv)
{
    if (argc != 5)
        return 2;
    std::signal(SIGXFSZ, SIG_IGN);
    saveProfileValue(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                   QString::fromLocal8Bit(argv[4]));
    return 0;
}
