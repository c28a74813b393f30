#pragma once
#include "WizardPage.h"

#include <QDialog>
#include <QList>

class QProgressBar;
class QPushButton;
class QStackedWidget;
class QTabBar;

// A wizard of pages shown one at a time under a tab naming the page, with 上一步, 下一步 (完成 on
// the last page) and 取  消, and a progress bar that a working page shows. 下一步 asks the page to
// validate and enters the next page; 完成 accepts the dialog once the last page has validated.
// While a page validates on a worker thread only 取  消 stays enabled.
class WizardDialog : public QDialog {
    Q_OBJECT
public:
    static inline const QString PriorCaption = QStringLiteral("上一步");
    static inline const QString NextCaption = QStringLiteral("下一步");
    static inline const QString FinishCaption = QStringLiteral("完成");
    static inline const QString CancelCaption = QStringLiteral("取  消");

    explicit WizardDialog(QWidget *parent = nullptr);

    // Pages in order; the first one added is shown and entered.
    void addPage(WizardPage *page);
    int currentIndex() const { return m_index; }
    WizardPage *currentPage() const { return m_pages.value(m_index); }
    bool isBusy() const { return m_waiting; }

    void next();
    void back();

    QPushButton *btnPrior;
    QPushButton *btnNext;
    QPushButton *btnCancel;
    QProgressBar *ProgressBar1;

private:
    void showPage(int index);
    void pageValidated(WizardPage *page, bool go);
    void goForward();
    void updateButtons();
    void showProgress(int value, int maximum);
    void hideProgress();

    QTabBar *m_tab;
    QStackedWidget *m_stack;
    QList<WizardPage *> m_pages;
    int m_index = -1;
    bool m_waiting = false;
};
