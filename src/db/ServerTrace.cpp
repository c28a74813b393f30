/*
 * Holds one process-wide observer in a function-local static; setObserver replaces it, and sent
 * calls it only when set.
 */
#include "ServerTrace.h"

namespace {
ServerTrace::Observer &current()
{
    static ServerTrace::Observer observer;
    return observer;
}
} // namespace

void ServerTrace::setObserver(Observer observer)
{
    current() = std::move(observer);
}

bool ServerTrace::observing()
{
    return bool(current());
}

void ServerTrace::sent(const Statement &statement)
{
    if (current())
        current()(statement);
}
