#pragma once

#include <QDateTime>
#include <QFileSystemWatcher>
#include <QFrame>
#include <QTimer>

class QLabel;
class QPushButton;

namespace quillaby {

// Watches the file the project's credits are linked to and, when it changes
// on disk, shows itself in the window: "The credits list changed on disk."
// with Update and Ignore. It never changes the project itself: Update asks
// for the update (updateRequested), Ignore only hides the notice until the
// file changes again. A file that a spreadsheet program replaces as a whole
// is watched again under its name.
class CreditsChangedNotice : public QFrame
{
    Q_OBJECT

public:
    explicit CreditsChangedNotice(QWidget *parent);

    // The file to watch; empty for none. The notice hides.
    void watch(const QString &path);
    QString watchedFile() const { return m_path; }

Q_SIGNALS:
    void updateRequested();

private:
    struct Stamp
    {
        bool exists = false;
        qint64 size = 0;
        QDateTime modified;
        bool operator==(const Stamp &) const = default;
    };
    static Stamp stampOf(const QString &path);
    void fileTouched();
    void checkFile();

    QFileSystemWatcher m_watcher;
    QTimer m_settle;
    QString m_path;
    Stamp m_stamp;
    QLabel *m_text;
    QPushButton *m_update;
    QPushButton *m_ignore;
};

} // namespace quillaby
