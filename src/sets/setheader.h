#pragma once
// The header of a set: which field of a row holds which column. The columns stand in any order,
// their names in any case with blanks around; other columns are left alone.
#include <QStringList>
#include <array>

struct SetHeader {
    enum Column { Round, Category, Question, Right, Wrong1, Wrong2, Wrong3, Picture, PictureText, Kind, Unit, Tolerance, ColumnCount };
    // The columns of a question's round and texts, Runde to Falsch 3: those the editor's table
    // shows; a picture's columns and those of the kinds of question stay in the file as they are,
    // as other columns do.
    static constexpr int TextColumnCount = Wrong3 + 1;

    // The field of each column, -1 where the header lacks it.
    std::array<int, ColumnCount> field;
    int width = 0;     // the header's number of fields
    QStringList faults; // a required column missing or a column named twice

    static SetHeader read(const QStringList& header);
    // The column's name as the player writes it: "Falsch 2".
    static QString name(Column column);
    // Whether a set may leave the column out.
    static bool isOptional(Column column);
    bool has(Column column) const { return field[std::size_t(column)] >= 0; }
    // The column's field of a row, empty where the header lacks it.
    QString text(const QStringList& row, Column column) const;
};
