#pragma once
// A label of the window: transparent or opaque, wraps at word breaks, and takes a single "&" as
// the mark of an access key ("&&" shows one "&") unless it shows the player's own text.
#include "element.h"
#include <QColor>

class Label : public Element {
    Q_OBJECT
public:
    explicit Label(QWidget* parent);

    QString caption() const { return caption_; }
    void setCaption(const QString& caption);
    QColor foreColor() const { return fore_; }
    void setForeColor(const QColor& c);
    QColor backColor() const { return back_; }
    void setBackColor(const QColor& c);
    bool isOpaque() const { return opaque_; }
    void setOpaque(bool opaque);
    Qt::Alignment alignment() const { return align_; }
    void setAlignment(Qt::Alignment a);
    // The text stands in the middle of the box's height rather than at its top.
    void setCentredInHeight(bool on);
    // Player names are shown exactly as typed.
    void setShowsAccessKeys(bool on);
    bool showsAccessKeys() const { return accessKeys_; }

    // Read out before the text by a screen reader: "Punkte:" before the score, "Antwort 1:"
    // before an answer.
    QString spokenLead() const { return spokenLead_; }
    void setSpokenLead(const QString& lead);
    // The layout's font at its design size, and the text the box was laid out for. The label shows
    // the font at the stage's scale, made smaller where the text would not fit its box.
    void setDesignFont(const QFont& font, const QString& fitText);
    const QFont& designFont() const { return designFont_; }
    void rescale() override;
    // The font as shown, made to fit now if the label has not been shown since it was set.
    QFont fittedFont();

    int textFlags() const;
    // Where the text is laid out: the label's place; a link reaches past it by its focus mark.
    QRect textBox() const;
    // What the box draws: the caption, or a line made to fit it (NameLabel).
    virtual QString drawnText() { return caption_; }
    // What the player sees: the caption with "&&" as "&" and access-key marks removed.
    QString shownText() const;
    static QString withoutAccessKeys(const QString& caption);

protected:
    void paintEvent(QPaintEvent*) override;
    QMargins outset() const override;
    void showEvent(QShowEvent*) override;

private:
    void spokenTextChanged();
    void applyDesignFont();
    void fitDesignFont();

    QFont designFont_;
    QString fitText_;
    bool hasDesignFont_ = false;
    bool fitPending_ = false;
    bool centredInHeight_ = false;
    QString caption_;
    QString spokenLead_;
    QColor fore_{Qt::black}, back_{Qt::black};
    bool opaque_ = false;
    bool accessKeys_ = true;
    Qt::Alignment align_ = Qt::AlignLeft;
};
