/*
 * Serves a vector of game summaries to a view as a flat, read-only table. setGames() replaces the
 * whole list, and the cells are formatted only when data() is asked for them, so nothing is kept
 * besides the summaries. Class games and single games share the columns but fill name and points
 * differently.
 */
#include "gamelistmodel.h"
#include "tenths.h"
#include <QLocale>

namespace {
// "Klassenquiz · 23 Mitspieler", and "· vorzeitig beendet" for one the bell ended.
QString classGameName(const GameSummary& game)
{
    const QString name = QStringLiteral("Klassenquiz · %1 Mitspieler").arg(game.players);
    return game.endedEarly ? name + QStringLiteral(" · vorzeitig beendet") : name;
}
}

void GameListModel::setGames(std::vector<GameSummary> games)
{
    // The swap has to stand between the two reset calls, so that attached views drop their old
    // indexes and row counts.
    beginResetModel();
    games_ = std::move(games);
    endResetModel();
}

qint64 GameListModel::gameId(int row) const
{
    // A row outside the list gives 0 instead of reading past the vector.
    return row >= 0 && row < rowCount() ? games_[std::size_t(row)].id : 0;
}

bool GameListModel::isClassGame(int row) const
{
    return row >= 0 && row < rowCount() && games_[std::size_t(row)].classGame;
}

int GameListModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells in a table have no children.
    return parent.isValid() ? 0 : int(games_.size());
}

int GameListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : Columns; }

QVariant GameListModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount())
        return {};
    const GameSummary& game = games_[std::size_t(index.row())];
    switch (index.column()) {
    case Date: return QLocale().toString(game.when.toLocalTime(), QStringLiteral("dd.MM.yyyy HH:mm"));
    case Name: return game.classGame ? classGameName(game) : game.player;
    // A class game's best is held in tenths and goes through Tenths; a single game's points print
    // as they are.
    case Points: return game.classGame ? Tenths::display(game.bestTenths) : QString::number(game.points);
    case Round: return QString::number(game.roundReached);
    }
    return {};
}

QVariant GameListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    static const char* const headings[] = {"Datum", "Name", "Punkte", "Runde"};
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 || section >= Columns)
        return {};
    return QString::fromLatin1(headings[section]);
}
