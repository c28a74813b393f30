#pragma once
#include <QString>
#include <QTest>

// The database server of a test run: ORV_TEST_SERVER holds the address of a database on it
// through which new databases are made (scripts/test --postgres sets it). Without it the tests
// that need a server skip.
namespace TestServer {
QString address();
// True when this run's databases are on the server (TestEnvironment puts them there).
bool inUse();
// A new database on the server, empty or a copy of the database at `copyOf`; its address, or
// empty (with the reason) when it fails.
QString newDatabase(QString *error = nullptr, const QString &copyOf = {});
// The database's name in its address (postgresql://.../NAME or "... dbname=NAME").
QString databaseName(const QString &address);
// Removes a database newDatabase made, also while copies of the program are still connected.
void dropDatabase(const QString &address);
} // namespace TestServer

// Ends a test that is about the encrypted file itself (its key, its bytes, its copies, its
// locks) when the run's databases are on the server, saying why.
#define ORV_FILE_ONLY(why)                                                                         \
    do {                                                                                           \
        if (TestServer::inUse())                                                                   \
            QSKIP("the database is on the server: " why);                                          \
    } while (false)
