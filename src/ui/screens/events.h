#pragma once
// Lets the events that are waiting run once, inside the running handler: input, timer ticks and
// repaints. The game does this only at the few places where it hands control back for a moment.
void LetPendingEventsRun();
