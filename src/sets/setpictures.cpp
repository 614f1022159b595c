/*
 * Fetches the picture of a row and keeps a running sum of the bytes accepted for the whole set.
 * The budget is charged as pictures are taken and credited once, at the end.
 */
#include "setpictures.h"
#include "setbudget.h"
#include "settext.h"
#include <QDir>
#include <QFileInfo>

SetPictures::SetPictures(QString folder) : folder_(std::move(folder)) {}

SetPictures::~SetPictures()
{
    // The budget must outlive this object, and every take must be given the same one, as the whole
    // sum is released to the last.
    if (budget_)
        budget_->release(taken_);
}

QString SetPictures::folderBeside(const QString& path)
{
    const QFileInfo file(path);
    // Only the last suffix goes: "a.b.csv" gives "a.b".
    return file.dir().filePath(file.completeBaseName());
}

void SetPictures::place(int line, const QString& name, const QByteArray& bytes)
{
    // The first picture placed in a row stays.
    if (!placed_.contains(line))
        placed_.insert(line, {name, bytes});
}

QString SetPictures::nameOf(int line, const QString& named) const
{
    return named.isEmpty() ? placed_.value(line).name : named;
}

PictureFile::Checked SetPictures::take(int line, const QString& named, SetBudget& budget)
{
    const Placed placed = placed_.value(line);
    PictureFile::Checked checked = named.isEmpty() ? PictureFile::check(placed.name, placed.bytes, budget)
                                                   : PictureFile::read(folder_, named, budget);
    if (!checked.fault.isEmpty())
        return checked;
    // A picture refused here adds nothing to the sum, so a smaller one may still fit.
    if (taken_ + checked.bytes.size() > PictureFile::MaxSetBytes)
        return {{}, QStringLiteral("Mit dem Bild „%1“ sind die Bilder des Fragensets zusammen größer als 20 MB.")
                        .arg(SetText::excerpt(nameOf(line, named)))};
    budget_ = &budget;
    taken_ += checked.bytes.size();
    budget.hold(checked.bytes.size());
    return checked;
}
