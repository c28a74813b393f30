#pragma once
#include <QList>
#include <QString>
#include <memory>
#include <vector>

class QWidget;

// A group of settings in the settings window (TfrmZDYset): its pages, how they show the stored
// values and how 确定 keeps them. The window shows the groups of settingsGroups() in order, so a
// new group of settings is one class and one line there, with no change to the window.
class SettingsGroup {
public:
    struct Page {
        QString title;
        QWidget *widget;
    };

    virtual ~SettingsGroup() = default;

    // Makes the group's pages once, as children of `parent`.
    virtual QList<Page> makePages(QWidget *parent) = 0;
    // Shows the values in force.
    virtual void load() = 0;
    // Runs for every group before any group saves: false refuses 确定, with the message to show
    // and the control to focus.
    virtual bool check(QString *message, QWidget **focus)
    {
        Q_UNUSED(message);
        Q_UNUSED(focus);
        return true;
    }
    // Stores what the pages show: the empty text, or the message to show (the inputs stay as
    // typed and the window stays open).
    virtual QString save() = 0;
};

// The groups of the settings window, in the order of their pages.
std::vector<std::unique_ptr<SettingsGroup>> settingsGroups();
