#include "originrule.h"

bool OriginRule::allows(const QByteArray& origin, const QByteArray& host)
{
    if (origin.isEmpty())
        return true;
    // Host names are the same in any case; the Host header is lowercased when it is read.
    return !host.isEmpty() && origin.toLower() == "http://" + host.toLower();
}
