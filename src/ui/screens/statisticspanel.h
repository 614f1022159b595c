#pragma once
// "Statistik": the figures of every stored game, or of one name that has played, two charts,
// and the list of past games, each of which opens its Rückblick. "Verlauf löschen" asks first
// and clears the history only; the high-score table is another file and stays.
#include "elements.h"
#include "historystatistics.h"
#include <QObject>
#include <functional>
#include <optional>

class GameHistory;
class GameListModel;
class ReviewPanel;

class StatisticsPanel : public QObject {
    Q_OBJECT
public:
    // How many questions a set has now; none when it is gone or has a fault.
    using SetSize = std::function<std::optional<int>(const QString& set)>;

    StatisticsPanel(Elements& ui, GameHistory& history, ReviewPanel& review, SetSize setSize = {});

    void open();  // "Statistik" on the high-score panel
    void close(); // "zurück"
    bool isOpen() const;
    // The figures shown now.
    const HistoryStatistics& shown() const { return shown_; }

    void choosePlayer(int index); // 0: every name
    void chooseQuestions(int index); // 0: all, 1: Kolibrix's own, then one set
    // The line of the questions' boxes for the questions chosen: "Sitzt: n von N · Zu üben: n".
    void setBoxFigures(std::function<QString(const QuestionChoice&)> figures) { boxFigures_ = std::move(figures); }
    void openGame(int row);       // the row's Rückblick; row 0 is the newest game
    void askToClear();            // "Verlauf löschen"
    void clearHistory();          // "Ja"
    void keepHistory();           // "Nein"

protected:
    // Enter on the list opens the game's Rückblick and goes no further: the window would take
    // it for a press of the part that has the focus by then.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh();
    void recompute();
    QuestionChoice chosenQuestions() const;
    QString questionsInAll() const;
    void show(HistoryStatistics statistics);
    void showFigures();
    void showCharts();
    void showGames();

    Elements& ui_;
    GameHistory& history_;
    ReviewPanel& review_;
    SetSize setSize_;
    std::function<QString(const QuestionChoice&)> boxFigures_;
    GameListModel* gameList_;
    HistoryStatistics shown_;
};
