#pragma once
#include <QString>
#include <optional>

// The code that follows `currentMax` in a numbered series: the digits at its end count up with
// their leading zeros kept, and the head before them is kept. A run of nines widens the series
// instead of wrapping, so no number comes round again. An empty maximum (no rows yet) starts at
// 0…01 with `digits` places.
// E0012 → E0013, E001 → E002, A0099 → A0100, A9999 → A10000, "" → 0001 (with 4 digits).
//
// A code that does not end in the digits 0-9, or a number of digits below 1, gives no code and
// sets *error (when given) to the message for the operator.
std::optional<QString> nextCodeAfter(const QString &currentMax, int digits,
                                     QString *error = nullptr);
