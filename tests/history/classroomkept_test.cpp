// The open class room in the history file: replaced after every round, read back bounded, gone
// when the room closes and with "Verlauf löschen", and never in a file that is only read.
#include "fixturegames.h"

namespace {

struct KeptRoom : HistoryFolder {};

TEST_F(KeptRoom, TheLastRoomWrittenIsTheOneKeptAndClosingItLeavesNone)
{
    GameHistory history(path);
    EXPECT_EQ(history.classRoom(100), std::nullopt);
    ASSERT_TRUE(history.storeClassRoom("nach Runde 1"));
    ASSERT_TRUE(history.storeClassRoom("nach Runde 2"));
    EXPECT_EQ(history.classRoom(100), QByteArray("nach Runde 2"));
    EXPECT_EQ(inspect(path, QStringLiteral("SELECT count(*) FROM class_room")), QStringList{"1"});
    ASSERT_TRUE(history.clearClassRoom());
    EXPECT_EQ(history.classRoom(100), std::nullopt);
}

TEST_F(KeptRoom, ARecordLargerThanAskedForIsNotLoaded)
{
    GameHistory history(path);
    ASSERT_TRUE(history.storeClassRoom(QByteArray(101, 'x')));
    EXPECT_EQ(history.classRoom(101), QByteArray(101, 'x'));
    EXPECT_EQ(history.classRoom(100), QByteArray()); // there, but read as nothing
}

TEST_F(KeptRoom, ClearingTheHistoryTakesTheRoomsNamesWithIt)
{
    GameHistory history(path);
    ASSERT_TRUE(history.storeClassRoom("Anna, Ben"));
    ASSERT_TRUE(history.clear());
    EXPECT_EQ(history.classRoom(100), std::nullopt);
}

TEST_F(KeptRoom, ANewerGamesFileKeepsNoRoom)
{
    {
        GameHistory history(path);
        ASSERT_TRUE(history.storeClassRoom("Anna"));
    }
    inspect(path, QStringLiteral("PRAGMA user_version = 6"));
    const QByteArray before = fileBytes(path);
    {
        GameHistory history(path);
        EXPECT_FALSE(history.storeClassRoom("Ben"));
        EXPECT_FALSE(history.clearClassRoom());
        EXPECT_EQ(history.classRoom(100), std::nullopt);
    }
    EXPECT_EQ(fileBytes(path), before);
}

} // namespace
