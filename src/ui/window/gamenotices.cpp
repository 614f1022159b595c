/*
 * Turns the game's signals into German sentences for a screen reader and hands them to the
 * window's notice. A new round is announced at once, read from the labels as they stand, so the
 * board has to be filled by then. An answer or a time-out is not spoken on its own: its verdict
 * waits in verdict_ until the round is won or the game ends, and tell then says both as one text.
 */
#include "gamenotices.h"
#include "readingorder.h"
#include "estimateentry.h"
#include "jokerrule.h"
#include "tenths.h"
#include "timebar.h"

GameNotices::GameNotices(Elements& ui, const Game& game, const ChosenHighscores& highscores)
    : ui_(ui), game_(game), highscores_(highscores)
{
    // Qt calls the slots of a signal in the order they were connected: whatever writes the labels
    // on these signals must be connected before this object is built, or the words of the round
    // before are read out.
    connect(&game_, &Game::questionShown, this, &GameNotices::questionShown);
    connect(&game_, &Game::ticked, this, &GameNotices::ticked);
    connect(&game_, &Game::answerGiven, this, &GameNotices::answerGiven);
    connect(&game_, &Game::timedOut, this, &GameNotices::timedOut);
    // A won round has no words of its own; the empty text only releases the waiting verdict.
    connect(&game_, &Game::roundWon, this, [this] { tell(QString()); });
    connect(&game_, &Game::gameLost, this, [this] { gameOver(false); });
    connect(&game_, &Game::gameWon, this, [this] { gameOver(true); });
    // A verdict still waiting from a game that was left must not be spoken in the new one.
    connect(&game_, &Game::started, this, [this] {
        verdict_.clear();
        ui_.notice->clear();
    });
    connect(&game_, &Game::cleared, ui_.notice, &Notice::clear);
}

// Answer A is the right one, and its field holds its text wherever that field stands on the board.
QString GameNotices::rightAnswer() const { return ui_.play.answerFields[Game::A]->shownText(); }

// The round, its category, the question and the four answers as they stand, so the player can
// answer by the keys 1 to 4 at once.
void GameNotices::questionShown()
{
    // The category as the board shows it: a set's own where the set gives one.
    QStringList words{QStringLiteral("Runde %1, %2: %3").arg(game_.round()).arg(game_.question().category,
                                                                ui_.play.questionText->shownText())};
    const Question& question = game_.question();
    if (question.kind == QuestionKind::Estimate) {
        words << QStringLiteral("Schätzfrage. %1: %2").arg(ui_.estimate.box->accessibleName(), EstimateEntry::HowTo);
    } else {
        // A Wahr/Falsch question has its two answers on the top places.
        const std::array<Label*, 4> fields = ReadingOrder::answersByPlace(ui_.play);
        const int shown = question.kind == QuestionKind::TrueFalse ? 2 : 4;
        for (int place = 0; place < shown; ++place)
            words << fields[std::size_t(place)]->spokenLead() + QLatin1Char(' ') + fields[std::size_t(place)]->shownText();
    }
    // The reason is told only while a joker is left that the player might try to use.
    if (!JokerRule::whyNot(question.kind).isEmpty() && game_.jokersLeft() > 0)
        words << JokerRule::whyNot(question.kind);
    ui_.notice->announce(words.join(QLatin1Char(' ')));
}

void GameNotices::ticked()
{
    if (!TimeBar::changesColourAt(game_.ticks()))
        return;
    // Ten ticks make a second, and the division drops the rest: 57 ticks left are told as 5
    // seconds.
    const int secondsLeft = (Game::TimeOutTicks - game_.ticks()) / 10;
    ui_.notice->announce(QStringLiteral("Noch %1 Sekunden, %2 Punkte zu gewinnen")
                             .arg(secondsLeft)
                             .arg(Tenths::display(game_.pointsToWin())));
}

void GameNotices::answerGiven(Game::Answer answer)
{
    if (answer == Game::A)
        verdict_ = QStringLiteral("Richtig: %1.").arg(rightAnswer());
    else
        verdict_ = QStringLiteral("Falsch. Richtig ist: %1.").arg(rightAnswer());
    if (game_.question().kind == QuestionKind::Estimate) // the guess stands beside the right number
        verdict_ += QLatin1Char(' ') + ui_.play.answerFields[Game::B]->shownText() + QLatin1Char('.');
}

void GameNotices::timedOut() { verdict_ = QStringLiteral("Die Zeit ist um. Richtig ist: %1.").arg(rightAnswer()); }

// The verdict that waits, and then the words given.
void GameNotices::tell(const QString& words)
{
    // Either part may be empty; trimming removes the space that join then leaves at that end.
    const QString said = QStringList{verdict_, words}.join(QLatin1Char(' ')).trimmed();
    verdict_.clear();
    ui_.notice->announce(said);
}

void GameNotices::gameOver(bool won)
{
    const QString end = won ? QStringLiteral("Gewonnen!") : QStringLiteral("Das Spiel ist aus.");
    const QString score = Tenths::display(game_.score());
    // A place of 0 or less means the score did not enter the table. It is read here, so the score
    // must have been recorded before the game's end is signalled.
    const int place = highscores_.enteredPlace();
    const QString table = place > 0 ? QStringLiteral("Platz %1 der Highscore").arg(place)
                                    : QStringLiteral("kein Platz in der Highscore");
    tell(QStringLiteral("%1 Punkte: %2, %3.").arg(end, score, table));
}
