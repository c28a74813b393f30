#pragma once
#include "db/Database.h"
#include "db/ResultSet.h"
#include "db/SqlStatement.h"

#include <QString>

// What a statistic computed: its rows in the window's column order, or the message for the
// operator ("打开操作失败，请检查数据连接... " followed by the engine's text).
struct StatResult {
    bool ok = false;
    QString message;
    ResultSet rows;

    explicit operator bool() const { return ok; }
    static StatResult failed(const QString &engineText);
    static StatResult of(ResultSet rows);
    // The rows of one statement.
    static StatResult query(Db &db, const SqlStatement &statement);
};
