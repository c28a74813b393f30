#pragma once
#include <QString>
#include <QStringList>
#include <QUrl>
#include <vector>

class Db;

// The user company's information: the one row of SysInfo.
namespace CompanyInfo {

// One field with the label and control that show it. Page 0 holds the main data, page 1 the
// rest; `chinese` marks inputs meant for Chinese text.
struct Field {
    const char *column;
    const char *label;
    const char *control;
    int page = 0;
    bool chinese = false;
    bool memo = false;
};
const std::vector<Field> &fields();
// The index in fields() of each field a window acts on.
enum : int { Name = 0, HomePage = 5, Email = 6 };

// The stored values in fields() order (empty texts when there is no row). False on a database
// error, with the engine's message.
bool load(Db &db, QStringList *values, QString *error = nullptr);
// Stores the values in fields() order, trimmed and bound, so a quote is stored as typed; adds
// the row when the table has none. Then CompanyName takes the stored company name. False on a
// database error, with nothing changed.
bool save(Db &db, const QStringList &values, QString *error = nullptr);

// An address made of letters A-Z and a-z, digits and "-._@", with an "@" after at least one
// character and no "..", whose part after the first "@" is longer than 3 characters and has its
// first "." somewhere before its last three characters.
bool isValidEmail(const QString &text);
// The address the home page box opens: the trimmed text, "http://" in front unless it already
// names http or https; empty for an empty text.
QUrl homePageUrl(const QString &text);
// "mailto:" with the trimmed address and "?subject"; empty when the address is not valid.
QUrl mailUrl(const QString &text);

} // namespace CompanyInfo
