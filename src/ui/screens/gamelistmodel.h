#pragma once
// The past games as the statistics list them: date, name, points and round reached, the newest
// first. A class game stands among them as "Klassenquiz · 23 Mitspieler" with its best points. A model over the list as it is, so that ten thousand games cost no more to show than
// the rows in view.
#include "playedgame.h"
#include <QAbstractTableModel>
#include <vector>

class GameListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Date, Name, Points, Round, Columns };

    using QAbstractTableModel::QAbstractTableModel;
    void setGames(std::vector<GameSummary> games);
    // The stored game behind a row.
    qint64 gameId(int row) const;
    bool isClassGame(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    std::vector<GameSummary> games_;
};
