#include "windowbuffer.h"
#include <QBackingStore>
#include <QImage>
#include <QWidget>
#ifdef Q_OS_LINUX
#include <sys/mman.h>
#include <unistd.h>
#endif

void prepareWindowBuffer(QWidget* window)
{
    QBackingStore* store = window->backingStore();
    if (!store)
        return;
    store->resize(window->size());
#ifdef MADV_POPULATE_WRITE
    const QPaintDevice* device = store->paintDevice();
    if (!device || device->devType() != QInternal::Image)
        return;
    const auto* image = static_cast<const QImage*>(device);
    const auto first = reinterpret_cast<quintptr>(image->constBits());
    const auto page = static_cast<quintptr>(sysconf(_SC_PAGESIZE));
    const quintptr start = first & ~(page - 1);
    // Only a hint: where the system does not know it, the first paint takes the pages as before.
    madvise(reinterpret_cast<void*>(start), first + image->sizeInBytes() - start, MADV_POPULATE_WRITE);
#endif
}
