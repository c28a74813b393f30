#pragma once
#include "ImportSession.h"

#include "forms/WizardPage.h"

class ImportPreviewModel;
class QAction;
class QLabel;
class QTableView;

// "结果预览": the rows about to be imported, editable, with the cells and rows the import would
// refuse marked. 批量修改当前所选列 sets one column of the selected rows, 删除当前指定所选行 drops
// rows from the preview. 完成 refuses while any row is marked, naming the rows, and otherwise
// writes every row in one transaction with the progress bar.
class ImportPreviewPage : public WizardPage {
    Q_OBJECT
public:
    static inline const QString Title = QStringLiteral("结果预览");
    static inline const QString SelectRowsFirst =
        QStringLiteral("请选中要更新的行，前面的固定行显示为箭头，\n表示选中行！");
    static inline const QString DeleteCurrentQuestion = QStringLiteral("真的要删除当前行吗？");
    static inline const QString DeleteSelectedQuestion =
        QStringLiteral("真的要删除当前选中的多行数据吗？");
    // How many refused rows the refusal names one by one.
    static constexpr int NamedRows = 10;

    explicit ImportPreviewPage(ImportSession &session, QWidget *parent = nullptr);

    bool enter() override;
    Leave validate() override;

    ImportPreviewModel *model() const { return m_model; }

    // The popup menu's commands; the column is the one under the mouse, or the current one.
    void batchChange(int column);
    void deleteRows();

    QTableView *DBGrid3;
    QAction *actBatchChange;
    QAction *actDeleteRows;
    QLabel *lblProblems;

private:
    QList<int> selectedRows() const;
    // Checks the cells of those rows again (all rows when none are named) and the keys of all.
    void recheck(const QList<int> &rows = {});
    void showProblems();
    void refuse();
    bool write();

    ImportSession &m_session;
    ImportPreviewModel *m_model;
    int m_menuColumn = -1;
    int m_rowsVersion = -1;                     // of the rows the preview was made from
    QList<QList<ImportProblem>> m_cellProblems; // of each row
};
