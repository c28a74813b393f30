/*
 * Reads the test server's address from ORV_TEST_SERVER and makes or drops databases on it through
 * an admin connection to that address. newDatabase gives each new database a unique name and
 * builds its address in one of two ways: it swaps the path of a URL-style address, or it appends
 * dbname= to a keyword-style one. databaseName reads the name back from either form, so
 * dropDatabase and a later copyOf can find the database.
 */
#include "TestServer.h"

#include "db/Database.h"

#include <QCoreApplication>
#include <QUrl>

QString TestServer::address()
{
    return qEnvironmentVariable("ORV_TEST_SERVER");
}

bool TestServer::inUse()
{
    return !address().isEmpty();
}

QString TestServer::newDatabase(QString *error, const QString &copyOf)
{
    static int made = 0;
    const QString server = address();
    if (server.isEmpty()) {
        if (error)
            *error = QStringLiteral("no test server");
        return {};
    }
    // The name joins the process id with a per-process counter. For example, pid 4242's third
    // database is orv_4242_3, so test processes running side by side get different names.
    const QString name =
        QStringLiteral("orv_%1_%2").arg(QCoreApplication::applicationPid()).arg(++made);
    Db admin;
    if (!admin.open(server, {}, error))
        return {};
    // A leftover database of the same name, from an earlier process that had this pid, is dropped
    // first so the create below can succeed. The result of this drop is not checked.
    admin.exec(QStringLiteral("drop database if exists ") + name);
    const DbResult created = admin.exec(
        QStringLiteral("create database ") + name +
        (copyOf.isEmpty() ? QString() : QStringLiteral(" template ") + databaseName(copyOf)));
    if (!created) {
        if (error)
            *error = created.error;
        return {};
    }
    if (server.contains(QLatin1String("://"))) {
        QUrl url(server);
        url.setPath(u'/' + name);
        return url.toString();
    }
    return server + QStringLiteral(" dbname=") + name;
}

QString TestServer::databaseName(const QString &address)
{
    return address.section(u'/', -1).section(u'?', 0, 0).section(QLatin1String("dbname="), -1);
}

void TestServer::dropDatabase(const QString &address)
{
    Db admin;
    // It connects to the server's own address, not to the database being dropped. "with (force)"
    // is PostgreSQL's way to end other sessions on that database before the drop. An empty address
    // does nothing.
    if (!address.isEmpty() && admin.open(TestServer::address()))
        admin.exec(
            QStringLiteral("drop database if exists %1 with (force)").arg(databaseName(address)));
}
