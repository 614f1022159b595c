#pragma once
// The one way from the server's thread to the room: typed messages (and connections gone), each
// with the moment its frame arrived, in a small locked queue of bounded length. The server's
// thread puts, the room's takes everything at once; the room is woken once for a batch.
#include "phonemessage.h"
#include <QMutex>
#include <QObject>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

class PhoneInbox {
public:
    struct Item {
        int connection = 0;
        std::optional<PhoneMessage> message; // none: the connection is gone
        qint64 arrivedMs = 0;               // RoomClock's time when its frame was read
        int roundTripMs = -1;               // the phone's usual round trip then, -1: none yet
    };

    explicit PhoneInbox(int maxMessages) : maxMessages_(maxMessages) {}
    // The room's side, which `wake` is called on (on the room's thread) when a batch is there.
    void setReceiver(QObject* receiver, std::function<void()> wake);
    void detach();
    // False when the queue holds its most messages already; a connection gone always goes in
    // (there are no more of those than connections).
    bool put(Item item);
    std::vector<Item> takeAll();

private:
    const int maxMessages_;
    QMutex mutex_;
    std::deque<Item> items_;
    int messages_ = 0;
    bool woken_ = false;
    QObject* receiver_ = nullptr;
    std::function<void()> wake_;
};
