#pragma once
#include <QString>

// What the grid layouts a database is seeded with say about a column, by its field: a width that
// shows typical contents whole (an ID number, a mobile number, an e-mail address, a chassis
// number, a firm's name) and its title, and a footer sum only where a sum means something:
// amounts, distances, litres, counts and days (not unit prices, mileage readings or rates).
namespace SeededLayouts {

// The width layouts were seeded with before widths followed the contents.
constexpr int PlainWidth = 80;

// `partnerLayout`: the lists of the three partner kinds, whose F_name is a firm's name.
int width(const QString &field, const QString &title, bool partnerLayout);
bool sums(const QString &field);

} // namespace SeededLayouts
