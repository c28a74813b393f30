/*
 * Holds the pages in m_pages in the order they were added, mirrored in m_stack, with m_index as
 * the page shown (-1 until a page is entered). next() asks the current page to validate. Go moves
 * on through goForward, which enters the following page or accepts the dialog after the last one.
 * Wait sets m_waiting until the page emits validated, which is routed with its sender to
 * pageValidated. updateButtons runs after every change to m_index or m_waiting.
 */
#include "WizardDialog.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

WizardDialog::WizardDialog(QWidget *parent) : QDialog(parent)
{
    m_tab = new QTabBar(this);
    m_tab->setObjectName(QStringLiteral("PageControl1"));
    // There is one tab only; showPage replaces its text with the current page's title.
    m_tab->addTab(QString());
    m_tab->setFocusPolicy(Qt::NoFocus);
    m_stack = new QStackedWidget(this);
    m_stack->setFrameShape(QFrame::StyledPanel);

    btnPrior = new QPushButton(PriorCaption, this);
    btnPrior->setObjectName(QStringLiteral("btnPrior"));
    btnNext = new QPushButton(NextCaption, this);
    btnNext->setObjectName(QStringLiteral("btnNext"));
    btnCancel = new QPushButton(CancelCaption, this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    for (QPushButton *button : {btnPrior, btnNext, btnCancel})
        button->setAutoDefault(false);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setTextVisible(false);
    ProgressBar1->hide();

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(ProgressBar1, 1);
    buttons->addStretch(0);
    buttons->addWidget(btnPrior);
    buttons->addWidget(btnNext);
    buttons->addWidget(btnCancel);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->addWidget(m_tab);
    layout->addWidget(m_stack, 1);
    layout->addSpacing(8);
    layout->addLayout(buttons);

    connect(btnPrior, &QPushButton::clicked, this, &WizardDialog::back);
    connect(btnNext, &QPushButton::clicked, this, &WizardDialog::next);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void WizardDialog::addPage(WizardPage *page)
{
    m_pages << page;
    m_stack->addWidget(page);
    // The lambda captures the page so pageValidated can drop answers that come from any other
    // page.
    connect(page, &WizardPage::validated, this, [this, page](bool go) { pageValidated(page, go); });
    connect(page, &WizardPage::progress, this, &WizardDialog::showProgress);
    connect(page, &WizardPage::progressDone, this, &WizardDialog::hideProgress);
    // Only the first page is entered here. If its enter() fails, m_index stays -1, nothing is
    // shown and 下一步 stays disabled.
    if (m_pages.size() == 1 && page->enter())
        showPage(0);
    updateButtons();
}

void WizardDialog::next()
{
    WizardPage *page = currentPage();
    // Ignored while waiting, so a second click cannot start another validation.
    if (!page || m_waiting)
        return;
    switch (page->validate()) {
    case WizardPage::Leave::Stay:
        break;
    case WizardPage::Leave::Go:
        goForward();
        break;
    case WizardPage::Leave::Wait:
        m_waiting = true;
        updateButtons();
        break;
    }
}

void WizardDialog::back()
{
    // Going back does not call enter() again, so the earlier page is shown as it was left.
    if (m_index > 0 && !m_waiting)
        showPage(m_index - 1);
}

void WizardDialog::pageValidated(WizardPage *page, bool go)
{
    // A late answer of a page the operator has left, or of a wizard already closed, is dropped.
    if (!m_waiting || page != currentPage())
        return;
    m_waiting = false;
    hideProgress();
    updateButtons();
    // With go false, the wizard stays on the page with its buttons enabled again.
    if (go && isVisible())
        goForward();
}

void WizardDialog::goForward()
{
    // With 3 pages at index 2, 2 + 1 >= 3, so the dialog is accepted.
    if (m_index + 1 >= m_pages.size()) {
        accept();
        return;
    }
    WizardPage *following = m_pages.at(m_index + 1);
    // enter() runs on this thread, so the wait cursor covers any page that builds itself for a
    // while; it is restored right after.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool entered = following->enter();
    QApplication::restoreOverrideCursor();
    hideProgress();
    // When enter() fails, m_index is unchanged and the current page stays.
    if (entered)
        showPage(m_index + 1);
}

void WizardDialog::showPage(int index)
{
    m_index = index;
    m_stack->setCurrentIndex(index);
    m_tab->setTabText(0, m_pages.at(index)->title());
    updateButtons();
}

void WizardDialog::updateButtons()
{
    btnPrior->setEnabled(!m_waiting && m_index > 0);
    btnNext->setEnabled(!m_waiting && m_index >= 0);
    // With 3 pages, index 2 shows 完成; every other index shows 下一步.
    btnNext->setText(m_index >= 0 && m_index + 1 == m_pages.size() ? FinishCaption : NextCaption);
}

void WizardDialog::showProgress(int value, int maximum)
{
    // A range of 0 to 0 makes QProgressBar show a busy indicator instead of a measure.
    ProgressBar1->setRange(0, maximum);
    ProgressBar1->setValue(value);
    ProgressBar1->show();
}

void WizardDialog::hideProgress()
{
    ProgressBar1->hide();
}
