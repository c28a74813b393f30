#pragma once
#include <QString>
#include <QWidget>

// One page of a WizardDialog. The wizard calls enter() each time it arrives at the page going
// forward, so a page builds itself from what the pages before it gathered; going back shows a
// page as it was left. validate() answers 下一步 (完成 on the last page).
class WizardPage : public QWidget {
    Q_OBJECT
public:
    // Wait: the page goes on working (on a worker thread) and answers later with validated().
    enum class Leave { Stay, Go, Wait };

    explicit WizardPage(const QString &title, QWidget *parent = nullptr);

    QString title() const { return m_title; }

    // False keeps the wizard on the page before (the page has said why).
    virtual bool enter() { return true; }
    virtual Leave validate() { return Leave::Go; }

signals:
    // The answer of a validation that waited.
    void validated(bool go);
    // Work in progress for the wizard's progress bar: maximum 0 is work without a measure.
    void progress(int value, int maximum);
    void progressDone();

private:
    QString m_title;
};
