// Writes the stamp entry of a profile file again and again, one letter after the other, and
// tells each finished write on its output, until it is killed.
#include "profile.h"
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    const QString path = QString::fromLocal8Bit(argv[1]);
    for (long i = 0;; ++i) {
        saveProfileValue(path, QStringLiteral("s"), QStringLiteral("stamp"), QString(64, QChar(char16_t(u'a' + i % 26))));
        std::printf("%ld\n", i + 1);
        std::fflush(stdout);
    }
}
