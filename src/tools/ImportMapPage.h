#pragma once
#include "ImportSession.h"

#include "forms/WizardPage.h"

class QComboBox;
class QTableWidget;

// "对应字段": the field map of cfg_import, each field of the table beside the worksheet column
// it is read from (chosen from the sheet's column titles; blank: not imported).
class ImportMapPage : public WizardPage {
    Q_OBJECT
public:
    static inline const QString Title = QStringLiteral("对应字段");
    static inline const QString FieldTitle = QStringLiteral("源字段名");
    static inline const QString ColumnTitle = QStringLiteral("对应的Excel字段");

    explicit ImportMapPage(ImportSession &session, QWidget *parent = nullptr);

    bool enter() override;
    Leave validate() override;

    // The drop-down of a field's worksheet column, by the field's row in the map.
    QComboBox *columnChoice(int field) const;

    QTableWidget *DBGrid2;

private:
    ImportSession &m_session;
    // What the rows were last made from: the source's version and the columns chosen.
    QStringList m_madeFrom;
    int m_shownVersion = -1; // of the source the map was shown for
};
