#pragma once
// The window's buffer: the memory its picture is painted into before it goes to the screen.
class QWidget;

// Gives the window's buffer the window's present size now and asks the system for all of its
// memory in one go. Full screen on a 4K screen needs 33 MB of fresh memory; taken a page at a
// time as the first paint touches it, that costs over 100 ms on some machines, in one go ~10.
void prepareWindowBuffer(QWidget* window);
