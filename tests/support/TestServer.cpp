#include "TestServer.h"

#include "db/Database.h"

#include <QCoreApplication>
#include <QUrl>

QString TestServer::address()
{
    return qEnvironmentVariable("ORV_TEST_SERVER");
}

QString TestServer::newDatabase(QString *error)
{
    static int made = 0;
    const QString server = address();
    if (server.isEmpty()) {
        if (error)
            *error = QStringLiteral("no test server");
        return {};
    }
    const QString name =
        QStringLiteral("orv_%1_%2").arg(QCoreApplication::applicationPid()).arg(++made);
    Db admin;
    if (!admin.open(server, {}, error))
        return {};
    admin.exec(QStringLiteral("drop database if exists ") + name);
    const DbResult created = admin.exec(QStringLiteral("create database ") + name);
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
