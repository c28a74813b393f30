#pragma once
#include "admin/WorkbookImport.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QSet>

// The rows about to be imported, editable, one column per field of the map; the cells and rows
// that the check refuses are painted and carry their message as a tool tip. The vertical
// header shows each row's worksheet row number, the number the messages name.
class ImportPreviewModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static inline const QColor ProblemColour = QColor(255, 200, 200);

    explicit ImportPreviewModel(QObject *parent = nullptr);

    void setFields(const QList<ImportField> &fields);
    void setRows(const QList<ImportRow> &rows);
    const QList<ImportRow> &rows() const { return m_rows; }
    const QList<ImportField> &fields() const { return m_fields; }

    void setProblems(const QList<ImportProblem> &problems);
    const QList<ImportProblem> &problems() const { return m_problems; }

    // Sets the field of each of those rows, and reports them with edited(); removes rows, and
    // reports edited() with no rows, since the rows after them have moved.
    void setValue(const QList<int> &rows, int field, const QString &value);
    void removeRowsAt(QList<int> rows);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

signals:
    void edited(const QList<int> &rows);

private:
    QString problemAt(int row, int field) const;

    QList<ImportField> m_fields;
    QList<ImportRow> m_rows;
    QList<ImportProblem> m_problems;
    QHash<qint64, QString> m_cellProblems; // row << 32 | field (field -1: the whole row)
    QSet<int> m_refusedRows;
};
