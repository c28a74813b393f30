#pragma once
#include "admin/Workbook.h"

#include <QAbstractTableModel>

// A worksheet as a read-only table: its first row gives the column titles, the rows under it
// the data. Cells are fetched as the view paints them, so a sheet of many rows shows at once.
class SheetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit SheetModel(QObject *parent = nullptr);

    void setSheet(const WorkbookSheet *sheet);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    const WorkbookSheet *m_sheet = nullptr;
    int m_columns = 0;
};
