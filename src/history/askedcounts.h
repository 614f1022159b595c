#pragma once
// How often each question has been asked in the stored games: Kolibrix's by number, a set's by
// its text within the set. Counted once, then brought up to date with the games stored since,
// by this copy of the game or another; mostly there are none, and finding that out is one look
// at the newest game's id.
#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <array>

class AskedCounts {
public:
    // Counts the games stored since the last count; false when the file could not be read.
    bool update(QSqlDatabase& db);
    // Every game went: the counts start over (ids are never reused, so later games count on).
    void reset();

    // How often question `number` (1 to 400) was asked; 0 outside.
    int ofBank(int number) const;
    // How often the set's question with this text was asked.
    int inSet(const QString& set, const QString& text) const;

    static constexpr int BankQuestions = 400;

private:
    bool countAll(QSqlDatabase& db, qint64 newest);
    bool countSince(QSqlDatabase& db, qint64 newest);
    void add(int number, const QString& set, const QString& text, int times);

    std::array<int, BankQuestions + 1> bank_{}; // by number; 0 is unused
    QHash<QString, QHash<QString, int>> sets_;  // by set, then by text
    qint64 countedUpTo_ = 0;                    // the games up to this id are counted
};
