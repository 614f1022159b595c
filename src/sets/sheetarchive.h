#pragma once
// A spreadsheet's zip (.xlsx, .ods) read as untrusted input: its parts are looked up by name and
// unpacked one piece at a time, every unpacked byte counted while it comes, so that a zip bomb
// stops at the limit whatever sizes the zip declares. The first fault is kept and ends reading.
#include <QByteArray>
#include <QString>
#include <memory>

class SetBudget;
struct zip;

class SheetArchive {
public:
    static constexpr int MaxParts = 1000;
    // A set of 5,000 questions as LibreOffice saves it unpacks to about 6 MB; one text of 12 MB
    // takes about 60 MB to read.
    static constexpr qint64 MaxPartBytes = 12 * 1024 * 1024;
    static constexpr qint64 MaxTotalBytes = 30 * 1024 * 1024;

    // The bytes must outlive the archive, and so must the budget, which every unpacked byte is
    // charged to: once it is spent, reading ends with its fault.
    SheetArchive(const QByteArray& bytes, SetBudget& budget);
    // With a budget of its own.
    explicit SheetArchive(const QByteArray& bytes);
    ~SheetArchive();
    SheetArchive(const SheetArchive&) = delete;
    SheetArchive& operator=(const SheetArchive&) = delete;

    bool has(const QString& part) const;
    // Opens a part to unpack; false (and a fault) when it is missing or locked by a password.
    bool open(const QString& part);
    // The next piece of the open part, empty at its end or on a fault.
    QByteArray nextPiece();
    // A whole small part; empty on a fault.
    QByteArray wholePart(const QString& part);

    bool failed() const { return !fault_.isEmpty(); }
    QString fault() const { return fault_; }
    // Keeps the first fault only: it is the one that stopped the reading.
    void fail(const QString& fault);
    SetBudget& budget() { return budget_; }
    // Charges work done while reading; false (and the budget's fault) once it is spent.
    bool spend(qint64 units);

private:
    void openZip(const QByteArray& bytes);
    void close();

    std::unique_ptr<SetBudget> ownBudget_;
    SetBudget& budget_;
    struct zip* zip_ = nullptr;
    struct zip_file* file_ = nullptr;
    QString part_;
    qint64 partBytes_ = 0;
    qint64 totalBytes_ = 0;
    QString fault_;
};
