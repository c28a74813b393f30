/*
 * Implements the scripted platform: each call first appends to the record lists, then answers from
 * the script's queues or flags, so a test reads back what was asked once the code under test
 * returns. Construction installs the object as the platform in force and destruction puts back
 * whatever was installed before it. Nested instances therefore restore the right platform only
 * when destroyed in reverse order of creation.
 */
#include "ScriptedPlatform.h"

// m_previous is set from installPlatform's return in the initializer, so the object is already in
// force when the body runs.
ScriptedPlatform::ScriptedPlatform() : m_previous(installPlatform(this)) {}

ScriptedPlatform::~ScriptedPlatform()
{
    installPlatform(m_previous);
}

void ScriptedPlatform::clearRecord()
{
    shown.clear();
    dialogs.clear();
    openedUrls.clear();
    startedPrograms.clear();
}

QStringList ScriptedPlatform::texts() const
{
    QStringList list;
    for (const Shown &s : shown)
        list << s.text;
    return list;
}

Platform::Answer ScriptedPlatform::message(QWidget *, const QString &caption, const QString &text,
                                           MessageKind kind)
{
    // The message is recorded and onMessage called before any answer is chosen, so a hook sees
    // every box, even those of kinds that take no queued answer.
    shown.append({caption, text, kind});
    if (onMessage)
        onMessage(shown.last());
    // Information, Warning and Error never consume a queued answer; only questions and
    // confirmations dequeue, so a script queues exactly one answer per question asked.
    if (kind != MessageKind::Question && kind != MessageKind::Confirm)
        return Answer::Ok;
    // Example: with answers holding [Yes] and defaultAnswer No, the first question gets Yes and
    // every later one No.
    const Answer answer = answers.isEmpty() ? defaultAnswer : answers.dequeue();
    // Scripts queue Yes or No for both kinds; a confirmation turns them into Ok or Cancel, and a
    // queued Ok or Cancel passes through unchanged.
    if (kind == MessageKind::Confirm && answer == Answer::Yes)
        return Answer::Ok;
    if (kind == MessageKind::Confirm && answer == Answer::No)
        return Answer::Cancel;
    return answer;
}

bool ScriptedPlatform::inputText(QWidget *, const QString &caption, const QString &prompt,
                                 QString *value)
{
    // Recorded even when nothing is queued, so a test can see that a cancelled box was shown; the
    // prompt is kept in the folder field.
    dialogs.append({QStringLiteral("input"), caption, prompt});
    if (inputs.isEmpty())
        return false;
    // A queued nullopt cancels and leaves *value untouched.
    const std::optional<QString> next = inputs.dequeue();
    if (!next)
        return false;
    *value = *next;
    return true;
}

QString ScriptedPlatform::nextFile(const QString &what, const QString &caption,
                                   const QString &folder)
{
    // Shared by the open, save and folder dialogs; for a save the folder field holds the proposed
    // path.
    dialogs.append({what, caption, folder});
    return files.isEmpty() ? QString() : files.dequeue();
}

QString ScriptedPlatform::openFileName(QWidget *, const QString &caption, const QString &folder,
                                       const QString &)
{
    return nextFile(QStringLiteral("open"), caption, folder);
}

QString ScriptedPlatform::saveFileName(QWidget *, const QString &caption, const QString &path,
                                       const QString &filter, QString *selectedFilter)
{
    // filterChoices are positions in the ";;"-separated list, and one is consumed only when the
    // caller asks for the filter. Example: filter "A (*.a);;B (*.b)" with a queued 1 selects "B
    // (*.b)"; an index past the end gives an empty text through QStringList::value.
    if (selectedFilter) {
        const QStringList filters = filter.split(QStringLiteral(";;"));
        if (!filterChoices.isEmpty())
            *selectedFilter = filters.value(filterChoices.dequeue());
        else if (selectedFilter->isEmpty())
            *selectedFilter = filters.value(0);
    }
    return nextFile(QStringLiteral("save"), caption, path);
}

QString ScriptedPlatform::existingFolder(QWidget *, const QString &caption, const QString &folder)
{
    return nextFile(QStringLiteral("folder"), caption, folder);
}

bool ScriptedPlatform::openUrl(const QUrl &url)
{
    openedUrls.append(url);
    return openUrlSucceeds;
}

bool ScriptedPlatform::startProgram(const QString &program, const QStringList &arguments)
{
    startedPrograms.append(QStringList{program} + arguments);
    return startSucceeds;
}

bool ScriptedPlatform::programExists(const QString &program)
{
    return installedPrograms.contains(program);
}

QDateTime ScriptedPlatform::now()
{
    // A default-constructed, invalid clock falls back to the real time.
    return clock.isValid() ? clock : QDateTime::currentDateTime();
}
