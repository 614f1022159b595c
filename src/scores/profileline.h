#pragma once
// One line of a profile file, as the reader and the writer both see it: a section header
// "[name]", an entry "name=value", or anything else (blank lines, ";" comments, stray text),
// which belongs to the section above it and is kept as it stands.
#include <QByteArrayView>
#include <QString>

class ProfileLine {
public:
    enum class Kind { Other, Section, Entry };

    // The raw line may still carry its line break: LF, CR LF or a lone CR.
    explicit ProfileLine(QByteArrayView rawLine);

    Kind kind() const { return kind_; }
    // The line without its line break.
    QByteArrayView content() const { return content_; }
    // The section's or the entry's name, without the blanks around it.
    QByteArrayView name() const { return name_; }
    // The entry's value, without the blanks around it.
    QByteArrayView value() const { return value_; }
    // True when the name is this one, regardless of letter case.
    bool isNamed(const QString& wanted) const;

    // Where the line that starts at `from` ends, its line break included. LF, CR LF and a lone
    // CR all end a line, as the editors a player may use write them.
    static qsizetype end(QByteArrayView text, qsizetype from);
    // Blanks are spaces and tabs.
    static QByteArrayView trimBlanks(QByteArrayView text);
    // The byte-order mark that an editor may put before the first line of a UTF-8 file: no
    // part of that line.
    static QByteArrayView byteOrderMark(QByteArrayView text);

private:
    Kind kind_ = Kind::Other;
    QByteArrayView content_, name_, value_;
};
