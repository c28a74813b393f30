#pragma once
#include <QObject>
#include <QStringList>

// Qt's own texts in Chinese (file dialogs, standard buttons, the context menus of edits): the
// installed catalogs of the Qt modules the program uses, and behind them the few texts those
// catalogs lack. Installed while the object lives.
class QtTranslations : public QObject {
    Q_OBJECT
public:
    // The catalogs, one per translated Qt module in use. Charts and Xml have no texts a user
    // meets; Core, Gui, Widgets and PrintSupport share "qtbase".
    static const QStringList Catalogs;

    explicit QtTranslations(QObject *parent = nullptr);

    // The catalogs that were not found (the translations package missing).
    const QStringList &missing() const { return m_missing; }

private:
    QStringList m_missing;
};
