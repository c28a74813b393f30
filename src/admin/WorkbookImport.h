#pragma once
#include "ImportTargets.h"
#include "Workbook.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

class Db;

// One importable field of the map in cfg_import.
struct ImportField {
    QString field;   // S_Field, the table's column
    QString caption; // F_fieldName, as the operator knows it
    QString column;  // F_Field, the worksheet column; empty: not imported
};

// A row to import: the cell texts of the mapped fields (empty for the others), by field.
struct ImportRow {
    int sheetRow = 0; // the worksheet's row number (the column names are row 1)
    QStringList values;
};

// What keeps a row from being imported.
struct ImportProblem {
    int row = -1;   // index into the rows
    int field = -1; // index into the fields; -1 when it is the row as a whole
    QString message;
};

// The workbook import without a window: the field map, the rows of a worksheet, their check and
// the write in one transaction. The import wizard and orvcars-admin both call it.
class WorkbookImport {
public:
    enum class Kind { Text, Date, Number, Flag, Unfit };

    static inline const QString Succeeded = QStringLiteral("导入非常成功，请检查资料表核对！");
    static inline const QString Failed = QStringLiteral("导入失败，请联系管理人员.....");
    static inline const QString RowMessage = QStringLiteral("第 %1 行：%2");
    static inline const QString NotDate = QStringLiteral(
        "%1“%2”不是日期（可写作 2024-05-01、2024/5/1、2024年5月1日，或用日期单元格）");
    static inline const QString NotNumber = QStringLiteral("%1“%2”不是数字");
    static inline const QString NotFlag = QStringLiteral("%1“%2”应为“是”或“否”");
    static inline const QString Exists = QStringLiteral("%1“%2”已经存在");
    static inline const QString Repeated = QStringLiteral("%1“%2”与第 %3 行重复");
    static inline const QString NoColumn =
        QStringLiteral("工作表中没有“%1”列（对应字段“%2”），请重新选择对应的Excel字段。");
    static inline const QString NotImportable =
        QStringLiteral("导入对照表的字段 %1 不能导入资料表 %2。");
    static inline const QString HasProblems =
        QStringLiteral("有 %1 行数据不能导入，请先更正或删除这些行。");

    WorkbookImport(Db &db, const ImportTarget &target);

    const ImportTarget &target() const { return m_target; }

    // Reads the map: the rows of cfg_import for the table with F_iFlag 1, in their order. Fails
    // on a database error and on a field the table cannot take.
    bool loadMap(QString *error = nullptr);
    const QList<ImportField> &fields() const { return m_fields; }
    // The wizard's choice of worksheet column for a field (empty: not imported).
    void setColumn(int field, const QString &column);

    // One row per worksheet row under the column names that holds any cell, the mapped cells as
    // read (their fields empty when the cells are); no rows when no field is mapped. Fails when
    // a mapped column is not in the worksheet.
    bool rowsOf(const WorkbookSheet &sheet, QList<ImportRow> *rows, QString *error = nullptr) const;

    // Cells that cannot be stored in their field's type, and keys already in the table or
    // repeated in the rows.
    QList<ImportProblem> check(const QList<ImportRow> &rows, QString *error = nullptr) const;
    // The two halves of the check, for a preview that checks again after each edit: the cells of
    // one row (index: the row's place in the rows), and the keys of all rows.
    QList<ImportProblem> cellProblems(int index, const ImportRow &row) const;
    QList<ImportProblem> keyProblems(const QList<ImportRow> &rows, QString *error = nullptr) const;

    // Checks the rows again inside one transaction and writes them all, or nothing: not when any
    // row has a problem (returned in problems), nor when progress(done, total) answers false,
    // nor on a database error. It writes the mapped fields and any other field that a row holds
    // a value of (filled in the wizard's preview); the table's defaults stand for the rest.
    bool write(const QList<ImportRow> &rows, const std::function<bool(int, int)> &progress,
               QList<ImportProblem> *problems, QString *error = nullptr);

    // How many rows the problems refuse.
    static int refusedRows(const QList<ImportProblem> &problems);
    // "第 N 行：..." for the operator.
    static QString describe(const QList<ImportRow> &rows, const ImportProblem &problem);

    Kind kindOf(const QString &field) const;
    // The value a cell stores in a field of that kind, or an invalid variant when it cannot.
    static QVariant storedValue(Kind kind, const QString &text);

private:
    bool loadKinds(QString *error);

    Db &m_db;
    ImportTarget m_target;
    QList<ImportField> m_fields;
    QList<Kind> m_fieldKinds;     // of each field of the map
    QHash<QString, Kind> m_kinds; // lower-cased column -> kind
};
