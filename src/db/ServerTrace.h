#pragma once
#include <QByteArray>
#include <functional>
#include <optional>
#include <vector>

// What connections to a database server send, statement by statement, exactly as libpq gets it:
// the side-by-side benchmark records it and replays it through libpq alone. No observer is set
// in the program, and then nothing is recorded.
namespace ServerTrace {
struct Statement {
    QByteArray text;
    std::vector<std::optional<QByteArray>> values; // none: null
    std::vector<unsigned> types;                    // the server's type numbers, 0: inferred
    std::vector<int> formats;                       // 0 text, 1 binary
};
using Observer = std::function<void(const Statement &)>;
void setObserver(Observer observer);
// Tells the observer, when one is set.
void sent(const Statement &statement);
bool observing();
} // namespace ServerTrace
