/*
 * Moves items between two threads under one mutex. The first put that finds a receiver and no wake
 * pending queues one call to it; later puts only add to the batch, until takeAll empties the
 * queue.
 */
#include "phoneinbox.h"
#include <QMetaObject>

void PhoneInbox::setReceiver(QObject* receiver, std::function<void()> wake)
{
    QMutexLocker lock(&mutex_);
    receiver_ = receiver;
    wake_ = std::move(wake);
}

void PhoneInbox::detach()
{
    QMutexLocker lock(&mutex_);
    receiver_ = nullptr;
    wake_ = nullptr;
}

bool PhoneInbox::put(Item item)
{
    QMutexLocker lock(&mutex_);
    if (item.message && messages_ >= maxMessages_)
        return false;
    messages_ += item.message ? 1 : 0;
    items_.push_back(std::move(item));
    if (!woken_ && receiver_) {
        woken_ = true;
        // Posted under the lock, so the room cannot go between the test and the post.
        QMetaObject::invokeMethod(receiver_, wake_, Qt::QueuedConnection);
    }
    return true;
}

std::vector<PhoneInbox::Item> PhoneInbox::takeAll()
{
    QMutexLocker lock(&mutex_);
    std::vector<Item> all(std::make_move_iterator(items_.begin()), std::make_move_iterator(items_.end()));
    items_.clear();
    messages_ = 0;
    // Cleared under the same lock as the queue, so the next item put posts a new wake.
    woken_ = false;
    return all;
}
