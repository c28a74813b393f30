#pragma once
#include <QString>

// The database server of a test run: ORV_TEST_SERVER holds the address of a database on it
// through which new databases are made (scripts/test --postgres sets it). Without it the tests
// that need a server skip.
namespace TestServer {
QString address();
// A new, empty database on the server; its address, or empty (with the reason) when it fails.
QString newDatabase(QString *error = nullptr);
} // namespace TestServer
