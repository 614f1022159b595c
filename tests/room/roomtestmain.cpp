// main() of the room's tests: an event loop for the sockets around GoogleTest.
#include <QCoreApplication>
#include <QLocale>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); // as the game shows points
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
