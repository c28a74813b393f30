/*
 * Stores the page's title, which the wizard shows on its tab.
 */
#include "WizardPage.h"

WizardPage::WizardPage(const QString &title, QWidget *parent) : QWidget(parent), m_title(title) {}
