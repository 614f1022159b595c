/*
 * Unpacks the parts of a zip held in memory through libzip. open() finds and checks a part,
 * nextPiece() hands it out in pieces of at most 64 KiB, and wholePart() joins them. One part is
 * open at a time: opening another closes the last. The total is never set back, so a part read
 * twice counts twice.
 */
#include "sheetarchive.h"
#include "setbudget.h"
#include "sheetfaults.h"
#include <zip.h>

SheetArchive::SheetArchive(const QByteArray& bytes, SetBudget& budget) : budget_(budget) { openZip(bytes); }

// Members are made in the order of their declaration: ownBudget_ stands before budget_, so the
// reference binds to a budget that already exists.
SheetArchive::SheetArchive(const QByteArray& bytes) : ownBudget_(std::make_unique<SetBudget>()), budget_(*ownBudget_)
{
    openZip(bytes);
}

bool SheetArchive::spend(qint64 units)
{
    if (budget_.spend(units))
        return true;
    fail(SetBudget::fault());
    return false;
}

void SheetArchive::openZip(const QByteArray& bytes)
{
    zip_error_t error;
    zip_error_init(&error);
    // The 0 leaves the buffer with the caller: libzip reads from it and does not free it.
    zip_source_t* source = zip_source_buffer_create(bytes.constData(), zip_uint64_t(bytes.size()), 0, &error);
    if (source)
        zip_ = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    // An opened zip owns its source; only after a failed open must it be freed here.
    if (source && !zip_)
        zip_source_free(source);
    zip_error_fini(&error);
    if (!zip_)
        fail(SheetFaults::broken());
    else if (zip_get_num_entries(zip_, 0) > MaxParts)
        fail(SheetFaults::tooManyParts());
}

SheetArchive::~SheetArchive()
{
    close();
    if (zip_)
        zip_discard(zip_);
}

void SheetArchive::fail(const QString& fault)
{
    if (fault_.isEmpty())
        fault_ = fault;
}

bool SheetArchive::has(const QString& part) const
{
    return zip_ && zip_name_locate(zip_, part.toUtf8().constData(), ZIP_FL_NOCASE) >= 0;
}

bool SheetArchive::open(const QString& part)
{
    close();
    // A zip that would not open has left a fault, so zip_ is not null beyond this check.
    if (failed())
        return false;
    const zip_int64_t index = zip_name_locate(zip_, part.toUtf8().constData(), ZIP_FL_NOCASE);
    zip_stat_t stat;
    if (index < 0 || zip_stat_index(zip_, zip_uint64_t(index), 0, &stat) != 0) {
        fail(SheetFaults::missingPart(part));
        return false;
    }
    if ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE) {
        fail(SheetFaults::password());
        return false;
    }
    // A size declared beyond the limit is refused at once; a smaller one is not believed.
    if ((stat.valid & ZIP_STAT_SIZE) && stat.size > zip_uint64_t(MaxPartBytes)) {
        fail(SheetFaults::tooLarge());
        return false;
    }
    file_ = zip_fopen_index(zip_, zip_uint64_t(index), 0);
    if (!file_)
        fail(SheetFaults::broken());
    part_ = part;
    partBytes_ = 0;
    return file_ != nullptr;
}

QByteArray SheetArchive::nextPiece()
{
    if (!file_ || failed())
        return {};
    QByteArray piece(64 * 1024, Qt::Uninitialized);
    const zip_int64_t read = zip_fread(file_, piece.data(), zip_uint64_t(piece.size()));
    if (read < 0) {
        fail(SheetFaults::broken());
        close();
        return {};
    }
    partBytes_ += read;
    totalBytes_ += read;
    // The budget is charged before the limits are checked: when one piece breaks both, the
    // budget's fault is the one kept.
    if (!spend(read)) {
        close();
        return {};
    }
    if (partBytes_ > MaxPartBytes || totalBytes_ > MaxTotalBytes) {
        fail(SheetFaults::tooLarge());
        close();
        return {};
    }
    if (read == 0)
        close();
    piece.truncate(qsizetype(read));
    return piece;
}

QByteArray SheetArchive::wholePart(const QString& part)
{
    QByteArray whole;
    if (!open(part))
        return whole;
    // An empty piece ends the loop at the part's end and on a fault alike; only failed() tells
    // them apart afterwards.
    for (QByteArray piece = nextPiece(); !piece.isEmpty(); piece = nextPiece())
        whole += piece;
    return failed() ? QByteArray() : whole;
}

void SheetArchive::close()
{
    if (file_)
        zip_fclose(file_);
    file_ = nullptr;
}
